#pragma once
// Work done while the launch loads so that no frame of play waits for a
// first use: the combo word display and every picture a match can show
// (fruits, badge, effects, combo words and counts) are made before play.
namespace lumora {

class LaunchPreparation {
public:
    // Once per process; later calls do nothing. Pictures come from the picture
    // store when it holds them, else they are painted (and stored) now.
    static void PrepareMatchPresentation();
};

} // namespace lumora
