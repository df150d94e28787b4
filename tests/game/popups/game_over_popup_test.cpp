// The game-over popup over the real match: the real-time countdown, the
// final state and best score, the restart that starts a new match, and the
// revive that keeps the match without the top of the pile.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/popups/core/PopFlags.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/gameover/GameOverPopUp.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

// Ends a real match through GameManager::OnGameOver and follows what the popup does to the score,
// the pause flag and the match itself. The constructor loads the match and plays 0.2 s, so the
// tests work on live managers. They reach the popup through its static instance and its parts by
// object name, so Popup(), Part() and Label() are for use only while it is open. Restart and
// revive are followed by two frames before their results are read.
class GameOverPopUpTest : public MatchSceneFixture {
protected:
    GameOverPopUpTest() {
        LoadMatch();
        Play(0.2f);
    }
    static GameOverPopUp& Popup() {
        GameOverPopUp* popup = GameOverPopUp::Instance();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    static Object& Part(const char* name) {
        Object* part = Popup().GetObject().FindDescendant(name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    static std::string Label(const char* name) { return Part(name).GetComponent<Text>()->GetText(); }
    static GameManager& Driver() { return GameManager::Instance(); }
    static FruitManager& Fruits() { return *Driver().M_FruitManager(); }
};

TEST_F(GameOverPopUpTest, CountsDownInRealTimeThenShowsTheFinalScoreAndBest) {
    GameDataManager& data = GameDataManager::Instance();
    data.highestScore.SetValue(40);
    data.score.SetValue(120);
    Driver().OnGameOver();
    Driver().OnGameOver(); // the popup is showing: one popup
    ASSERT_NE(GameOverPopUp::Instance(), nullptr);
    EXPECT_EQ(PopManager::Instance().PopNames(), std::vector<std::string>{"GameOverPopUp"});
    EXPECT_TRUE(PopFlags::Pop().Value());

    // Game time stopped (as behind an advert) does not stop the offer.
    Time::SetTimeScale(0.0f);
    // The countdown is no score: no "Score" caption over it; the offer's button plays a video.
    EXPECT_FALSE(Part("ScoreCaption").ActiveSelf());
    EXPECT_TRUE(Part("btnRestart").FindDescendant("videoIcon") != nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < 6 * 60 && Part("TimeCountText").ActiveSelf(); ++i) {
        const std::string text = Label("TimeCountText");
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        Frame();
    }
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(Popup().TimeCount(), 0);
    EXPECT_FALSE(Part("btnRestart").ActiveSelf());
    EXPECT_TRUE(Part("btnNor").ActiveSelf());
    EXPECT_FALSE(Part("m_CloseGameButton").ActiveSelf());
    EXPECT_TRUE(Part("LocalScoreText").ActiveSelf());
    EXPECT_TRUE(Part("ScoreCaption").ActiveSelf());
    EXPECT_EQ(Label("LocalScoreText"), "120");
    EXPECT_EQ(data.highestScore.Value(), 120);
    EXPECT_NE(Label("HighestScoreText").find("120"), std::string::npos);
}

TEST_F(GameOverPopUpTest, WithoutTheEconomyTheRestartEndsTheMatchAndStartsANewOne) {
    GameDataManager::Instance().OnlineEarningSwitch.SetValue(false);
    Driver().OnGameOver();
    // With the switch off the countdown is skipped: the count is 0 and btnNor is there without a
    // frame being played.
    EXPECT_EQ(Popup().TimeCount(), 0);
    EXPECT_TRUE(Part("btnNor").ActiveSelf());
    Popup().OnRestartButton();
    EXPECT_TRUE(Driver().GameOver()); // the end-of-match action ran
    Frame();                          // the reload lands at the end of the frame
    Frame();
    EXPECT_FALSE(Driver().GameOver());
    EXPECT_EQ(GameOverPopUp::Instance(), nullptr);
    EXPECT_FALSE(PopFlags::Pop().Value());
}

TEST_F(GameOverPopUpTest, ReviveKeepsTheMatchAndClearsOnlyTheTopOfThePile) {
    Object* spawn = Driver().SpawnFruitPosTrans();
    ASSERT_NE(spawn, nullptr);
    Fruit* high = Fruits().SpawnFruit(Three_3, nomal, {1.0f, -2.0f, 0.0f}, spawn, true);
    Fruit* low = Fruits().SpawnFruit(Three_3, nomal, {-1.0f, -6.0f, 0.0f}, spawn, true);
    ASSERT_NE(high, nullptr);
    ASSERT_NE(low, nullptr);
    // Taken before the revive, because a raw pointer could dangle once its fruit is destroyed.
    const Ref<Fruit> highRef(high);
    const Ref<Fruit> lowRef(low);
    // Sets both heights again as local positions: -2 is in the part the revive clears, -6 below
    // it.
    high->GetObject().SetLocalPosition({1.0f, -2.0f, 0.0f});
    low->GetObject().SetLocalPosition({-1.0f, -6.0f, 0.0f});

    Driver().OnGameOver();
    Popup().OnRevive();
    Frame();
    Frame();
    // An empty reference and an object marked destroyed both count as gone.
    EXPECT_FALSE(highRef && !highRef->IsDestroyed());
    EXPECT_TRUE(lowRef && !lowRef->IsDestroyed());
    EXPECT_FALSE(Driver().GameOver());
    EXPECT_EQ(GameOverPopUp::Instance(), nullptr);
    EXPECT_FALSE(PopFlags::Pop().Value());
}

} // namespace
} // namespace lumora::test
