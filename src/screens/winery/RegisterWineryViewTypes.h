#pragma once

namespace engine {
class TypeRegistry;
}

namespace screens::winery {

/// The wine bar's window layouts, their installer and the winery button's gate, by the names templates use.
void RegisterWineryViewTypes(engine::TypeRegistry& types);

}  // namespace screens::winery
