// Soak of random matches through the real input, board and merge handler:
// whatever the pile does (and however long it sleeps), two equal fruits that
// touch never stay unmerged. A pair may wait for the merge queue and for the
// settle and reset times of a merge request, never longer.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>

#include "engine/core/Services.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/GameManager.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSeconds = 300;
// Settle wait, one reset of a request that led to no merge, the queue's pacing and a margin.
constexpr float kLongestWaitSeconds = GameConfig::RESET_COMPOUND_TIME + 2.0f;

class MergeSoakTest : public MatchSceneFixture, public ::testing::WithParamInterface<std::uint64_t> {};

bool OnBoard(const Fruit* f) {
    return f != nullptr && !f->IsDestroyed() && !f->GetObject().IsDestroyed() && f->GetObject().ActiveInHierarchy() &&
           f->Collider() != nullptr && f->Collider()->Enabled() && f->FruitType() != Eleven_11;
}

TEST_P(MergeSoakTest, equal_fruits_in_contact_always_merge) {
    const std::uint64_t seed = GetParam();
    Random::Seed(seed);
    std::mt19937 aim(static_cast<std::mt19937::result_type>(seed));
    // Across the box, below the HUD and above the pile.
    std::uniform_real_distribution<float> across(260.0f, 820.0f);
    LoadMatch();
    Frame();

    std::map<std::pair<const Fruit*, const Fruit*>, int> touchingSince; // frame the pair began touching
    int longest = 0;
    int merges = 0;
    const FruitManager& fruits = *GameManager::Instance().M_FruitManager();
    for (int frame = 1; frame <= kSeconds * kFramesPerSecond && !GameManager::Instance().GameOver(); ++frame) {
        // A tap about every second, each somewhere else.
        const int phase = frame % kFramesPerSecond;
        if (phase == 0) {
            const float x = across(aim);
            Input::FeedPress(x, 700.0f);
        } else if (phase == 2) {
            Input::FeedRelease(640.0f, 700.0f);
        }
        const std::size_t before = fruits.M_FruitList().size();
        Frame();
        if (fruits.M_FruitList().size() < before) ++merges;

        std::map<std::pair<const Fruit*, const Fruit*>, int> now;
        const auto& list = fruits.M_FruitList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Fruit* a = list[i].Get();
            if (!OnBoard(a)) continue;
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const Fruit* b = list[j].Get();
                if (!OnBoard(b) || a->FruitType() != b->FruitType()) continue;
                if (!a->Collider()->IsTouching(*b->Collider())) continue;
                const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
                const auto seen = touchingSince.find(key);
                const int since = seen != touchingSince.end() ? seen->second : frame;
                now[key] = since;
                longest = std::max(longest, frame - since);
                ASSERT_LE(static_cast<float>(frame - since) / kFramesPerSecond, kLongestWaitSeconds)
                    << "seed " << seed << ": two " << FruitSeriesTypeName(a->FruitType()) << " touching since frame "
                    << since << ", still unmerged at frame " << frame;
            }
        }
        touchingSince = std::move(now);
    }
    EXPECT_GT(merges, 20) << "seed " << seed << ": the soak must actually merge";
    RecordProperty("longest_wait_frames", longest);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MergeSoakTest, ::testing::Values(1u, 7u, 42u, 2024u));

} // namespace
} // namespace lumora::test
