/*
 * Feeds hand-made SDL events to the translator and checks the pointer events that come out. The
 * left mouse button is finger 0, touches get ids from 1 up, and the wheel is played as a pinch of
 * two further fingers that Tick moves along frame by frame. Positions leave in drawable pixels
 * with y pointing up, so they depend on the geometry set beforehand. Much of the rest concerns
 * presses whose release the window did not get: the finger is cancelled, and what SDL sends
 * afterwards must not be taken for the wrong press.
 */
#include "engine/platform/PointerTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

/// A window of 540x960 points drawn at twice the density.
struct Translated {
    PointerTranslator translator;
    std::vector<PointerEvent> events;
    // Points are doubled and y is flipped against the height of 1920, so the window point (10, 20)
    // becomes (20, 1880).
    Translated() { translator.SetGeometry({540, 960}, {1080, 1920}); }
    void Handle(const SDL_Event& event) {
        translator.Handle(event, [this](const PointerEvent& e) { events.push_back(e); });
    }
    void Tick() {
        translator.Tick([this](const PointerEvent& e) { events.push_back(e); });
    }
};

// The state field is 0 for presses and releases alike, so the event's type is what tells them
// apart in these tests.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.button = {type, 0, 1, which, button, 0, 1, 0, x, y};
    return event;
}

// The state is SDL's mask of the buttons held during the motion; 0 means hovering.
SDL_Event Motion(int x, int y, Uint32 state, Uint32 which = 0) {
    SDL_Event event{};
    event.motion = {SDL_MOUSEMOTION, 0, 1, which, state, x, y, 0, 0};
    return event;
}

// SDL gives touch positions as fractions of the window, from 0 to 1 with y pointing down. The
// default device only has to differ from SDL_MOUSE_TOUCHID, which marks touches made up from the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.tfinger = {type, 0, device, finger, x, y, 0, 0, 1, 1};
    return event;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Wheel(int notches) {
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return event;
}

TEST(PointerTranslator, LeftMouseButtonIsFingerZeroInDrawablePixelsWithYUp) {
    Translated t;
    t.Handle(Motion(5, 5, 0));  // hovering is no touch
    // Only the left button makes a finger, so this press yields no event and the next one is the
    // first of the three.
    t.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    t.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    t.Handle(Motion(30, 40, SDL_BUTTON_LMASK));
    t.Handle(Motion(99, 99, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID));  // SDL's copy of a touch
    t.Handle(Button(SDL_MOUSEBUTTONUP, 30, 40));
    ASSERT_EQ(t.events.size(), 3U);
    EXPECT_EQ(t.events[0].kind, Kind::Down);
    EXPECT_EQ(t.events[0].fingerId, 0);
    EXPECT_EQ(t.events[0].position, glm::vec2(20, 1920 - 40));
    EXPECT_EQ(t.events[1].kind, Kind::Move);
    EXPECT_EQ(t.events[1].position, glm::vec2(60, 1920 - 80));
    EXPECT_EQ(t.events[2].kind, Kind::Up);
}

TEST(PointerTranslator, TouchesPassThroughWithIdsOfTheirOwnThatAreReusedWhenFree) {
    Translated t;
    // A quarter across and a quarter down: 0.25 * 1080 = 270, and 1920 - 0.25 * 1920 = 1440.
    t.Handle(Finger(SDL_FINGERDOWN, 501, 0.25F, 0.25F));
    t.Handle(Finger(SDL_FINGERDOWN, 502, 0.5F, 0.5F));
    t.Handle(Finger(SDL_FINGERMOTION, 502, 0.75F, 1.0F));
    t.Handle(Finger(SDL_FINGERUP, 501, 0.25F, 0.25F));
    // Finger 501 has let go of id 1 while 502 still holds 2, so the newcomer gets 1 again instead
    // of 3.
    t.Handle(Finger(SDL_FINGERDOWN, 503, 0.0F, 0.0F));
    t.Handle(Finger(SDL_FINGERDOWN, 1, 0.0F, 0.0F, SDL_MOUSE_TOUCHID));  // SDL's copy of the mouse
    ASSERT_EQ(t.events.size(), 5U);
    EXPECT_EQ(t.events[0].fingerId, 1);
    EXPECT_EQ(t.events[0].position, glm::vec2(270, 1440));
    EXPECT_EQ(t.events[1].fingerId, 2);
    EXPECT_EQ(t.events[2].kind, Kind::Move);
    EXPECT_EQ(t.events[2].fingerId, 2);
    EXPECT_EQ(t.events[2].position, glm::vec2(810, 0));
    EXPECT_EQ(t.events[3].kind, Kind::Up);
    EXPECT_EQ(t.events[3].fingerId, 1);
    EXPECT_EQ(t.events[4].kind, Kind::Down);
    EXPECT_EQ(t.events[4].fingerId, 1);
    EXPECT_EQ(t.events[4].position, glm::vec2(0, 1920));
}

