/*
 * Checks that ScoreManager keeps the stored score in GameDataManager in step with its own. The
 * fixture subscribes to the stored value before each test and records what it announces, standing
 * where the HUD would. Scores go in through SetScore, and the tests compare the manager, the store
 * and the recorded events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/GameDataMgr.h"
#include "game/base/PersistentSingleton.h"
#include "game/fruit/board/ScoreManager.h"
#include "tests/game/fruit_board/BoardFeedbackFixture.h"

namespace lumora {
namespace {

class ScoreTest : public test::BoardFeedbackFixture {
protected:
    ScoreTest() {
        m_Token =
            GameDataManager::Instance().score.OnValueChanged.Subscribe([this](const int v) { m_Heard.push_back(v); });
    }
    ~ScoreTest() override {
        // The handler captures this fixture, so it must be removed before m_Heard goes away.
        // Existing() may return null, in which case there is nothing to unsubscribe from.
        if (GameDataManager* data = PersistentSingleton<GameDataManager>::Existing()) {
            data->score.OnValueChanged.Unsubscribe(m_Token);
        }
    }
    ScoreManager m_Score;
    std::vector<int> m_Heard;
    Event<int>::Token m_Token = 0;
};

TEST_F(ScoreTest, AddingToTheScoreWritesTheStoredScoreThatTheHudHears) {
    m_Score.Init(nullptr, nullptr, {});
    m_Score.SetScore(m_Score.Score() + 3);
    m_Score.SetScore(m_Score.Score() + 10);
    EXPECT_EQ(m_Score.Score(), 13);
    EXPECT_EQ(GameDataManager::Instance().score.Value(), 13);
    EXPECT_EQ(m_Heard, (std::vector<int>{3, 13}));
}

TEST_F(ScoreTest, WritingTheSameScoreAgainWritesNothingAndRaisesNoEvent) {
    m_Score.Init(nullptr, nullptr, {});
    m_Score.SetScore(5);
    // Drops the event of the first write, so anything heard afterwards comes from the repeated 5.
    m_Heard.clear();
    m_Score.SetScore(5);
    EXPECT_TRUE(m_Heard.empty());
}

TEST_F(ScoreTest, ANewMatchStartsAtZeroAndSoDoesTheStoredScoreTheHudShows) {
    m_Score.Init(nullptr, nullptr, {});
    m_Score.SetScore(42);
    m_Score.Destroy();
    EXPECT_EQ(m_Score.Score(), 0);

    ScoreManager next;
    next.Init(nullptr, nullptr, {});
    EXPECT_EQ(next.Score(), 0);
    EXPECT_EQ(GameDataManager::Instance().score.Value(), 0);
    next.SetScore(next.Score() + 1);
    EXPECT_EQ(GameDataManager::Instance().score.Value(), 1);
}

} // namespace
} // namespace lumora
