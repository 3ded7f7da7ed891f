#include "playtest/Player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace playtest {

namespace {

// Seconds a button that changed nothing rests, doubled each time in a row, up to the last.
constexpr double FirstRest = 1.0;
constexpr double LongestRest = 60.0;
// Seconds a window's button rests after it opened its window, so that every window gets its turn.
constexpr double BrowseRest = 20.0;
// A new thing out of reach is saved for when it costs at most this many times the wallet, and while it was seen
// within the last seconds.
constexpr double GoalReach = 3.0;
// A field worker is hired or trained only with this many times its price in the wallet.
constexpr double WorkerShare = 4.5;
constexpr double GoalMemory = 180.0;
// While saving, what costs at most this share of the wallet is still bought: small change that does not put the goal
// off.
constexpr double SmallChange = 0.02;
// Saving stops when the wallet has not grown for this long: money that does not come is not worth waiting for.
constexpr double StallSeconds = 60.0;
// An improvement that costs at most this share of the wallet is a trifle: money that plainly does not run short.
// After this many trifles in a row, improvements rest as long as a window's button does, so that the windows and
// the estate get their turn: a hundred levels of every building would otherwise keep a rich player in one panel
// while something new waits elsewhere.
constexpr double Trifle = 1e-4;
constexpr int TriflesInARow = 20;
// Seconds the camera takes to bring a sleeper to the middle of the screen after the wake-up button.
constexpr double WakeSeconds = 1.0;
// Looking around the estate: the finger slides this fraction of the screen's height, in this round of directions
// (up three, down six, up three, then sideways), so that buildings off the first view come into sight in turn.
constexpr float LookStride = 0.3F;
constexpr std::array<glm::vec2, 16> LookRound{{{0, -1},
                                               {0, -1},
                                               {0, -1},
                                               {0, 1},
                                               {0, 1},
                                               {0, 1},
                                               {0, 1},
                                               {0, 1},
                                               {0, 1},
                                               {0, -1},
                                               {0, -1},
                                               {0, -1},
                                               {-1, 0},
                                               {1, 0},
                                               {1, 0},
                                               {-1, 0}}};
// The focus key of the first press, which every estate has: the place a lost view is dragged back to.
constexpr const char* HomeFocus = "ftue_press_1";
constexpr float HomeReach = 0.9F;
// The most a button's words run to; more is a panel of several things.
constexpr std::size_t LongestLabel = 60;

bool Within(glm::vec2 point, glm::ivec2 screen) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(screen.x) &&
           point.y < static_cast<float>(screen.y);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Whether the words hold `word` standing on its own (not inside a longer word).
bool Says(const std::string& words, std::string_view word) {
    for (std::size_t at = words.find(word); at != std::string::npos; at = words.find(word, at + 1)) {
        const bool startsClean = at == 0 || !std::isalpha(static_cast<unsigned char>(words[at - 1]));
        const std::size_t end = at + word.size();
        const bool endsClean = end >= words.size() || !std::isalpha(static_cast<unsigned char>(words[end]));
        if (startsClean && endsClean) {
            return true;
        }
    }
    return false;
}

bool SaysAny(const std::string& words, std::initializer_list<std::string_view> list) {
    return std::any_of(list.begin(), list.end(), [&](std::string_view w) { return Says(words, w); });
}

}  // namespace

