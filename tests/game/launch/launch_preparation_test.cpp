// The launch prepares the match's pictures one piece a frame under the
// loading popup: the first frame is not held up, and everything is ready
// long before the loading ends. (Once per process: one test.)
#include <gtest/gtest.h>

#include "game/scenes/LaunchPreparation.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

class LaunchPreparationTest : public MatchSceneFixture {};

TEST_F(LaunchPreparationTest, PreparesOnePieceAFrameUnderTheLoadingPopup) {
    LoadMatchUnderLoading();
    EXPECT_FALSE(LaunchPreparation::Done()) << "nothing is made before the first frame";
    Frame();
    Frame();
    EXPECT_FALSE(LaunchPreparation::Done()) << "one piece a frame";
    Play(1.5f); // the loading bar takes longer than that
    EXPECT_TRUE(LaunchPreparation::Done());
    LaunchPreparation::PrepareMatchPresentation(); // nothing left to do
    EXPECT_TRUE(LaunchPreparation::Done());
}

} // namespace
} // namespace lumora::test
