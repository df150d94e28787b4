/*
 * Queues raw pointer and key events as they are fed and, once per frame, plays them into the state
 * that the queries read. BeginFrame first clears last frame's one-frame flags and ended touches,
 * then applies events in order until one would change the same finger or key a second time; the
 * rest stay queued. The first finger pressed while none is primary drives the pointer. Positions
 * are stored with a top-left origin and flipped when read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"

namespace lumora {
namespace {

enum class EventKind { Press, Move, Release, KeyDown, KeyUp };

struct FedEvent {
    EventKind kind;
    Vec2 position; // top-left
    int fingerId;
    KeyCode key;
};

struct FingerState {
    Vec2 position; // top-left
    TouchPhase phase;
};

struct InputState {
    std::deque<FedEvent> pending;
    std::map<int, FingerState> fingers; // by finger id; ended ones stay for their last frame
    // Id of the finger that drives the pointer, or -1 when there is none.
    int primary = -1;
    bool pressed = false;
    bool released = false;
    bool held = false;
    Vec2 pointer{}; // top-left
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysPressed;
};

InputState& State() {
    static InputState state;
    return state;
}

// In a frame 720 pixels high, y 100 from the top becomes 620 from the bottom.
Vec2 BottomLeft(const Vec2 topLeft) { return {topLeft.x, static_cast<float>(Screen::Height()) - topLeft.y}; }

// Whether an event changes the down/up state of a finger or key.
bool IsTransition(const FedEvent& e) { return e.kind != EventKind::Move; }

int TransitionKey(const FedEvent& e) {
    // Fingers and keys share one set: fingers as themselves, keys offset far away.
    return e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp ? 1'000'000 + static_cast<int>(e.key) : e.fingerId;
}

void Apply(InputState& s, const FedEvent& e) {
    switch (e.kind) {
    case EventKind::Press: {
        auto [it, fresh] = s.fingers.try_emplace(e.fingerId, FingerState{e.position, TouchPhase::Began});
        if (!fresh) {
            if (it->second.phase != TouchPhase::Ended) { // already down: a repeated press moves it
                it->second.position = e.position;
                break;
            }
            it->second = {e.position, TouchPhase::Began};
        }
        // A finger pressed while another is primary stays a plain touch and is not promoted when
        // the primary lifts; it takes a new press.
        if (s.primary < 0) {
            s.primary = e.fingerId;
            s.pressed = true;
            s.held = true;
            s.pointer = e.position;
        }
        break;
    }
    case EventKind::Move: {
        const auto it = s.fingers.find(e.fingerId);
        if (it != s.fingers.end() && it->second.phase != TouchPhase::Ended) {
            it->second.position = e.position;
            // A press and a move in one frame still read as Began, so the start of the touch is
            // seen.
            if (it->second.phase != TouchPhase::Began) it->second.phase = TouchPhase::Moved;
        }
        // The mouse also moves the pointer while no button is down (hover).
        if (e.fingerId == s.primary || (s.primary < 0 && e.fingerId == 0)) s.pointer = e.position;
        break;
    }
    case EventKind::Release: {
        const auto it = s.fingers.find(e.fingerId);
        // A release without a finger down is dropped, so the released flag never comes without an
        // earlier press.
        if (it == s.fingers.end() || it->second.phase == TouchPhase::Ended) break;
        // Stays in the map as Ended so that GetTouch can report it until the next BeginFrame.
        it->second = {e.position, TouchPhase::Ended};
        if (e.fingerId == s.primary) {
            s.released = true;
            s.held = false;
            s.pointer = e.position;
        }
        break;
    }
    case EventKind::KeyDown:
        // Repeated downs from a held key fail to insert, so KeyPressed reads true only in the
        // first frame.
        if (s.keysDown.insert(e.key).second) s.keysPressed.insert(e.key);
        break;
    case EventKind::KeyUp:
        s.keysDown.erase(e.key);
        break;
    }
}

} // namespace

bool Input::PointerPressed() { return State().pressed; }
bool Input::PointerHeld() { return State().held; }
bool Input::PointerReleased() { return State().released; }
Vec2 Input::PointerPosition() { return BottomLeft(State().pointer); }
Vec2 Input::PointerPositionTopLeft() { return State().pointer; }

int Input::TouchCount() { return static_cast<int>(State().fingers.size()); }

Touch Input::GetTouch(const int index) {
    const auto& fingers = State().fingers;
    // Indices follow ascending finger id, not press order, and can shift between frames. An index
    // out of range gives a default Touch, whose phase is Began, so callers need TouchCount to tell
    // it from a real one.
    if (index < 0 || index >= static_cast<int>(fingers.size())) return {};
    auto it = fingers.begin();
    std::advance(it, index);
    return Touch{it->first, BottomLeft(it->second.position), it->second.position, it->second.phase};
}

bool Input::KeyPressed(const KeyCode key) { return State().keysPressed.contains(key); }
bool Input::KeyHeld(const KeyCode key) { return State().keysDown.contains(key); }

void Input::FeedPress(const float x, const float y, const int fingerId) {
    State().pending.push_back({EventKind::Press, {x, y}, fingerId, KeyCode::None});
}
void Input::FeedMove(const float x, const float y, const int fingerId) {
    State().pending.push_back({EventKind::Move, {x, y}, fingerId, KeyCode::None});
}
void Input::FeedRelease(const float x, const float y, const int fingerId) {
    State().pending.push_back({EventKind::Release, {x, y}, fingerId, KeyCode::None});
}
void Input::FeedKey(const KeyCode key, const bool down) {
    State().pending.push_back({down ? EventKind::KeyDown : EventKind::KeyUp, {}, 0, key});
}

int Input::Install(Scene& scene) { return scene.AddSystem(FramePhase::PreUpdate, [] { BeginFrame(); }); }

void Input::BeginFrame() {
    InputState& s = State();
    s.pressed = false;
    s.released = false;
    s.keysPressed.clear();
    // Touches that ended last frame are gone; the rest stand still until they move.
    std::erase_if(s.fingers, [](const auto& entry) { return entry.second.phase == TouchPhase::Ended; });
    for (auto& [id, finger] : s.fingers) finger.phase = TouchPhase::Stationary;
    // Runs after the erase, so the primary is given up one frame after its release, and another
    // finger pressed in the release frame cannot take over.
    if (s.primary >= 0 && !s.fingers.contains(s.primary)) s.primary = -1;

    // At most one transition per finger or key per frame: later ones wait for the next frame.
    std::set<int> changed;
    while (!s.pending.empty()) {
        const FedEvent& e = s.pending.front();
        // Stops the whole queue, not just this finger, to keep events in order: press 0, release
        // 0, press 1 applies press 0 now and the other two next frame.
        if (IsTransition(e) && !changed.insert(TransitionKey(e)).second) break;
        Apply(s, e);
        s.pending.pop_front();
    }
    s.held = s.primary >= 0 && s.fingers.contains(s.primary) && s.fingers.at(s.primary).phase != TouchPhase::Ended;
}

void Input::Reset() { State() = InputState{}; }

} // namespace lumora
