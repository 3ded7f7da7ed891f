#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playtest/Session.h"

namespace playtest {

/// What a sensible player reads off a screen: every button a finger can reach now, with the words it shows (its
/// own label and those of the elements inside it) and the price among them, if any.
struct Button {
    std::int32_t id = 0;
    std::string name;
    std::string path;
    std::string words;  // lower case
    std::string shout;  // the words written in capitals, lower case: a purchase's verb stands out so
    std::optional<double> price;
    glm::vec2 centre{0.0F};
};

/// How much a button is worth pressing now; higher first, 0 never.
enum class Urge { None = 0, Browse = 1, Close = 2, Tab = 3, Buy = 4, Reward = 5, Dialog = 6 };

/// A sensible player for `autoplay`: it touches what a person new to the game would. It follows the tutorial's
/// finger (the game's own suggestion) and taps away dialogs; otherwise it takes rewards, buys what the wallet
/// covers, opens the interface's windows in turn and closes those it has done with. Everything it knows comes from
/// the screen, the wallet and the game's suggestion, so features it has never heard of are played by their words.
/// It remembers what it pressed: a button that changed nothing rests a while, so it never stands still on one
/// screen. It draws no dice: the same game gives the same touches.
class Player {
public:
    explicit Player(ISession& session) : _session(session) {}

    /// The next touch at `now` game seconds; empty when nothing on screen is worth a touch yet.
    std::optional<Move> Next(double now);

    /// The buttons a finger can reach now, back to front.
    std::vector<Button> ReachableButtons();
    /// What a button is worth to a player holding `soft` of the main currency.
    static Urge Judge(const Button& button, std::optional<double> soft);
    /// The amount a label shows ("1.5K", "2M", "300"), the largest when it shows several; empty without digits.
    static std::optional<double> ReadPrice(const std::string& words);
    /// Whether pressing it makes something better rather than adding something new.
    static bool Improves(const Button& button);
    /// The words of the button the last touch was for ("" for the tutorial's finger).
    const std::string& LastWords() const { return _lastWords; }

private:
    /// A press to remember: when, and how often in a row on the same screen.
    struct Memory {
        double at = -1e9;
        int times = 0;
    };

    std::string Signature(const std::vector<Button>& buttons) const;
    double RestFor(const Memory& memory) const;
    std::optional<Move> FollowFinger(const std::vector<Button>& buttons, double now);

    ISession& _session;
    std::map<std::string, Memory> _pressed;  // by the button's path and words
    std::string _lastScreen;
    std::string _lastKey;
    std::string _lastWords;
    std::size_t _looks = 0;          // drags made to look around the estate
    std::optional<double> _wokenAt;  // when the wake-up button was pressed: the camera then shows the sleeper
    int _wakeTries = 0;
    Urge _lastUrge = Urge::None;
    bool _lookedAround = false;
    std::map<std::string, std::pair<double, double>> _goals;  // new things out of reach: their price, last seen
    std::map<std::string, int> _bought;
    std::optional<double> _richest;  // the wallet's high mark since the last purchase
    double _grewAt = 0;              // presses of each purchase button, by its path
    int _trifles = 0;                // improvements in a row that cost next to nothing against the wallet
    double _improvementsRestUntil = -1e9;
};

}  // namespace playtest
