/*
 * Advances real and scaled time per frame, keeping the frame's delta apart so that DeltaTime can
 * switch to the fixed step and back.
 */
#include "engine/core/Time.h"

namespace lumora {

void Time::BeginFrame(const float unscaledDelta) {
    s_UnscaledDeltaTime = unscaledDelta;
    s_RealTime += unscaledDelta;
    s_FrameDelta = unscaledDelta * s_TimeScale;
    s_DeltaTime = s_FrameDelta;
    s_GameTime += s_FrameDelta;
    ++s_FrameCount;
}

void Time::Reset() {
    s_DeltaTime = s_FrameDelta = s_UnscaledDeltaTime = 0.0f;
    s_GameTime = s_RealTime = 0.0;
    s_TimeScale = 1.0f;
    s_FrameCount = 0;
}

// Without the closing false call, later code would read the fixed step until the next BeginFrame.
void Time::SetInFixedStep(const bool inFixedStep) { s_DeltaTime = inFixedStep ? s_FixedDeltaTime : s_FrameDelta; }

} // namespace lumora
