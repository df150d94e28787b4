#pragma once
// Work done while the launch loads so that no frame waits for a first use.
//
// The first build of the match scene defers painting (PaintQueue): every
// picture it and frame 1 ask for that no picture store holds is answered with
// its size at once and painted later, behind the loading popup, a budget of
// pixels a frame from frame 2 on; only the loading popup's own pictures are
// painted at once (GameStart). Queued behind them, every picture a match can
// show (fruits, badge, effects, combo words and counts, the cash-out screens'
// pictures) is made before play. The other pieces follow one a frame: the
// fruits' templates (the match's first frame reads them), the combo word
// display (once no picture waits: it takes the words), the cash-out screens'
// templates. A window host that is still opening its window does pieces
// before the first frame (PrepareWhile). When loading ends early, whatever is
// left is done in that frame; after it pictures are painted when asked.
#include <cstddef>
#include <functional>
#include <vector>

namespace lumora {

class Component;

class LaunchPreparation {
public:
    // Pixels painted a frame behind the loading popup: a few pictures, about
    // 10 ms on a desktop core (a picture of unknown size is painted alone).
    static constexpr std::size_t kPixelsPerFrame = 150000;

    // Before the first build of the match scene (once per process): what it
    // asks for waits to be painted.
    static void DeferFirstBuildsPictures();
    // After that build: when it started no preparation (no GameStart), pictures
    // are painted when asked again.
    static void EndFirstBuild();
    // Starts the preparation on host's routines (once per process).
    static void PrepareDuringLoading(Component& host);
    // Does what is left now (once per process; later calls do nothing).
    static void PrepareMatchPresentation();
    // Does pieces while goOn() holds, before the first frame (a host whose
    // window is still opening), each waiting picture painted whole; the rest
    // is left to the loading frames. Only once the preparation has started
    // (the launch is loading).
    static void PrepareWhile(const std::function<bool()>& goOn);
    // True once everything is ready and no picture waits.
    [[nodiscard]] static bool Done();

private:
    struct Step {
        std::function<void()> run;
        bool takesPictures = false; // runs once no picture waits
    };
    [[nodiscard]] static std::vector<Step>& Steps();
    static void QueuePictures();
    // The next piece that may run now; false when it waits for pictures.
    static bool RunNextStep();
};

} // namespace lumora
