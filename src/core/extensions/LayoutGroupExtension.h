#pragma once

#include "engine/ui/LayoutGroup.h"

namespace core::extensions {

/// Lays a row or column out now instead of at the interface's next layout pass, for code that reads the children's
/// rectangles right after filling it (the order screens do). A group without a rectangle is left alone.
void ForceRebuild(engine::ui::LinearLayoutGroup& group);
/// Rebuilds the group, then every row and column below it, the group itself again among them.
void ForceRebuildWithChildren(engine::ui::LinearLayoutGroup& group);
/// Rebuilds the group and switches it off, so that its children keep the places it gave them.
void Disable(engine::ui::LinearLayoutGroup& group);

}  // namespace core::extensions