std::optional<double> Player::ReadPrice(const std::string& words) {
    std::optional<double> largest;
    for (std::size_t i = 0; i < words.size();) {
        if (!std::isdigit(static_cast<unsigned char>(words[i])) ||
            (i > 0 && std::isalpha(static_cast<unsigned char>(words[i - 1])))) {
            ++i;
            continue;
        }
        double value = 0;
        while (i < words.size() && (std::isdigit(static_cast<unsigned char>(words[i])) || words[i] == ',')) {
            if (words[i] != ',') {
                value = value * 10 + (words[i] - '0');
            }
            ++i;
        }
        if (i + 1 < words.size() && words[i] == '.' && std::isdigit(static_cast<unsigned char>(words[i + 1]))) {
            double scale = 0.1;
            for (++i; i < words.size() && std::isdigit(static_cast<unsigned char>(words[i])); ++i, scale /= 10) {
                value += scale * (words[i] - '0');
            }
        }
        if (i < words.size()) {
            const char unit = static_cast<char>(std::tolower(static_cast<unsigned char>(words[i])));
            const bool alone = i + 1 >= words.size() || !std::isalpha(static_cast<unsigned char>(words[i + 1]));
            constexpr std::array<std::pair<char, double>, 4> units{{{'k', 1e3}, {'m', 1e6}, {'b', 1e9}, {'t', 1e12}}};
            for (const auto& [letter, factor] : units) {
                if (unit == letter && alone) {
                    value *= factor;
                }
            }
        }
        largest = std::max(largest.value_or(value), value);
    }
    return largest;
}

std::vector<Button> Player::ReachableButtons() {
    const std::vector<Element> elements = _session.Elements();
    std::map<std::int32_t, std::int32_t> parents;
    for (const Element& e : elements) {
        parents[e.id] = e.parent;
    }
    std::vector<Button> buttons;
    std::map<std::int32_t, std::size_t> byId;
    for (const Element& e : elements) {
        if (e.takesTaps && Within(e.rect.Centre(), _session.ScreenSize()) &&
            _session.HitTest(e.rect.Centre()) == e.id) {
            byId[e.id] = buttons.size();
            buttons.push_back(Button{e.id, e.name, e.path, {}, {}, std::nullopt, e.rect.Centre()});
        }
    }
    // A label counts for the nearest button that holds it.
    for (const Element& e : elements) {
        if (e.text.empty()) {
            continue;
        }
        for (std::int32_t at = e.id; at != 0; at = parents.count(at) ? parents[at] : 0) {
            if (const auto found = byId.find(at); found != byId.end()) {
                Button& button = buttons[found->second];
                button.words += (button.words.empty() ? "" : " ") + Lower(e.text);
                const bool capitals =
                    std::none_of(e.text.begin(), e.text.end(), [](unsigned char c) { return std::islower(c) != 0; });
                if (capitals) {
                    button.shout += (button.shout.empty() ? "" : " ") + Lower(e.text);
                }
                break;
            }
        }
    }
    for (Button& button : buttons) {
        button.price = ReadPrice(button.words);
    }
    return buttons;
}

Urge Player::Judge(const Button& button, std::optional<double> soft) {
    const std::string name = Lower(button.path);
    const std::string own = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    const bool tab = own.find("tab") != std::string::npos;
    const std::string& words = button.words;
    // A chest's Skip only hurries its cards along: it costs nothing, and the chest's Accept comes after it.
    const bool chest = SaysAny(name, {"lootbox", "chest"}) || name.find("lootbox") != std::string::npos;
    if (chest && Says(words, "skip") && !button.price) {
        return Urge::Reward;
    }
    if (SaysAny(words, {"reject", "pay", "skip", "rate", "store", "exit", "quit"}) ||
        SaysAny(name, {"store", "rate", "reject"})) {
        return Urge::None;
    }
    if (name.find("dialog") != std::string::npos) {
        return Urge::Dialog;
    }
    if (words.size() > LongestLabel) {
        // A list or a card that scrolls: its buttons are pressed on their own.
        return Urge::None;
    }
    // A sleeper holds up the chain behind it: it is woken as soon as the button shows.
    if (SaysAny(words, {"take", "accept", "collect", "claim", "reward", "open", "continue", "ok", "load", "get", "next",
                        "done", "start", "wake"})) {
        return Urge::Reward;
    }
    // A window's own button names its window in plain letters ("Prestige"); a purchase shouts ("PRESTIGE").
    if (SaysAny(button.shout, {"buy", "upgrade", "build", "unlock", "hire", "train", "prestige", "level up"}) && !tab) {
        if (button.price && soft && *button.price > *soft && !Says(button.shout, "prestige")) {
            return Urge::None;
        }
        // Field workers only add grapes, which a chain that stands full cannot use: they get a share of the wallet,
        // and the rest waits for the buildings' and the transport's upgrades.
        if (SaysAny(button.shout, {"hire", "train"}) && button.price && soft && *button.price * WorkerShare > *soft) {
            return Urge::None;
        }
        return Urge::Buy;
    }
    if (words == "×" || words == "x" || SaysAny(words, {"close", "no, thanks", "later", "back"}) ||
        SaysAny(name, {"close"})) {
        return Urge::Close;
    }
    if (tab) {
        return Urge::Tab;
    }
    if (!words.empty()) {
        return Urge::Browse;
    }
    return Urge::None;
}