// Horizontal distance between the two pinch fingers, whose events come in pairs; `first` is the
// index of the pair's first event, and the one after it must exist.
float Gap(const std::vector<PointerEvent>& events, std::size_t first) {
    return events[first + 1].position.x - events[first].position.x;
}

// Runs once for spreading and once for closing. The whole pinch multiplies the gap by PinchStep to
// the power of the notches, so 2 widens it by PinchStep squared and -3 narrows it by PinchStep
// cubed.
TEST(PointerTranslator, WheelIsATwoFingerPinchAroundThePointerOverAFewFrames) {
    for (const int notches : {2, -3}) {
        SCOPED_TRACE(notches);
        Translated t;
        t.Handle(Motion(100, 200, 0));
        t.Handle(Wheel(notches));
        ASSERT_EQ(t.events.size(), 2U);
        EXPECT_EQ(t.events[0].kind, Kind::Down);
        // Only the midpoint is fixed by the pointer: (100, 200) in the window is (200, 1520) in
        // pixels.
        EXPECT_EQ((t.events[0].position + t.events[1].position) / 2.0F, glm::vec2(200, 1920 - 400));
        EXPECT_NE(t.events[0].fingerId, 0);
        EXPECT_NE(t.events[0].fingerId, t.events[1].fingerId);
        float gap = Gap(t.events, 0);
        const float expected = gap * std::pow(PointerTranslator::PinchStep, static_cast<float>(notches));
        for (int frame = 0; frame < PointerTranslator::PinchFrames; ++frame) {
            t.Tick();
            // The two Downs take indexes 0 and 1 and each Tick adds a pair of Moves, so frame 0
            // starts at 2, frame 1 at 4, and so on. The gap must change in the same direction on
            // every frame, without a pause or a step back.
            const float next = Gap(t.events, 2 + frame * 2);
            EXPECT_EQ(next > gap, notches > 0) << "frame " << frame;
            gap = next;
        }
        EXPECT_FLOAT_EQ(gap, expected);
        // Two Downs, two Moves for each frame, and two Ups that come with the last Tick. One Tick
        // more must add nothing, or the pinch would not be over.
        ASSERT_EQ(t.events.size(), 2U + 2U * PointerTranslator::PinchFrames + 2U);
        EXPECT_EQ(t.events.back().kind, Kind::Up);
        t.Tick();
        EXPECT_EQ(t.events.size(), 2U + 2U * PointerTranslator::PinchFrames + 2U);
    }
}

TEST(PointerTranslator, EveryFingerInProgressIsCancelledWhenTheWindowGoesOutOfReach) {
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    const std::vector<std::pair<const char*, SDL_Event>> outOfReach{
        {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN)},
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED)},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
        {"background", background},
    };
    for (const auto& [name, event] : outOfReach) {
        SCOPED_TRACE(name);
        Translated t;
        t.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
        t.Handle(Finger(SDL_FINGERDOWN, 501, 0.5F, 0.5F));
        // With the mouse, one touch and the wheel's pair, four fingers are down when the event
        // arrives, hence four cancels.
        t.Handle(Wheel(1));
        t.events.clear();
        t.Handle(event);
        ASSERT_EQ(t.events.size(), 4U);
        EXPECT_EQ(t.events[0].kind, Kind::Cancel);
        EXPECT_EQ(t.events[0].fingerId, 0);
        // A cancel carries the finger's last position, since the window event has none of its own.
        EXPECT_EQ(t.events[0].position, glm::vec2(20, 1920 - 40));
        EXPECT_EQ(t.events[1].kind, Kind::Cancel);
        EXPECT_EQ(t.events[1].fingerId, 1);
        EXPECT_EQ(t.events[2].kind, Kind::Cancel);
        EXPECT_EQ(t.events[3].kind, Kind::Cancel);
        t.Tick();  // the wheel's pinch is over too

        // The releases went elsewhere; what comes after belongs to no finger, and the next press is a press.
        t.Handle(Motion(300, 400, SDL_BUTTON_LMASK));
        t.Handle(Finger(SDL_FINGERMOTION, 501, 0.25F, 0.25F));
        t.Handle(Finger(SDL_FINGERUP, 501, 0.25F, 0.25F));
        // The window has not been shown again in this test, so a lone release yields nothing. The
        // next test shows it first, and there the same release counts as a click.
        t.Handle(Button(SDL_MOUSEBUTTONUP, 300, 400));
        ASSERT_EQ(t.events.size(), 4U);
        t.Handle(Button(SDL_MOUSEBUTTONDOWN, 30, 40));
        ASSERT_EQ(t.events.size(), 5U);
        EXPECT_EQ(t.events[4].kind, Kind::Down);
        EXPECT_EQ(t.events[4].fingerId, 0);
        EXPECT_EQ(t.events[4].position, glm::vec2(60, 1920 - 80));
    }
}

