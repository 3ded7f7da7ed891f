/*
 * Draws random customers for offers and turns a drawn picture or line back into its position in
 * the asset's lists. The drawn configs point into those lists, so they are valid only while the
 * asset lives and its lists stay unchanged.
 */
#include "game/orders/OrderCustomers.h"

#include <algorithm>
#include <stdexcept>

#include "core/collections/ListExtension.h"
#include "engine/runtime/Random.h"

namespace game::orders {

std::vector<CharacterConfig> CharacterConfigSO::GetRandomCharacterConfigs(int count, engine::Random& random) const {
    if (count <= 0) {
        throw std::invalid_argument("Impossible to make less than 1 object");
    }
    // Pointers are shuffled rather than the entries themselves, so every result still refers to an
    // element of this asset, as IndexOf needs.
    std::vector<const Character*> characters;
    for (const Character& character : _characters) {
        characters.push_back(&character);
    }
    std::vector<const CharacterPhrase*> phrases;
    for (const CharacterPhrase& phrase : _phrases) {
        phrases.push_back(&phrase);
    }
    characters = core::collections::ListExtension::Shuffle(characters, random);
    phrases = core::collections::ListExtension::Shuffle(phrases, random);
    std::vector<CharacterConfig> configs;
    for (int i = 0; i < count; ++i) {
        configs.emplace_back(*characters.at(static_cast<std::size_t>(i)), *phrases.at(static_cast<std::size_t>(i)));
    }
    return configs;
}

// Compares addresses, not contents: a copy of a listed character gives -1.
int CharacterConfigSO::IndexOf(const Character& character) const {
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        if (&_characters[i] == &character) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CharacterConfigSO::IndexOf(const CharacterPhrase& phrase) const {
    for (std::size_t i = 0; i < _phrases.size(); ++i) {
        if (&_phrases[i] == &phrase) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace game::orders
