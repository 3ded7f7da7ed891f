#pragma once

#include <string>
#include <vector>

#include "core/progression/ProgressionValue.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"

namespace engine {
class Random;
}

namespace game::orders {

/// A customer's pictures: the portrait on the selector and the full figure.
class Character {
public:
    const std::string& Icon() const { return _icon; }
    const std::string& Body() const { return _body; }

    void Describe(engine::Fields& f) {
        f("_icon", _icon);
        f("_body", _body);
    }

private:
    std::string _icon;
    std::string _body;
};

/// A customer's line.
class CharacterPhrase {
public:
    const std::string& Value() const { return _phrase; }
    void Describe(engine::Fields& f) { f("_phrase", _phrase); }

private:
    std::string _phrase;
};

/// The customer of one offer: entries of the configuration's lists, by identity.
class CharacterConfig {
public:
    CharacterConfig(const orders::Character& character, const CharacterPhrase& phrase)
        : _character(&character), _phrase(&phrase) {}

    const orders::Character& Character() const { return *_character; }
    const CharacterPhrase& Phrase() const { return *_phrase; }

private:
    const orders::Character* _character;
    const CharacterPhrase* _phrase;
};

/// The customers of orders: pictures and lines, kept apart so that any customer may say any line.
class CharacterConfigSO : public engine::Asset {
public:
    const std::vector<Character>& Characters() const { return _characters; }
    const std::vector<CharacterPhrase>& Phrases() const { return _phrases; }

    /// `count` customers of different pictures and different lines. Throws `std::invalid_argument` below 1 and
    /// `std::out_of_range` beyond either list.
    std::vector<CharacterConfig> GetRandomCharacterConfigs(int count, engine::Random& random) const;
    int IndexOf(const Character& character) const;
    int IndexOf(const CharacterPhrase& phrase) const;

    void Describe(engine::Fields& f) override {
        f("_characters", _characters);
        f("_phrases", _phrases);
    }

private:
    std::vector<Character> _characters;
    std::vector<CharacterPhrase> _phrases;
};

/// The wine bar's party guests, a list of their own.
class WineCharacterConfigSo : public CharacterConfigSO {};

/// The price in gems of skipping a wait, by whole seconds left.
class OrderSkipConfig : public engine::Asset {
public:
    static constexpr int PreviewMaxLevel = 360;

    double GetValue(int seconds) const { return _calculator.GetValue(seconds); }

    void Describe(engine::Fields& f) override { f("_calculator", _calculator); }

private:
    core::progression::ProgressionValue _calculator;
};

/// The same for a wine-bar party stage.
class WineryOrderSkipConfig : public OrderSkipConfig {};

}  // namespace game::orders
