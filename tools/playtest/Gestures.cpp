/*
 * Plays touch gestures into a session by pushing finger events and stepping frames between them.
 * Each gesture works out its length in frames, lets a touch still counted by the session end, then
 * sends down, any moves and up. No state is kept here between calls.
 */
#include "playtest/Gestures.h"

#include <algorithm>

namespace playtest {

namespace {

void Push(Play& play, Finger::Kind kind, int id, glm::vec2 position) {
    play.Session().Push(Finger{kind, id, position});
}

// The floor of 1 also keeps Drag and Pinch from dividing by a count of zero.
std::int64_t AtLeastOneFrame(const Play& play, double seconds) {
    return std::max<std::int64_t>(1, play.FramesFor(seconds));
}

void AfterTheLastGesture(Play& play) {
    if (play.Session().Touching()) {
        play.Frame();
    }
}

}  // namespace

void Press(Play& play, glm::vec2 point, double hold) {
    AfterTheLastGesture(play);
    Push(play, Finger::Kind::Down, 0, point);
    for (std::int64_t i = AtLeastOneFrame(play, hold); i > 0; --i) {
        play.Frame();
    }
    Push(play, Finger::Kind::Up, 0, point);
    play.Frame();
}

void Drag(Play& play, glm::vec2 from, glm::vec2 to, double seconds) {
    const std::int64_t frames = AtLeastOneFrame(play, seconds);
    AfterTheLastGesture(play);
    Push(play, Finger::Kind::Down, 0, from);
    play.Frame();
    for (std::int64_t i = 1; i <= frames; ++i) {
        // Cast before dividing, since whole numbers would give 0 until the last step. With 4
        // frames t runs 0.25, 0.5, 0.75, 1, so the last move already reaches `to`.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Push(play, Finger::Kind::Move, 0, from + (to - from) * t);
        play.Frame();
    }
    Push(play, Finger::Kind::Up, 0, to);
    play.Frame();
}

void Pinch(Play& play, float factor, double seconds) {
    const glm::vec2 screen(play.Session().ScreenSize());
    const glm::vec2 centre = screen / 2.0F;
    // On an 800 by 400 screen this is 50: the fingers land at x 350 and 450, and factor 2 ends
    // them at 300 and 500.
    const float start = std::min(screen.x, screen.y) / 8.0F;
    const std::int64_t frames = AtLeastOneFrame(play, seconds);
    auto place = [&](Finger::Kind kind, float spread) {
        Push(play, kind, 0, centre - glm::vec2(spread, 0));
        Push(play, kind, 1, centre + glm::vec2(spread, 0));
    };
    AfterTheLastGesture(play);
    place(Finger::Kind::Down, start);
    play.Frame();
    for (std::int64_t i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        place(Finger::Kind::Move, start * (1.0F + (factor - 1.0F) * t));
        play.Frame();
    }
    place(Finger::Kind::Up, start * factor);
    play.Frame();
}

}  // namespace playtest