bool Player::Improves(const Button& button) { return SaysAny(button.shout, {"upgrade", "train", "level up"}); }

std::string Player::Signature(const std::vector<Button>& buttons) const {
    std::string signature;
    for (const Button& b : buttons) {
        // Digits left out: a timer ticking is not a new screen.
        std::string words = b.words;
        words.erase(std::remove_if(words.begin(), words.end(), [](unsigned char c) { return std::isdigit(c); }),
                    words.end());
        signature += std::to_string(b.id) + ":" + words + "|";
    }
    return signature;
}

double Player::RestFor(const Memory& memory) const {
    if (memory.times <= 0) {
        return 0;
    }
    return std::min(LongestRest, FirstRest * static_cast<double>(1 << std::min(memory.times - 1, 10)));
}

std::optional<Move> Player::FollowFinger(const std::vector<Button>& buttons, double now) {
    std::optional<Move> finger;
    try {
        finger = _session.NextMove();
    } catch (const Failure&) {
        // A game without a tutorial: the screen alone leads.
    }
    if (!finger) {
        return std::nullopt;
    }
    glm::vec2 point = finger->point;
    if (finger->element) {
        const std::vector<Element> elements = _session.Elements();
        const auto found =
            std::find_if(elements.begin(), elements.end(), [&](const Element& e) { return e.id == *finger->element; });
        if (found == elements.end()) {
            return std::nullopt;
        }
        point = found->rect.Centre();
    }
    if (!Within(point, _session.ScreenSize())) {
        return std::nullopt;
    }
    // A dialog over the finger's target is read first; anything else at the point takes the tap as the target's.
    if (const std::optional<std::int32_t> hit = _session.HitTest(point)) {
        const auto cover = std::find_if(buttons.begin(), buttons.end(), [&](const Button& b) { return b.id == *hit; });
        if (cover != buttons.end() && Lower(cover->path).find("dialog") != std::string::npos &&
            (!finger->element || *hit != *finger->element)) {
            return std::nullopt;
        }
    }
    Memory& memory = _pressed["finger:" + std::to_string(finger->element.value_or(0))];
    if (now - memory.at < std::min(RestFor(memory), 4.0)) {
        return std::nullopt;
    }
    memory.at = now;
    ++memory.times;
    Move move = *finger;
    move.element.reset();
    move.point = point;
    return move;
}

