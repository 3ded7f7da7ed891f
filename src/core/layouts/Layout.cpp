/*
 * Keeps a list of checked handles to child layouts beside the transform tree. `Awake` fills it
 * from the direct child transforms, and later changes go through append and remove. Destruction
 * runs from the last child to the first before the layout itself goes. A handle whose layout has
 * died stays listed until the next append prunes it or `Destroy` drops it.
 */
#include "core/layouts/Layout.h"

#include <algorithm>

namespace core::layouts {

void Layout::AppendChildElement(ILayout& child) {
    Prune();
    // Appending a listed child again changes nothing, neither its place in the list nor its
    // parent.
    if (std::any_of(_elements.begin(), _elements.end(), [&](const auto& e) { return e.Get() == &child; })) {
        return;
    }
    _elements.emplace_back(&child);
    engine::Transform& transform = child.GetTransform();
    // Children found by `Awake` already sit under this transform; skipping them avoids
    // re-parenting while `Awake` walks the child list.
    if (transform.Parent() != &GetTransform()) {
        transform.SetParent(&GetTransform(), false);
    }
    child.SetParent(this);
}

void Layout::RemoveElement(ILayout& child) {
    auto found = std::find_if(_elements.begin(), _elements.end(), [&](const auto& e) { return e.Get() == &child; });
    if (found != _elements.end()) {
        _elements.erase(found);
    }
}

// The index also counts dead entries, for which the result is null. An index past the end throws
// `std::out_of_range`, as does a negative one, which the cast turns into a huge number.
ILayout* Layout::GetChildElementLayout(int index) const { return _elements.at(static_cast<std::size_t>(index)).Get(); }

// Returns a snapshot of the live children, so the list may change while a caller walks it.
std::vector<ILayout*> Layout::GetAllChildrenElements() const {
    std::vector<ILayout*> children;
    for (const auto& element : _elements) {
        if (element) {
            children.push_back(element.Get());
        }
    }
    return children;
}

void Layout::ShowChildElements() {
    for (ILayout* child : GetAllChildrenElements()) {
        child->SetSceneObjectActive(true);
    }
}

void Layout::HideChildElements() {
    for (ILayout* child : GetAllChildrenElements()) {
        child->SetSceneObjectActive(false);
    }
}

void Layout::Destroy() {
    // Destroying a child or raising the event can run code that destroys this layout; after each,
    // the handle tells whether members may still be touched.
    engine::Ref<Layout> self(this);
    // A child normally leaves the list itself, through its parent's `RemoveElement`. One whose parent is another
    // layout (or whose object is already gone) would stay listed for ever, so the loop drops what stayed.
    while (!_elements.empty()) {
        const engine::Ref<ILayout> last = _elements.back();
        if (ILayout* child = last.Get()) {
            child->Destroy();
            if (!self) {
                return;
            }
        }
        // With A and B listed, B goes first. If B removed itself, the last entry is now A and must
        // stay; if B is still last, it is dropped here.
        if (!_elements.empty() && _elements.back() == last) {
            _elements.pop_back();
        }
    }
    _onStartDestroy.Raise();
    if (!self) {
        return;
    }
    if (ILayout* parent = _parent.Get()) {
        parent->RemoveElement(*this);
    }
    // Any other destroy type only switches the object off. It has by then left its parent's list,
    // so reusing it means appending it again.
    if (_destroyType == DestroyType::Destroy) {
        Object().Destroy();
    } else {
        Object().SetActive(false);
    }
}

void Layout::Awake() {
    for (engine::Transform* child : GetTransform().Children()) {
        if (auto* layout = child->Object().GetComponent<ILayout>()) {
            AppendChildElement(*layout);
        }
    }
}

void Layout::OnDestroy() { _destroyed.Raise(*this); }

void Layout::Prune() {
    std::erase_if(_elements, [](const engine::Ref<ILayout>& e) { return !e; });
}

}  // namespace core::layouts
