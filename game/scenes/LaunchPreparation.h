#pragma once
// Work done while the launch loads so that no frame of play waits for a
// first use: the combo word display and every picture a match can show
// (fruits, badge, effects, combo words and counts) are made before play, and
// the cash-out screens' templates are read and their pictures made.
// It runs one piece a frame under the loading popup, so the first frame is
// not held up either, and finishes at once when loading ends early.
#include <functional>
#include <vector>

namespace lumora {

class Component;

class LaunchPreparation {
public:
    // Starts the preparation on host's routines (once per process).
    static void PrepareDuringLoading(Component& host);
    // Does what is left now (once per process; later calls do nothing).
    static void PrepareMatchPresentation();
    // Does pieces while goOn() holds, before the first frame (a host whose
    // window is still opening); the rest is left to the loading frames. Only
    // once the preparation has started (the launch is loading).
    static void PrepareWhile(const std::function<bool()>& goOn);
    // True once everything is ready.
    [[nodiscard]] static bool Done();

private:
    [[nodiscard]] static std::vector<std::function<void()>>& Steps();
    static void RunNextStep();
};

} // namespace lumora
