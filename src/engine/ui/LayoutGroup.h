#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKinds.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    void Describe(Fields& fields);
};

/// Places an element's active children for it, so that a list or a row keeps its order and spacing however many
/// entries it holds. The group drives its children's rectangles (anchored to its top left); it sizes a child only
/// on an axis it controls, to the child's preferred size, and with force-expand shares out the room left over.
/// Layout runs in the interface's layout pass, or at once through `UiSystem::RebuildImmediate`.
class LayoutGroup : public Component, public ILayoutElement {
public:
    static constexpr std::uint32_t Kind = kinds::LayoutGroup;
    LayoutGroup() { AddKinds(Kind | kinds::LayoutElement); }

    Padding& GetPadding() { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetChildAlignment(Alignment alignment) { _alignment = alignment; }
    void SetChildControl(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        _expandWidth = width;
        _expandHeight = height;
    }

    /// Sets the rectangles of the children inside this element's rectangle as of its last placement.
    virtual void Arrange(RectTransform& self) = 0;

    void Describe(Fields& fields) override;

protected:
    /// The children that take part: active, with a rectangle. The list is the group's own, refilled at each call
    /// and valid until the next: a group's measuring looks only down its tree, so it never asks its own again.
    const std::vector<RectTransform*>& Children() const;
    /// A child's size on each axis: preferred where controlled, its own otherwise.
    glm::vec2 ChildSize(RectTransform& child, glm::vec2 ownSize) const;
    /// Puts a child's top left at `topLeft` (units from the group's top left, y down) with `size`.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);

    Padding _padding;
    float _spacing = 0;
    Alignment _alignment = Alignment::UpperLeft;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
    // Kept from pass to pass so that arranging every frame allocates nothing.
    mutable std::vector<RectTransform*> _children;
    mutable std::vector<glm::vec2> _sizes;
};

/// A row (axis 0) or a column (axis 1).
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}
    void Arrange(RectTransform& self) override;
    glm::vec2 PreferredSize() override;

private:
    int _axis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

enum class GridConstraint : std::int32_t { Flexible, FixedColumnCount, FixedRowCount };

/// Cells of one size, filled a row at a time from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    GridLayoutGroup() = default;

    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    void SetCellSpacing(glm::vec2 spacing) { _cellSpacing = spacing; }
    void SetConstraint(GridConstraint constraint, int count) {
        _constraint = constraint;
        _constraintCount = count;
    }

    void Arrange(RectTransform& self) override;
    glm::vec2 PreferredSize() override;
    void Describe(Fields& fields) override;

private:
    int Columns(std::size_t count, float innerWidth) const;

    glm::vec2 _cellSize{100.0F};
    glm::vec2 _cellSpacing{0.0F};
    GridConstraint _constraint = GridConstraint::Flexible;
    std::int32_t _constraintCount = 2;
};

/// The preferred size of an object: its layout group's, or else that of another element that has one (text, a
/// picture); none when it has neither.
std::optional<glm::vec2> PreferredSizeOf(SceneObject& object);

}  // namespace engine::ui
