/*
 * Holds customers and phrases as two independent lists and serves them by index through the party
 * guest interface. Portrait and figure go through the same character lookup, so one index yields a
 * matching pair, while phrases are indexed on their own. An index past either end wraps around,
 * but a lookup in an empty list throws.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/winery/PartyGuests.h"

namespace game::winery {

/// The bar's own guest list: customers (portrait and figure) and phrases.
class WineryGuestsConfig : public engine::Asset, public IPartyGuests {
public:
    struct Character {
        std::string _icon;
        std::string _body;
        void Describe(engine::Fields& f) {
            f("_icon", _icon);
            f("_body", _body);
        }
    };
    struct CharacterPhrase {
        std::string _phrase;
        void Describe(engine::Fields& f) { f("_phrase", _phrase); }
    };

    // These are the real list sizes; 0 means that lookups in that list will throw.
    int CharacterCount() const override { return static_cast<int>(_characters.size()); }
    int PhraseCount() const override { return static_cast<int>(_phrases.size()); }
    const std::string& Icon(int index) const override { return CharacterAt(index)._icon; }
    const std::string& Body(int index) const override { return CharacterAt(index)._body; }
    const std::string& Phrase(int index) const override;

    void Describe(engine::Fields& f) override {
        f("_characters", _characters);
        f("_phrases", _phrases);
    }

private:
    const Character& CharacterAt(int index) const;

    std::vector<Character> _characters;
    std::vector<CharacterPhrase> _phrases;
};

}  // namespace game::winery
