#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

// A finger's touch lives in `_touches` from the frame it began until the frame after it ended. Events are taken in
// the order pushed; once a finger's touch began or ended in this frame, that finger's later events wait for the
// next frame, so a tap made between two frames still shows Began on one and Ended on the next. The frame after the
// last touch ended lists none, and everything pushed meanwhile waits for the next: the gesture recognisers take a
// frame without touches for the end of a gesture, and a finger that landed at once would otherwise carry the
// finished gesture on to where it landed.

void Input::Push(const PointerEvent& event) { _pending.push_back(event); }

void Input::BeginFrame() {
    const bool wereTouches = !_touches.empty();
    std::erase_if(_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    if (wereTouches && _touches.empty()) {
        _overInterface.clear();
        return;
    }
    std::vector<glm::vec2> previous;
    for (Touch& touch : _touches) {
        previous.push_back(touch.position);
        touch.phase = TouchPhase::Stationary;
    }
    auto find = [&](int finger) {
        return std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
    };

    std::vector<int> held;  // fingers whose remaining events wait for the next frame
    std::vector<PointerEvent> waiting;
    for (const PointerEvent& event : _pending) {
        if (std::find(held.begin(), held.end(), event.fingerId) != held.end()) {
            waiting.push_back(event);
            continue;
        }
        if (event.fingerId == 0 || _touches.empty() || find(0) == _touches.end()) {
            _pointer = event.position;
        }
        auto touch = find(event.fingerId);
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                if (touch == _touches.end()) {
                    _touches.push_back({event.fingerId, event.position, glm::vec2(0.0F), TouchPhase::Began});
                    previous.push_back(event.position);
                } else {
                    touch->position = event.position;
                }
                break;
            case PointerEvent::Kind::Move:
                if (touch != _touches.end()) {
                    touch->position = event.position;
                }
                break;
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel:
                if (touch == _touches.end()) {
                    break;
                }
                if (touch->phase == TouchPhase::Began) {
                    waiting.push_back(event);
                    held.push_back(event.fingerId);
                    break;
                }
                touch->position = event.position;
                touch->phase = event.kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                held.push_back(event.fingerId);
                break;
        }
    }
    _pending = std::move(waiting);

    for (std::size_t i = 0; i < _touches.size(); ++i) {
        Touch& touch = _touches[i];
        touch.delta = touch.phase == TouchPhase::Began ? glm::vec2(0.0F) : touch.position - previous[i];
        if (touch.phase == TouchPhase::Stationary && touch.delta != glm::vec2(0.0F)) {
            touch.phase = TouchPhase::Moved;
        }
    }
    std::stable_sort(_touches.begin(), _touches.end(),
                     [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    std::erase_if(_overInterface,
                  [&](const std::pair<int, bool>& entry) { return find(entry.first) == _touches.end(); });
}

bool Input::OverInterface(int fingerId) const {
    for (const auto& [finger, over] : _overInterface) {
        if (finger == fingerId) {
            return over;
        }
    }
    return false;
}

void Input::SetOverInterface(int fingerId, bool over) {
    for (auto& entry : _overInterface) {
        if (entry.first == fingerId) {
            entry.second = over;
            return;
        }
    }
    _overInterface.emplace_back(fingerId, over);
}

}  // namespace engine
