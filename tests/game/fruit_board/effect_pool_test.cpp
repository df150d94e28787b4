/*
 * Checks that the board's effects look right, move and end on time, and that their objects are
 * reused. ShowEffect activates an effect in the scene; when its time is up the object is
 * deactivated and joins the idle queue of its type, where the next show of that type finds it. The
 * tests follow this cycle through CreatedCount, IdleCount and the scene's roots. Init has to load
 * the templates before anything can be shown, and Destroy drops them together with the idle
 * effects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/fruit/board/ComboEffect.h"
#include "game/fruit/board/ComboManager.h"
#include "game/fruit/board/Effect.h"
#include "game/fruit/board/EffectManager.h"
#include "game/fruit/board/WorldText.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/game/fruit_board/BoardFeedbackFixture.h"

namespace lumora {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

class EffectPoolTest : public test::BoardFeedbackFixture {
protected:
    // The base fixture is built first, so the scene is current and the components are registered
    // by the time the templates load. In the destructor the order turns round: Destroy runs while
    // the scene still has its objects.
    EffectPoolTest() { m_Effects.Init(nullptr, nullptr, {}); }
    ~EffectPoolTest() override { m_Effects.Destroy(); }

    // The effect object of `type` that was shown last (the newest active one).
    Effect* Shown(const EffectManager::EffectType type) {
        Effect* last = nullptr;
        for (const auto& root : m_Scene.Roots()) {
            Effect* effect = root->GetComponent<Effect>();
            // Inactive roots are finished effects waiting for reuse, so they are passed over;
            // among the active ones the last in root order wins.
            if (effect != nullptr && effect->effectType == type && root->ActiveSelf()) last = effect;
        }
        return last;
    }
    // One merge shows two effects of the same size, so the Compound and Circle pools grow in step.
    void Merge(const Vec3 at, const FruitSeriesType size) {
        m_Effects.ShowEffect(kWhite, at, {}, EffectManager::Compound, 0, size);
        m_Effects.ShowEffect(kWhite, at, {}, EffectManager::Circle, 0, size);
    }

    EffectManager m_Effects;
};

TEST_F(EffectPoolTest, EveryTypeHasItsTemplateUnderTheEffectPathAndTheTypeName) {
    ASSERT_EQ(m_Effects.m_EffectTemplateList.size(), 6u);
    // The enum value doubles as the index into the template list, so the order of the types and
    // that of the list must agree.
    for (int type = EffectManager::OldCompound; type <= EffectManager::Foot; ++type) {
        const auto t = static_cast<EffectManager::EffectType>(type);
        EXPECT_EQ(m_Effects.m_EffectTemplateList[static_cast<std::size_t>(type)], "Prefabs/Effect" +
                                                                                    EffectManager::EffectTypeName(t));
    }
}

TEST_F(EffectPoolTest, ManyMergesOverTenMinutesKeepTheNumberOfEffectObjectsFlat) {
    // Three merges every half second for ten minutes: a merge effect lives
    // 2 s, so at most five rounds of three are on screen at once.
    std::size_t afterOneMinute = 0;
    // 1200 rounds of 0.5 s are the 600 s of play.
    for (int round = 0; round < 1200; ++round) {
        for (int i = 0; i < 3; ++i) {
            // The remainder keeps the size below Eleven_11 and changes it from round to round, so
            // objects are reused across sizes.
            Merge({static_cast<float>(i) - 1.0f, -1.0f, 0.0f}, static_cast<FruitSeriesType>((round + i) % Eleven_11));
        }
        Play(0.5f);
        // Read after 121 rounds, or 60.5 s, when the pool has long reached its full size. Any
        // growth after that would show as a difference from the final count.
        if (round == 120) afterOneMinute = m_Effects.CreatedCount(EffectManager::Compound);
    }
    const std::size_t compounds = m_Effects.CreatedCount(EffectManager::Compound);
    // Four rounds fit into 2 s, and a fifth counts if the oldest has not ended when the new one is
    // shown: 5 times 3 is 15.
    EXPECT_LE(compounds, 15u);
    EXPECT_EQ(compounds, afterOneMinute);
    EXPECT_EQ(m_Effects.CreatedCount(EffectManager::Circle), compounds);
    // Idle effects remain in the scene as inactive roots, so the total covers both pools and shows
    // that nothing else was left behind.
    EXPECT_EQ(m_Scene.Roots().size(), 2 * compounds);
}

TEST_F(EffectPoolTest, TwoMergesWithinTwoSecondsMakeTwoObjectsThatTheNextTwoReuseOldestFirst) {
    Merge({-1.0f, 0.0f, 0.0f}, Two_2);
    Play(0.5f);
    Merge({1.0f, 0.0f, 0.0f}, Two_2);
    ASSERT_EQ(m_Effects.CreatedCount(EffectManager::Compound), 2u);
    // The second merge is now 2.1 s old and the first 2.6 s, so both have passed their 2 s and are
    // idle.
    Play(2.1f);
    ASSERT_EQ(m_Effects.IdleCount(EffectManager::Compound), 2u);
    // The queue is first in, first out: the effect that ended first stands at the front and is
    // taken first.
    const Effect* first = m_Effects.m_IdleEffectQueueDic[EffectManager::Compound].front().Get();
    const Effect* second = m_Effects.m_IdleEffectQueueDic[EffectManager::Compound].back().Get();
    EXPECT_FALSE(first->GetObject().ActiveSelf());

    Merge({0.0f, 2.0f, 0.0f}, Three_3);
    EXPECT_EQ(Shown(EffectManager::Compound), first);
    EXPECT_EQ(first->GetObject().Position(), (Vec3{0.0f, 2.0f, 0.0f}));
    Merge({0.0f, 3.0f, 0.0f}, Three_3);
    EXPECT_EQ(Shown(EffectManager::Compound), second);
    EXPECT_EQ(m_Effects.CreatedCount(EffectManager::Compound), 2u);
}

TEST_F(EffectPoolTest, TheMergeBurstTakesTheColourAndScaleOfTheNewSizeAndAReusedOneForgetsThem) {
    Merge({}, Two_2);
    Effect* burst = Shown(EffectManager::Compound);
    ASSERT_NE(burst, nullptr);
    const ParticleEmitter* particles = burst->GetComponent<ParticleEmitter>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->StartColor(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(burst->GetObject().LocalScale().x, 1.2f);
    EXPECT_GT(particles->ParticleCount(), 0u);

    Play(2.1f);
    Merge({}, One_1);
    // The checks after this one mean something only if it is the same object, since a new one
    // would have no earlier colour or scale to forget.
    ASSERT_EQ(Shown(EffectManager::Compound), burst);
    EXPECT_EQ(particles->StartColor(), (Color{0.6f, 0.25f, 0.4f, 1.0f}));
    // One_1 has a colour of its own but no scale, so the 1.2 left from Two_2 must have gone back
    // to 1.
    EXPECT_FLOAT_EQ(burst->GetObject().LocalScale().x, 1.0f);

    Play(2.1f);
    Merge({}, Eleven_11);
    EXPECT_EQ(particles->StartColor(), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(EffectPoolTest, MergeLookTable) {
    struct Row {
        FruitSeriesType size;
        bool hasColor;
        Color color;
        bool hasScale;
        float scale;
    };
    // The two flags say whether a colour or a scale is set for that size. Where a flag is false
    // the value beside it is only a filler and is not compared.
    const Row rows[] = {
        {One_1, true, {0.6f, 0.25f, 0.4f, 1.0f}, false, 0.0f}, {Five_5, true, {0.87f, 0.25f, 0.45f, 1.0f}, true, 2.2f},
        {Ten_10, true, {1.0f, 0.95f, 0.0f, 1.0f}, true, 3.5f}, {Eleven_11, false, {}, false, 0.0f},
        {SUM_COUNT, false, {}, false, 0.0f},
    };
    for (const Row& row : rows) {
        const Effect::MergeLook look = Effect::MergeLookOf(row.size);
        EXPECT_EQ(look.hasColor, row.hasColor) << FruitSeriesTypeName(row.size);
        EXPECT_EQ(look.hasScale, row.hasScale) << FruitSeriesTypeName(row.size);
        if (row.hasColor) {
            EXPECT_EQ(look.color, row.color) << FruitSeriesTypeName(row.size);
        }
        if (row.hasScale) {
            EXPECT_FLOAT_EQ(look.scale, row.scale) << FruitSeriesTypeName(row.size);
        }
    }
}

TEST_F(EffectPoolTest, AScoreMarkOfThreeReadsPlusThreeAndRisesOneUnitInTwoSeconds) {
    m_Effects.ShowEffect(kWhite, {1.0f, 2.0f, 0.0f}, {}, EffectManager::Score, 3, SUM_COUNT);
    Effect* mark = Shown(EffectManager::Score);
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(mark->GetComponent<WorldText>(), nullptr);
    EXPECT_EQ(mark->GetComponent<WorldText>()->GetText(), "+3");
    Play(1.0f);
    // One unit in 2 s is half a unit after the first second, from 2.0 to 2.5. A frame moves the
    // mark by about 0.008, so the tolerance forgives roughly three frames.
    EXPECT_NEAR(mark->GetObject().Position().y, 2.5f, 0.03f);
    // 60 and 59 frames make 119, one short of 2 s, so the mark is almost at the top but still
    // active. The 3 frames that follow take it past its end.
    Play(0.99f);
    EXPECT_NEAR(mark->GetObject().Position().y, 3.0f, 0.03f);
    EXPECT_TRUE(mark->GetObject().ActiveSelf());
    Play(0.05f);
    EXPECT_FALSE(mark->GetObject().ActiveSelf());
    EXPECT_EQ(m_Effects.IdleCount(EffectManager::Score), 1u);
}

TEST_F(EffectPoolTest, TheFlyingMarkReachesItsTargetInSevenTenthsOfASecond) {
    const Vec3 target{3.0f, 6.0f, 0.0f};
    m_Effects.ShowEffect(kWhite, {-1.0f, -2.0f, 0.0f}, target, EffectManager::Foot, 0, SUM_COUNT);
    Effect* mark = Shown(EffectManager::Foot);
    ASSERT_NE(mark, nullptr);
    Play(0.35f);
    // After 21 of the 42 frames the mark is halfway, and the middle between -1 and 3 is 1.
    EXPECT_NEAR(mark->GetObject().Position().x, 1.0f, 0.1f);
    Play(0.36f);
    EXPECT_FALSE(mark->GetObject().ActiveSelf());
    // The object keeps its last position after it is switched off, so this shows that the flight
    // ended on the target and not one step short of it.
    EXPECT_NEAR(mark->GetObject().Position().x, target.x, 1e-4f);
    EXPECT_NEAR(mark->GetObject().Position().y, target.y, 1e-4f);
    // Its trail left particles along the way.
    EXPECT_EQ(m_Effects.IdleCount(EffectManager::Foot), 1u);
}

TEST_F(EffectPoolTest, TheComboEffectShowsTheCountPictureAndEndsAfterOneSecond) {
    m_Effects.ShowEffect(kWhite, {}, {}, EffectManager::Combo, 3, SUM_COUNT);
    // Shown finds the component through its base type Effect; the cast checks that the combo
    // template really carries the derived one.
    auto* combo = dynamic_cast<ComboEffect*>(Shown(EffectManager::Combo));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->timeImage);
    EXPECT_EQ(combo->timeImage->GetSprite(), ComboManager::Instance().GetTimeSprite(3));
    // Two null sprites would also compare equal above, so the picture has to be checked for
    // existence separately.
    EXPECT_NE(combo->timeImage->GetSprite(), nullptr);
    Play(0.95f);
    EXPECT_TRUE(combo->GetObject().ActiveSelf());
    Play(0.1f);
    EXPECT_FALSE(combo->GetObject().ActiveSelf());
}

TEST_F(EffectPoolTest, TheOldMergeGlowFadesInAndOutAndIsThenRecycled) {
    m_Effects.ShowEffect(kWhite, {}, {}, EffectManager::OldCompound, 0, SUM_COUNT);
    Effect* glow = Shown(EffectManager::OldCompound);
    ASSERT_NE(glow, nullptr);
    const SpriteRenderer* sprite = glow->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    float highest = 0.0f;
    // The limit of 600 frames, or 10 s, ends the loop even if the glow never switches itself off.
    for (int i = 0; i < 600 && glow->GetObject().ActiveSelf(); ++i) {
        Frame();
        highest = std::max(highest, sprite->GetColor().a);
    }
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_FALSE(glow->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f);
    EXPECT_EQ(m_Effects.IdleCount(EffectManager::OldCompound), 1u);
}

TEST_F(EffectPoolTest, AMissingTemplateIsReportedAndItsTypeShowsNothing) {
    const std::string root = Resources::Root();
    Resources::SetRoot("/nonexistent-lumora-resources");
    testing::LogCapture log;
    // A separate manager is used, so the one in the fixture keeps the templates it loaded from the
    // real root.
    EffectManager effects;
    effects.Init(nullptr, nullptr, {});
    Resources::SetRoot(root);
    std::size_t reported = 0;
    for (const auto& line : log.Errors()) {
        if (line.find("m_EffectTemplateList") != std::string::npos && line.find("==null") != std::string::npos) {
            ++reported;
        }
    }
    // One error for each of the six effect types.
    EXPECT_EQ(reported, 6u);
    const std::size_t roots = m_Scene.Roots().size();
    effects.ShowEffect(kWhite, {}, {}, EffectManager::Compound, 0, One_1);
    EXPECT_EQ(m_Scene.Roots().size(), roots);
    effects.Destroy();
}

TEST_F(EffectPoolTest, TearDownDestroysIdleEffectsAndEffectsStillPlayingEndQuietly) {
    Merge({}, Two_2);
    Play(2.1f);
    m_Effects.ShowEffect(kWhite, {}, {}, EffectManager::Score, 1, SUM_COUNT);
    Effect* playing = Shown(EffectManager::Score);
    // At this point the merge effects are idle and the score mark is still running, so both kinds
    // meet the teardown.
    m_Effects.Destroy();
    Frame();
    EXPECT_EQ(m_Effects.IdleCount(EffectManager::Compound), 0u);
    EXPECT_EQ(m_Effects.m_EffectTemplateList.size(), 0u);
    Play(2.1f);
    ASSERT_NE(playing, nullptr);
    // The mark still runs to its end and switches itself off, but it must not enter the idle queue
    // of a manager that has been torn down.
    EXPECT_FALSE(playing->GetObject().ActiveSelf());
    EXPECT_EQ(m_Effects.IdleCount(EffectManager::Score), 0u);
    // The fixture's destructor calls Destroy once more, so the manager is set up again for it.
    m_Effects.Init(nullptr, nullptr, {});
}

} // namespace
} // namespace lumora
