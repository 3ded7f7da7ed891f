/*
 * Measures and places the children of rows, columns and grids. Measuring recurses: PreferredSizeOf
 * asks a group for its size, and a linear group asks ChildSize about its children, which may call
 * PreferredSizeOf again one level down. Arranging works out offsets from the group's top left with
 * y down and hands each child to Place, which turns them into anchored positions. Grids skip the
 * per-child measuring, since their cells share one size.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Describe.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace engine::ui {

void Padding::Describe(Fields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("spacing", _spacing);
    fields("childAlignment", _alignment);
    fields("childControlWidth", _controlWidth);
    fields("childControlHeight", _controlHeight);
    fields("childForceExpandWidth", _expandWidth);
    fields("childForceExpandHeight", _expandHeight);
}

const std::vector<RectTransform*>& LayoutGroup::Children() const {
    std::vector<RectTransform*>& children = _children;
    children.clear();
    for (Transform* child : GetTransform().Children()) {
        SceneObject& object = child->Object();
        if (object.ActiveSelf() && !object.Destroying()) {
            if (auto* rect = FirstOfKind<RectTransform>(object)) {
                children.push_back(rect);
            }
        }
    }
    return children;
}

glm::vec2 LayoutGroup::ChildSize(RectTransform& child, glm::vec2 ownSize) const {
    // The fitter runs first so that whatever it changes on the rectangle is in the size read
    // below.
    if (auto* fitter = FirstOfKind<ContentSizeFitter>(child.Object()); fitter && fitter->Enabled()) {
        fitter->Apply(child, ownSize);
    }
    // Anchors 0 to 1 across a width of 200 with a size delta of -20 give 180. Once Place has run
    // the anchors coincide, and the size delta alone is the size.
    glm::vec2 size = (child.AnchorMax() - child.AnchorMin()) * ownSize + child.SizeDelta();
    if (_controlWidth || _controlHeight) {
        if (auto preferred = PreferredSizeOf(child.Object())) {
            size.x = _controlWidth ? preferred->x : size.x;
            size.y = _controlHeight ? preferred->y : size.y;
        }
    }
    return size;
}

// Both anchors go to the parent's top left, where y grows upwards, hence the negated y. The
// position names the pivot, not the corner: top left (10, 20), size (100, 40) and a centred pivot
// give (60, -40).
void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    child.SetAnchors({0.0F, 1.0F}, {0.0F, 1.0F});
    child.SetSizeDelta(size);
    const glm::vec2 pivot = child.Pivot();
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1.0F - pivot.y))});
}

void LinearLayoutGroup::Arrange(RectTransform& self) {
    const std::vector<RectTransform*>& children = Children();
    if (children.empty()) {
        return;
    }
    // The axis the children run along is a, the one across it is c; both index the vectors and the
    // flag arrays.
    const int a = _axis;
    const int c = 1 - _axis;
    const glm::vec2 own = self.Size();
    const glm::vec2 inner{own.x - _padding.left - _padding.right, own.y - _padding.top - _padding.bottom};
    const glm::vec2 align = AlignmentFraction(_alignment);
    const bool control[2] = {_controlWidth, _controlHeight};
    const bool expand[2] = {_expandWidth, _expandHeight};

    std::vector<glm::vec2>& sizes = _sizes;
    sizes.clear();
    float total = _spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, own));
        total += sizes.back()[a];
    }
    // Room of 300 for two children of 100 with spacing 20 leaves 80, a share of 40 each. Children
    // that overflow make this negative, and the alignment then decides which side they spill over.
    float extra = inner[a] - total;
    float share = 0;
    float position = 0;
    if (expand[a] && extra > 0) {
        share = extra / static_cast<float>(children.size());
        if (control[a]) {
            for (glm::vec2& size : sizes) {
                size[a] += share;
            }
            // The share is now part of the sizes, so leaving it set would count it again in the
            // placing loop.
            share = 0;
        }
    } else {
        position = extra * align[a];
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        // Expanding across the axis needs control as well; without it the child keeps its size and
        // is only aligned.
        if (control[c] && expand[c]) {
            size[c] = inner[c];
        }
        glm::vec2 topLeft;
        // An uncontrolled child keeps its size inside a wider slot. In the example above, with an
        // alignment fraction of 0.5, the children start at 20 and 180.
        topLeft[a] = position + share * align[a];
        topLeft[c] = (inner[c] - size[c]) * align[c];
        Place(*children[i], topLeft + glm::vec2(_padding.left, _padding.top), size);
        position += size[a] + share + _spacing;
    }
}

glm::vec2 LinearLayoutGroup::PreferredSize() {
    const std::vector<RectTransform*>& children = Children();
    const auto* self = FirstOfKind<RectTransform>(Object());
    const glm::vec2 own = self ? self->Size() : glm::vec2(0.0F);
    glm::vec2 content{0.0F};
    for (RectTransform* child : children) {
        const glm::vec2 size = ChildSize(*child, own);
        content[_axis] += size[_axis];
        content[1 - _axis] = std::max(content[1 - _axis], size[1 - _axis]);
    }
    // The count is unsigned, so subtracting one from an empty list would wrap round; an empty
    // group measures as its padding alone.
    if (!children.empty()) {
        content[_axis] += _spacing * static_cast<float>(children.size() - 1);
    }
    return content + glm::vec2(_padding.left + _padding.right, _padding.top + _padding.bottom);
}

int GridLayoutGroup::Columns(std::size_t count, float innerWidth) const {
    // At least one, so that the result is never below one and callers can divide by it.
    const int n = std::max(1, static_cast<int>(count));
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            return std::max(1, _constraintCount);
        case GridConstraint::FixedRowCount: {
            const int rows = std::max(1, _constraintCount);
            // Rounds up: 7 children over 3 rows need 3 columns.
            return (n + rows - 1) / rows;
        }
        case GridConstraint::Flexible:
            break;
    }
    // With no width to wrap in, everything goes in a single row.
    if (innerWidth <= 0) {
        return n;
    }
    // The last column has no gap after it, so one spacing is added to the room first: width 320,
    // cells of 100 and spacing 10 give 330 / 110 = 3.
    const auto fit = static_cast<int>(std::floor((innerWidth + _cellSpacing.x) / (_cellSize.x + _cellSpacing.x)));
    return std::clamp(fit, 1, n);
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    const std::vector<RectTransform*>& children = Children();
    if (children.empty()) {
        return;
    }
    const glm::vec2 own = self.Size();
    const glm::vec2 inner{own.x - _padding.left - _padding.right, own.y - _padding.top - _padding.bottom};
    const int columns = Columns(children.size(), inner.x);
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    const glm::vec2 block{static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _cellSpacing.x,
                          static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _cellSpacing.y};
    // The block of cells is aligned as a whole, so a last row that is not full still starts at the
    // first column.
    const glm::vec2 start = (inner - block) * AlignmentFraction(_alignment) + glm::vec2(_padding.left, _padding.top);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        Place(*children[i], start + glm::vec2(column, row) * (_cellSize + _cellSpacing), _cellSize);
    }
}

glm::vec2 GridLayoutGroup::PreferredSize() {
    const std::size_t count = Children().size();
    const auto* self = FirstOfKind<RectTransform>(Object());
    // Before the first layout the width counts as zero, so a flexible grid measures as one row;
    // afterwards the height follows the width it was given.
    const float innerWidth = self && self->LaidOut() ? self->Size().x - _padding.left - _padding.right : 0.0F;
    const int columns = Columns(count, innerWidth);
    const int rows = count == 0 ? 0 : (static_cast<int>(count) + columns - 1) / columns;
    auto extent = [](int cells, float cell, float spacing) {
        return cells == 0 ? 0.0F : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
    };
    return {extent(count == 0 ? 0 : columns, _cellSize.x, _cellSpacing.x) + _padding.left + _padding.right,
            extent(rows, _cellSize.y, _cellSpacing.y) + _padding.top + _padding.bottom};
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    DescribeVec2(fields, "cellSize", _cellSize);
    DescribeVec2(fields, "cellSpacing", _cellSpacing);
    fields("constraint", _constraint);
    fields("constraintCount", _constraintCount);
}

// An enabled group wins over other elements whatever the component order, so an object with a
// picture listed before its row measures as the row. Disabled components are passed over in both
// loops.
std::optional<glm::vec2> PreferredSizeOf(SceneObject& object) {
    // Layout groups read this for every child every frame: the kinds pick out the candidates without a cast.
    for (const auto& component : object.Components()) {
        if (auto* group = AsKind<LayoutGroup>(component.get()); group && group->Enabled()) {
            return group->PreferredSize();
        }
    }
    for (const auto& component : object.Components()) {
        if ((component->Kinds() & kinds::LayoutElement) != 0 && component->Enabled()) {
            if (auto* element = dynamic_cast<ILayoutElement*>(component.get())) {
                return element->PreferredSize();
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine::ui
