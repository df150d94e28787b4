#pragma once
// Work done while the launch loads so that no frame waits for a first use.
//
// The first build of the match scene defers painting (PaintQueue): every
// picture it and frame 1 ask for that no picture store holds is answered with
// its size at once and painted later, behind the loading popup, a budget of
// pixels a frame from frame 2 on; only the loading popup's own pictures are
// painted at once (GameStart). Queued behind them, every picture a match can
// show (fruits, badge, effects, combo words and counts, the cash-out screens'
// pictures) is made before play. Once no picture waits, the other pieces
// follow one a frame: the combo word display, the cash-out screens' templates.
// When loading ends early, whatever is left is done in that frame; after it
// pictures are painted when asked, as before.
#include <cstddef>
#include <functional>
#include <vector>

namespace lumora {

class Component;

class LaunchPreparation {
public:
    // Pixels painted a frame behind the loading popup: a few pictures, about
    // 10 ms on a desktop core; a larger picture is painted alone.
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
    // True once everything is ready and no picture waits.
    [[nodiscard]] static bool Done();

private:
    [[nodiscard]] static std::vector<std::function<void()>>& Steps();
    static void QueuePictures();
    static void RunNextStep();
};

} // namespace lumora