// Follows a press cancelled by hiding. After the window is back, SDL still believes the button is
// down and does not report the next press, so the translator has to make up the missing Down from
// the release.
TEST(PointerTranslator, OnceAHiddenWindowMissedTheReleaseTheNextReleaseAloneIsAClick) {
    Translated t;
    t.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    t.Handle(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    t.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    t.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    t.Handle(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    // A motion with the button in its mask is no proof of a new press, because the mask may still
    // stem from the cancelled one; only the first Down and its Cancel are there.
    t.Handle(Motion(30, 40, SDL_BUTTON_LMASK));  // SDL still has the button down
    ASSERT_EQ(t.events.size(), 2U);
    EXPECT_EQ(t.events[1].kind, Kind::Cancel);
    t.Handle(Button(SDL_MOUSEBUTTONUP, 30, 40));  // SDL kept the press of this click to itself
    ASSERT_EQ(t.events.size(), 4U);
    // One release gives both events at the same place, so a listener still sees a complete click.
    EXPECT_EQ(t.events[2].kind, Kind::Down);
    EXPECT_EQ(t.events[2].position, glm::vec2(60, 1920 - 80));
    EXPECT_EQ(t.events[3].kind, Kind::Up);
    EXPECT_EQ(t.events[3].position, glm::vec2(60, 1920 - 80));
    // The made-up Down is good for one click only. If that state lingered, this ordinary click
    // would give more than its two events.
    t.Handle(Button(SDL_MOUSEBUTTONDOWN, 30, 40));  // and the click after is as any other
    t.Handle(Button(SDL_MOUSEBUTTONUP, 30, 40));
    EXPECT_EQ(t.events.size(), 6U);

    // Out of focus the window keeps its hold on the mouse: the release that comes is the cancelled press's own.
    t.events.clear();
    t.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    t.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Unlike after hiding, this release is swallowed: two events in all, the Down and its Cancel.
    t.Handle(Button(SDL_MOUSEBUTTONUP, 30, 40));
    ASSERT_EQ(t.events.size(), 2U);
    EXPECT_EQ(t.events[1].kind, Kind::Cancel);
}

TEST(PointerTranslator, AfterAMissedReleaseTheDisplaysButtonStartsThePressThatSdlKeepsToItself) {
    Translated t;
    std::optional<glm::vec2> held;  // the display's own record of the left button
    // The query gives the pointer's place in window points while the button is down, and nothing
    // while it is up. It captures `held` by reference, so each Tick sees the value set just before
    // it.
    t.translator.SetButtonQuery([&held] { return held; });
    auto hideAndShow = [&t] {
        t.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
        t.Handle(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
        t.Handle(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    };

    // Let go while the window was away: the next drag is a drag, from the frame its press begins.
    hideAndShow();
    // This Tick finds the button up, which settles that the old press is over. Only then can a
    // later reading of the button as down mean a new one.
    t.Tick();
    ASSERT_EQ(t.events.size(), 2U);  // the press and its cancel
    held = glm::vec2(30, 40);
    // Tick itself sends the Down, at the queried place: (30, 40) becomes (60, 1840). Without it
    // the drag would stay unseen until its release.
    t.Tick();
    t.Handle(Motion(50, 60, SDL_BUTTON_LMASK));
    held = std::nullopt;
    t.Handle(Button(SDL_MOUSEBUTTONUP, 50, 60));
    ASSERT_EQ(t.events.size(), 5U);
    EXPECT_EQ(t.events[2].kind, Kind::Down);
    EXPECT_EQ(t.events[2].position, glm::vec2(60, 1920 - 80));
    EXPECT_EQ(t.events[3].kind, Kind::Move);
    EXPECT_EQ(t.events[4].kind, Kind::Up);
    EXPECT_EQ(t.events[4].position, glm::vec2(100, 1920 - 120));

    // Held through the window's absence: the cancelled press starts nothing when it is let go at last.
    t.events.clear();
    held = glm::vec2(10, 20);
    hideAndShow();
    // The button already reads as down on the first Tick after the return, so it is taken for the
    // cancelled press and no Down follows.
    t.Tick();
    t.Handle(Motion(50, 60, SDL_BUTTON_LMASK));
    held = std::nullopt;
    t.Tick();
    // The Tick before has already seen the button up, yet this late release still belongs to the
    // old press and must not become a click.
    t.Handle(Button(SDL_MOUSEBUTTONUP, 50, 60));
    ASSERT_EQ(t.events.size(), 2U);
    EXPECT_EQ(t.events[1].kind, Kind::Cancel);
    t.Handle(Button(SDL_MOUSEBUTTONDOWN, 30, 40));  // the click after is as any other
    t.Handle(Button(SDL_MOUSEBUTTONUP, 30, 40));
    EXPECT_EQ(t.events.size(), 4U);

    // Held through and let go away from the window, so that no release came: the next press is one of its own.
    t.events.clear();
    held = glm::vec2(10, 20);
    hideAndShow();
    t.Tick();
    held = std::nullopt;
    // The up reading between two down readings is what separates the presses. Without this Tick
    // the next one would look like the old press still being held.
    t.Tick();
    held = glm::vec2(30, 40);
    t.Tick();
    ASSERT_EQ(t.events.size(), 3U);
    EXPECT_EQ(t.events[2].kind, Kind::Down);
    EXPECT_EQ(t.events[2].position, glm::vec2(60, 1920 - 80));
    t.Handle(Button(SDL_MOUSEBUTTONUP, 30, 40));
    ASSERT_EQ(t.events.size(), 4U);
    EXPECT_EQ(t.events[3].kind, Kind::Up);
}

TEST(PointerTranslator, APressWhoseReleaseTheWindowMissedEndsWhenTheMouseShowsTheButtonUp) {
    Translated t;
    t.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    // An empty mask while finger 0 is down shows that the release was missed. The finger is
    // cancelled at this motion's place, and the second motion, with no finger down any more, adds
    // nothing.
    t.Handle(Motion(30, 40, 0));  // moving with the button up
    t.Handle(Motion(50, 60, 0));
    t.Handle(Button(SDL_MOUSEBUTTONDOWN, 70, 80));
    // The old press is cancelled before the new Down goes out, so finger 0 is not pressed twice in
    // a row.
    t.Handle(Button(SDL_MOUSEBUTTONDOWN, 90, 100));  // a second press without a release between
    ASSERT_EQ(t.events.size(), 5U);
    EXPECT_EQ(t.events[1].kind, Kind::Cancel);
    EXPECT_EQ(t.events[1].position, glm::vec2(60, 1920 - 80));
    EXPECT_EQ(t.events[2].kind, Kind::Down);
    EXPECT_EQ(t.events[2].position, glm::vec2(140, 1920 - 160));
    EXPECT_EQ(t.events[3].kind, Kind::Cancel);
    EXPECT_EQ(t.events[4].kind, Kind::Down);
    EXPECT_EQ(t.events[4].position, glm::vec2(180, 1920 - 200));
}

// The two kinds of finger react differently to a new size: the mouse keeps its place in window
// points, while a touch keeps its fraction of the window.
TEST(PointerTranslator, AResizeTellsWhereTheHeldFingersNowAre) {
    Translated t;
    t.Handle(Motion(10, 20, 0));
    t.translator.SetGeometry({1000, 500}, {2000, 1000});
    t.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_TRUE(t.events.empty()) << "no finger is down";

    t.translator.SetGeometry({540, 960}, {1080, 1920});
    t.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    t.Handle(Finger(SDL_FINGERDOWN, 501, 0.5F, 0.5F));
    t.events.clear();
    // The geometry has to be set before the event is handled, because the Moves are worked out
    // from it.
    t.translator.SetGeometry({1000, 500}, {2000, 1000});
    t.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    ASSERT_EQ(t.events.size(), 2U);
    EXPECT_EQ(t.events[0].kind, Kind::Move);
    EXPECT_EQ(t.events[0].fingerId, 0);
    // The same point (10, 20) is now measured from a height of 1000, which gives y = 960 instead
    // of 1880. The touch at one half lands in the middle of 2000x1000, at (1000, 500).
    EXPECT_EQ(t.events[0].position, glm::vec2(20, 1000 - 40));  // where the pointer stands in the window
    EXPECT_EQ(t.events[1].kind, Kind::Move);
    EXPECT_EQ(t.events[1].fingerId, 1);
    EXPECT_EQ(t.events[1].position, glm::vec2(1000, 500));
    t.Handle(Button(SDL_MOUSEBUTTONUP, 10, 20));
    EXPECT_EQ(t.events.back().position, glm::vec2(20, 1000 - 40));
}

}  // namespace
}  // namespace engine
