#pragma once
// Pointer, touch and key input, read once per frame. Backends (the SDL event
// pump, the headless scenario runner, tests) feed raw events at any time; the
// PreUpdate system (Install) turns them into this frame's states.
//
// Positions: Position() uses the host engine's screen convention — pixels,
// origin at the bottom-left, y up — so it goes straight into
// Camera::ScreenToWorldPoint. The *TopLeft accessors give frame pixels with
// the origin at the top-left, y down. Feed calls take top-left frame pixels,
// as window events and screenshots do.
//
// Per frame, at most one press or release of the primary pointer takes
// effect: a press and a release fed within one frame read as "pressed" in
// that frame and "released" in the next, so a quick tap is never lost.
// The mouse is touch 0.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace lumora {

class Scene;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position{};        // bottom-left origin
    Vec2 positionTopLeft{}; // top-left origin
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Primary pointer (first finger down, or the mouse).
    [[nodiscard]] static bool PointerPressed();  // went down this frame
    [[nodiscard]] static bool PointerHeld();     // down this frame (also the frame it went down)
    [[nodiscard]] static bool PointerReleased(); // went up this frame
    [[nodiscard]] static Vec2 PointerPosition();
    [[nodiscard]] static Vec2 PointerPositionTopLeft();

    [[nodiscard]] static int TouchCount();
    [[nodiscard]] static Touch GetTouch(int index);

    [[nodiscard]] static bool KeyPressed(KeyCode key); // went down this frame
    [[nodiscard]] static bool KeyHeld(KeyCode key);

    // Feeding (top-left frame pixels).
    static void FeedPress(float x, float y, int fingerId = 0);
    static void FeedMove(float x, float y, int fingerId = 0);
    static void FeedRelease(float x, float y, int fingerId = 0);
    static void FeedKey(KeyCode key, bool down = true);

    // Adds the PreUpdate system that calls BeginFrame; returns its id.
    static int Install(Scene& scene);
    // Applies the fed events due this frame.
    static void BeginFrame();
    // Forgets all state and pending events (tests, scene host restarts).
    static void Reset();
};

} // namespace lumora
