/*
 * Walks the skip commands in the order they were added, so an earlier command pays even when a
 * later one could too.
 */
#include "game/ads/SkipAdCommands.h"

#include <stdexcept>

namespace game::ads {

bool CompositeSkipAdCommand::CanExecute() const {
    for (const auto& command : _commands) {
        if (command->CanExecute()) {
            return true;
        }
    }
    return false;
}

void CompositeSkipAdCommand::Execute() {
    for (const auto& command : _commands) {
        if (command->CanExecute()) {
            command->Execute();
            return;
        }
    }
    // Also reached when no command was ever added.
    throw std::logic_error("Sequence contains no matching element");
}

}  // namespace game::ads
