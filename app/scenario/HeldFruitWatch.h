#pragma once
// Watches a headless run for a stalled board: whenever the match goes on
// with no popup and no advert on screen, a fruit must be held above the box
// within a second (a drop's spawn wait is 0.8 s). A board that waits longer
// is a soft-lock the player cannot leave, so the run stops with its reason.
#include <string>

namespace lumora::app {

class HeldFruitWatch {
public:
    // More frames than this without a held fruit stall the board.
    static constexpr long kGraceFrames = 60;

    // After each frame; advertShown: the stand-in shows a full-screen advert.
    // False with the reason once the board has stalled.
    bool AfterFrame(long frame, bool advertShown, std::string& error);

private:
    long m_FramesWithoutFruit = 0;
};

} // namespace lumora::app
