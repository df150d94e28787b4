#pragma once
// The frame clock. The frame loop advances it; everything reads it.
#include <cstdint>

namespace lumora {

class Time {
public:
    // Game time: scaled by TimeScale().
    [[nodiscard]] static float DeltaTime() { return s_DeltaTime; }
    [[nodiscard]] static double GameTime() { return s_GameTime; }
    // Real time: not scaled, advances also while the game time is paused.
    [[nodiscard]] static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
    [[nodiscard]] static double RealTime() { return s_RealTime; }
    [[nodiscard]] static float TimeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0.0f ? 0.0f : scale; }
    // The fixed physics step, seconds of game time.
    [[nodiscard]] static float FixedDeltaTime() { return s_FixedDeltaTime; }
    // A step that is not positive is ignored (the fixed steps would never end).
    static void SetFixedDeltaTime(float step) {
        if (step > 0.0f) s_FixedDeltaTime = step;
    }
    [[nodiscard]] static std::uint64_t FrameCount() { return s_FrameCount; }
    [[nodiscard]] static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int rate) { s_TargetFrameRate = rate; }

    // Advanced by the frame loop only (and by tests).
    static void BeginFrame(float unscaledDelta);
    static void Reset();
    // Inside a fixed step DeltaTime reads the fixed step, as in the host engine.
    static void SetInFixedStep(bool inFixedStep);

private:
    static inline float s_DeltaTime = 0.0f;
    static inline float s_FrameDelta = 0.0f;
    static inline float s_UnscaledDeltaTime = 0.0f;
    static inline double s_GameTime = 0.0;
    static inline double s_RealTime = 0.0;
    static inline float s_TimeScale = 1.0f;
    static inline float s_FixedDeltaTime = 0.02f;
    static inline std::uint64_t s_FrameCount = 0;
    static inline int s_TargetFrameRate = 60;
};

} // namespace lumora
