/*
 * Checks which picture a combo count selects and how long the combo word stays up. The selection
 * rule is tested alone through the static PictureIndex, then through ShowFlowerWord and
 * GetTimeSprite on the shared ComboManager.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/fruit/board/BoardPictures.h"
#include "game/fruit/board/ComboManager.h"
#include "tests/game/fruit_board/BoardFeedbackFixture.h"

namespace lumora {
namespace {

class ComboWordTest : public test::BoardFeedbackFixture {
protected:
    ComboManager& Combo() { return ComboManager::Instance(); }
    [[nodiscard]] bool WordShows() { return Combo().flowerWordImage->GetObject().ActiveInHierarchy(); }
};

TEST(ComboPictureIndex, CountsFromTwoAndLongCombosTakeTheLastPicture) {
    struct Case {
        int times;
        int count;
        int index;
    };
    // The index is the combo count minus 2, held at the last picture: 3 gives 1, while 7 of 5
    // pictures would give 5 and is cut to 4. An empty list gives -1.
    const Case cases[] = {{2, 5, 0}, {3, 5, 1}, {6, 5, 4}, {7, 5, 4}, {20, 5, 4}, {2, 1, 0}, {4, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ComboManager::PictureIndex(c.times, c.count), c.index) << c.times << " of " << c.count;
    }
}

TEST_F(ComboWordTest, AComboOfTwoShowsTheFirstWordAndTwentyTheLast) {
    ComboManager& combo = Combo();
    ASSERT_EQ(combo.flowerWordImages.size(), BoardPictures::ComboWordNames().size());
    combo.ShowFlowerWord(2);
    EXPECT_TRUE(WordShows());
    EXPECT_EQ(combo.flowerWordImage->GetSprite(), combo.flowerWordImages.front());
    combo.ShowFlowerWord(20);
    EXPECT_EQ(combo.flowerWordImage->GetSprite(), combo.flowerWordImages.back());
}

TEST_F(ComboWordTest, TheWordHidesTwoSecondsAfterTheLastShow) {
    ComboManager& combo = Combo();
    combo.ShowFlowerWord(3);
    Play(1.5f);
    combo.ShowFlowerWord(4);
    Play(1.5f);
    // Three seconds after the first show but only 1.5 after the second, so the second show must
    // have restarted the two seconds. The next 0.55 s bring it to 2.05.
    EXPECT_TRUE(WordShows());
    Play(0.55f);
    EXPECT_FALSE(WordShows());
}

TEST_F(ComboWordTest, ACountOfZeroShowsNothingAndHasNoCountPicture) {
    ComboManager& combo = Combo();
    combo.ShowFlowerWord(0);
    EXPECT_FALSE(WordShows());
    EXPECT_EQ(combo.GetTimeSprite(0), nullptr);
    EXPECT_EQ(combo.GetTimeSprite(2), combo.timesImages.front());
    EXPECT_EQ(combo.GetTimeSprite(99), combo.timesImages.back());
}

TEST_F(ComboWordTest, TheWordNeverCatchesATap) {
    EXPECT_FALSE(Combo().flowerWordImage->RaycastTarget());
}

} // namespace
} // namespace lumora
