#pragma once
namespace lumora {

// How a looping tween begins its next round: from the start again, or by
// playing back the way it came.
enum class LoopType { Restart, Yoyo };

// Loops value that never ends.
inline constexpr int kEndlessLoops = -1;

} // namespace lumora