std::optional<Move> Player::Next(double now) {
    std::vector<Button> buttons = ReachableButtons();
    const std::string screen = Signature(buttons);
    if (screen != _lastScreen) {
        // A purchase, a phrase, a tab or a close that changed the screen may be pressed again at once; a reward or
        // a window's button that opens something keeps resting longer each time, so that no pair of buttons holds
        // the player in a loop.
        if (const auto last = _pressed.find(_lastKey);
            last != _pressed.end() && _lastUrge != Urge::Reward && _lastUrge != Urge::Browse) {
            last->second.times = 0;
        }
        for (auto& [key, memory] : _pressed) {
            if (key.rfind("finger:", 0) == 0) {
                memory.times = 0;
            }
        }
        _lastScreen = screen;
    }
    if (std::optional<Move> finger = FollowFinger(buttons, now)) {
        _lastWords.clear();
        return finger;
    }
    // The wake-up button brings the sleeping agent to the middle of the screen, where a tap on it wakes it. The
    // focus keys name one truck and the order loader only, so every other try is at the middle itself: any of the
    // trucks may be the one asleep, and a sleeper near the estate's edge stays off the middle.
    if (_wokenAt && now - *_wokenAt < WakeSeconds) {
        return std::nullopt;  // watching the camera go to the sleeper: any other touch would take it elsewhere
    }
    if (_wokenAt) {
        _wokenAt.reset();
        const glm::vec2 middle = glm::vec2(_session.ScreenSize()) / 2.0F;
        if (_wakeTries++ % 2 == 0 && !_session.HitTest(middle)) {
            return Move{std::nullopt, middle, 0};
        }
        std::optional<glm::vec2> sleeper;
        for (const char* key : {"ftue_sleeping_truck", "ftue_clickable_order_agent"}) {
            const std::optional<glm::vec2> at = _session.FocusPoint(key);
            if (at && Within(*at, _session.ScreenSize()) && !_session.HitTest(*at) &&
                (!sleeper || glm::distance(*at, middle) < glm::distance(*sleeper, middle))) {
                sleeper = at;
            }
        }
        if (sleeper) {
            return Move{std::nullopt, *sleeper, 0};
        }
    }
    // While a lesson runs, its dialogs are read, rewards taken and windows it is done with closed, but nothing else is
    // bought or opened: the lesson's next finger may need the money or the screen.
    const bool lesson = _session.LessonRunning();
    std::optional<double> soft;
    for (const char* id : {"resources/soft", "soft"}) {
        try {
            soft = _session.Wallet(id);
            break;
        } catch (const std::exception&) {
            // Not this name, or a game without a wallet: prices are then not read.
        }
    }
    // Every touch worth making now, with what ranks it: the urge, then the price for purchases and the time since
    // the last press for windows, so that each gets its turn.
    struct Candidate {
        Urge urge = Urge::None;
        double price = 0;
        int bought = 0;  // purchases so far on this button: a thing not owned yet comes before another of one
        double lastAt = 0;
        bool trifle = false;
        glm::vec2 point{0.0F};
        std::string key;
        std::string path;
        std::string words;
    };
    std::optional<Candidate> best;
    auto consider = [&](Candidate candidate) {
        const Memory& memory = _pressed[candidate.key];
        const bool turns = candidate.urge == Urge::Browse || candidate.urge == Urge::Tab;
        const double rest = turns ? std::max(BrowseRest, RestFor(memory)) : RestFor(memory);
        if (candidate.urge == Urge::None || (memory.at > -1e8 && now - memory.at < rest) ||
            (lesson && (candidate.urge == Urge::Buy || candidate.urge == Urge::Browse))) {
            return;
        }
        candidate.lastAt = memory.at;
        const bool better = !best || candidate.urge > best->urge ||
                            (candidate.urge == best->urge && candidate.urge == Urge::Buy &&
                             std::pair(candidate.bought, candidate.price) < std::pair(best->bought, best->price)) ||
                            (candidate.urge == best->urge && turns && candidate.lastAt < best->lastAt);
        if (better) {
            best = std::move(candidate);
        }
    };
    // Improvements wait until every window has been looked into once: what is new comes before what is better.
    bool unseen = false;
    for (const Button& button : buttons) {
        unseen =
            unseen || (Judge(button, soft) == Urge::Browse && _pressed[button.path + "#" + button.words].at < -1e8);
    }
    _lookedAround = _lookedAround || (!unseen && std::any_of(buttons.begin(), buttons.end(), [&](const Button& b) {
                        return Judge(b, soft) == Urge::Browse;
                    }));
    // Saving: a new thing seen lately that the wallet cannot pay yet, but nearly, is worth more than another of
    // something owned or something made better.
    for (const Button& button : buttons) {
        const bool buys = SaysAny(button.shout, {"buy", "build", "unlock", "hire"});
        if (buys && !Improves(button) && button.price && soft && *button.price > *soft &&
            Judge(button, std::nullopt) == Urge::Buy && !_bought.contains(button.path)) {
            _goals[button.path + "#" + button.words] = {*button.price, now};
        }
    }
    if (soft && (!_richest || *soft > *_richest)) {
        _richest = soft;
        _grewAt = now;
    }
    if (soft && *soft < _richest.value_or(0)) {
        _richest = soft;  // spent: growth is counted from here
    }
    std::optional<double> saving;
    for (auto it = _goals.begin(); it != _goals.end();) {
        if (now - it->second.second > GoalMemory) {
            it = _goals.erase(it);
            continue;
        }
        if (soft && it->second.first <= GoalReach * *soft && now - _grewAt < StallSeconds) {
            saving = std::min(saving.value_or(it->second.first), it->second.first);
        }
        ++it;
    }
    for (const Button& button : buttons) {
        if ((!_lookedAround || now < _improvementsRestUntil) && Improves(button)) {
            continue;
        }
        const bool again = Improves(button) || _bought.contains(button.path);
        if (saving && again && button.price && soft &&
            *soft - *button.price<*saving&& * button.price> SmallChange * *soft) {
            continue;
        }
        const auto bought = _bought.find(button.path);
        const bool trifle = Improves(button) && button.price && soft && *button.price <= Trifle * *soft;
        consider(Candidate{Judge(button, soft), button.price.value_or(0), bought == _bought.end() ? 0 : bought->second,
                           0, trifle, button.centre, button.path + "#" + button.words, button.path, button.words});
    }
    // The world's places, when nothing of the interface stands over them: a building opens its panel, a field its
    // window.
    const std::vector<glm::vec2> places = _session.WorldTaps();
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (Within(places[i], _session.ScreenSize()) && !_session.HitTest(places[i])) {
            consider(Candidate{Urge::Browse, 0, 0, 0, false, places[i], "world:" + std::to_string(i), {}, {}});
        }
    }
    // Looking around takes its turn among the windows while no interface covers the world.
    const glm::vec2 middle = glm::vec2(_session.ScreenSize()) / 2.0F;
    if (!lesson && !_session.HitTest(middle)) {
        consider(Candidate{Urge::Browse, 0, 0, 0, false, middle, "look", {}, {}});
    }
    if (!best) {
        return std::nullopt;
    }
    _trifles = best->trifle ? _trifles + 1 : 0;
    if (_trifles >= TriflesInARow) {
        _trifles = 0;
        _improvementsRestUntil = now + BrowseRest;
    }
    if (best->key == "look") {
        Memory& memory = _pressed[best->key];
        memory.at = now;
        _lastKey = best->key;
        _lastUrge = best->urge;
        _lastWords.clear();
        glm::vec2 step = LookRound[_looks++ % LookRound.size()] * LookStride * middle.y * 2.0F;
        // With no building in view (the camera was taken to a sleeper at the estate's edge, say), the round alone
        // would circle where nothing is: the finger drags the first press back towards the middle instead.
        if (places.empty()) {
            if (const std::optional<glm::vec2> home = _session.FocusPoint(HomeFocus);
                home && !Within(*home, _session.ScreenSize())) {
                // As far as the finger can slide from the middle without leaving the screen.
                const glm::vec2 towards = middle - *home;
                const glm::vec2 room = middle * HomeReach;
                const float fits = std::min(
                    {1.0F, room.x / std::max(std::abs(towards.x), 1.0F), room.y / std::max(std::abs(towards.y), 1.0F)});
                step = towards * fits;
            }
        }
        return Move{std::nullopt, middle, 0, middle + step};
    }
    _lastKey = best->key;
    _lastUrge = best->urge;
    _lastWords = best->words;
    if (Says(best->words, "wake")) {
        _wokenAt = now;
    }
    if (best->urge == Urge::Buy) {
        std::erase_if(_goals, [&](const auto& goal) { return goal.first.rfind(best->path + "#", 0) == 0; });
        ++_bought[best->path];
    }
    Memory& memory = _pressed[_lastKey];
    memory.at = now;
    ++memory.times;
    return Move{std::nullopt, best->point, 0};
}

}  // namespace playtest
