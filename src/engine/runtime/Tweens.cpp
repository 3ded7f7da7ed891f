/*
 * Keeps tweens in a list in creation order with an index from id to tween, steps them on each
 * update and drops those that ended. The factory methods add an entry and give back a handle that
 * carries its id. Update and a completing Kill run callbacks under a raised depth, and Collect
 * frees nothing until depth is back to 0, so a tween stays valid while its callbacks run. A
 * sequence takes its parts out of the list but leaves them in the index, so their handles still
 * find them.
 */
#include "engine/runtime/Tweens.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/TweenStore.h"

namespace engine {

namespace detail {

Tween& TweenStore::Add(const Owner& owner, Tween::Kind kind) {
    auto tween = std::make_unique<Tween>();
    tween->id = nextId++;
    tween->life = owner.GetLife();
    tween->kind = kind;
    tween->createdFrame = time.Frame();
    // Stays valid when the list grows or is compacted, since only the owning pointers move, not
    // the tween.
    Tween& added = *tween;
    index.emplace(added.id, &added);
    tweens.push_back(std::move(tween));
    return added;
}

Tween* TweenStore::Find(std::uint64_t id) const {
    auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

namespace {

void MarkDead(Tween& tween) {
    tween.dead = true;
    for (auto& part : tween.parts) {
        MarkDead(*part);
    }
}

// Parts have index entries of their own, which would dangle once the sequence that owns them is
// freed.
void Unindex(std::unordered_map<std::uint64_t, Tween*>& index, const Tween& tween) {
    index.erase(tween.id);
    for (const auto& part : tween.parts) {
        Unindex(index, *part);
    }
}

}  // namespace

void TweenStore::Kill(Tween& tween, bool complete) {
    if (!tween.Alive()) {
        return;
    }
    // Only flags the tween and its parts; the memory goes at a later Collect, so a callback may
    // kill its own tween.
    if (!complete) {
        MarkDead(tween);
        return;
    }
    ++depth;
    if (!diagnostics.Guard("tween", [&] { CompleteNow(tween); })) {
        MarkDead(tween);
    }
    --depth;
    Collect();
}

void TweenStore::Update() {
    ++depth;
    const std::int64_t frame = time.Frame();
    const std::size_t count = tweens.size();  // tweens made from here on step from the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched by index on each turn, because a callback may add tweens and make the list
        // reallocate, which would break an iterator.
        Tween* tween = tweens[i].get();
        if (!tween || !tween->Alive() || tween->createdFrame >= frame) {
            continue;
        }
        const double delta = tween->unscaled ? time.UnscaledDelta() : time.Delta();
        if (!diagnostics.Guard("tween", [&] { Advance(*tween, delta); })) {
            MarkDead(*tween);
        }
    }
    --depth;
    Collect();
}

void TweenStore::Collect() {
    if (depth > 0) {
        return;
    }
    auto over = [](const std::unique_ptr<Tween>& tween) { return !tween || !tween->Alive(); };
    auto first = std::find_if(tweens.begin(), tweens.end(), over);
    if (first == tweens.end()) {
        return;
    }
    // Compacted in place, in creation order: the tweens before the first that ended stay where they are.
    std::vector<std::unique_ptr<Tween>> ended = std::move(spare);
    ended.clear();
    // With A, B, C, D where only B ended, C and D each move down one place and the erase cuts the
    // last slot.
    auto kept = first;
    for (auto it = first; it != tweens.end(); ++it) {
        if (!over(*it)) {
            *kept++ = std::move(*it);
        } else if (*it) {
            Unindex(index, **it);
            ended.push_back(std::move(*it));
        }
    }
    tweens.erase(kept, tweens.end());
    ended.clear();  // after the list is whole again: a callback's captures may call back in as they go
    spare = std::move(ended);
}

}  // namespace detail

Tweens::Tweens(const Time& time, Diagnostics& diagnostics)
    : _store(std::make_shared<detail::TweenStore>(time, diagnostics)) {}

Tweens::~Tweens() = default;

TweenHandle Tweens::Value(const Owner& owner, float from, float to, double duration,
                          std::function<void(float)> update) {
    detail::Tween& tween = _store->Add(owner, detail::Tween::Kind::Value);
    tween.from = from;
    tween.to = to;
    tween.duration = std::max(0.0, duration);
    tween.update = std::move(update);
    return Handle(tween.id);
}

TweenHandle Tweens::DelayedCall(const Owner& owner, double delay, std::function<void()> callback) {
    detail::Tween& tween = _store->Add(owner, detail::Tween::Kind::Call);
    // The delay is stored as the duration, so SetDelay adds to it: 2 here and SetDelay(1) give a
    // call after 3 seconds.
    tween.duration = std::max(0.0, delay);
    tween.call = std::move(callback);
    return Handle(tween.id);
}

TweenHandle Tweens::Sequence(const Owner& owner, std::vector<TweenHandle> parts, double interval) {
    std::vector<detail::Tween*> found;
    for (const TweenHandle& handle : parts) {
        // Ids are counted per store, so a handle from another Tweens could match an unrelated
        // tween here; comparing the stores rules that out.
        detail::Tween* part = handle._store.lock() == _store ? _store->Find(handle._id) : nullptr;
        if (!part || !part->Alive()) {
            continue;  // a part that already ended plays as nothing
        }
        // Checked before the sequence is added or a part is moved, so this throw leaves the list
        // and the index as they were.
        if (part->started || part->inSequence) {
            throw std::invalid_argument("a tween that has stepped or belongs to a sequence cannot join one");
        }
        found.push_back(part);
    }
    detail::Tween& sequence = _store->Add(owner, detail::Tween::Kind::Sequence);
    sequence.interval = std::max(0.0, interval);
    for (detail::Tween* part : found) {
        // Parts are made just before their sequence, so they are found from the end of the list.
        auto slot = std::find_if(_store->tweens.rbegin(), _store->tweens.rend(),
                                 [&](const auto& tween) { return tween.get() == part; });
        part->inSequence = true;
        sequence.parts.push_back(std::move(*slot));  // the empty slot goes at the next collection
    }
    return Handle(sequence.id);
}

void Tweens::KillAll(const Owner& owner, bool complete) {
    auto keep = _store;
    // Ids are gathered first, since a completion callback may change the list during the walk;
    // each is looked up again because an earlier kill may have freed its tween.
    std::vector<std::uint64_t> ids;
    for (const auto& tween : keep->tweens) {
        if (tween && tween->life == owner.GetLife() && tween->Alive()) {
            ids.push_back(tween->id);
        }
    }
    for (std::uint64_t id : ids) {
        if (detail::Tween* tween = keep->Find(id)) {
            keep->Kill(*tween, complete);
        }
    }
    keep->Collect();
}

void Tweens::Update() {
    auto keep = _store;  // a callback may destroy this service; the store lasts until the update is over
    keep->Update();
}

std::size_t Tweens::Count() const {
    return static_cast<std::size_t>(std::count_if(_store->tweens.begin(), _store->tweens.end(),
                                                  [](const auto& tween) { return tween && tween->Alive(); }));
}

}  // namespace engine
