/*
 * Handle operations share one path: lock the weak store, find the tween by id, check that it is
 * alive, and only then run a small change on it. The setters write straight into the tween's
 * fields, where its steps read them, and return the handle so that calls chain whether or not the
 * change was applied.
 */
#include "engine/runtime/TweenStore.h"
#include "engine/runtime/Tweens.h"

namespace engine {

namespace {

// Runs `change` on the live tween that the handle names, and on nothing otherwise.
template <class F>
void WithTween(const std::weak_ptr<detail::TweenStore>& weak, std::uint64_t id, F&& change) {
    // The locked pointer keeps the store alive until the change returns, even if a completion
    // callback run by Kill destroys the service.
    std::shared_ptr<detail::TweenStore> store = weak.lock();
    if (!store) {
        return;
    }
    detail::Tween* tween = store->Find(id);
    if (tween && tween->Alive()) {
        change(*store, *tween);
    }
}

}  // namespace

bool TweenHandle::Alive() const {
    bool alive = false;
    WithTween(_store, _id, [&](detail::TweenStore&, detail::Tween&) { alive = true; });
    return alive;
}

void TweenHandle::Kill(bool complete) {
    WithTween(_store, _id, [&](detail::TweenStore& store, detail::Tween& tween) { store.Kill(tween, complete); });
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    WithTween(_store, _id, [&](detail::TweenStore&, detail::Tween& tween) { tween.ease = ease; });
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    WithTween(_store, _id, [&](detail::TweenStore&, detail::Tween& tween) { tween.delay = std::max(0.0, seconds); });
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    WithTween(_store, _id, [&](detail::TweenStore&, detail::Tween& tween) { tween.unscaled = unscaled; });
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, bool yoyo) {
    WithTween(_store, _id, [&](detail::TweenStore&, detail::Tween& tween) {
        // A negative count becomes -1, which loops until killed; 0 becomes 1, so the tween plays
        // once.
        tween.loops = count < 0 ? -1 : std::max(1, count);
        tween.yoyo = yoyo;
    });
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    WithTween(_store, _id, [&](detail::TweenStore&, detail::Tween& tween) { tween.onComplete = std::move(callback); });
    return *this;
}

TweenHandle& TweenHandle::OnLoop(std::function<void()> callback) {
    WithTween(_store, _id, [&](detail::TweenStore&, detail::Tween& tween) { tween.onLoop = std::move(callback); });
    return *this;
}

}  // namespace engine
