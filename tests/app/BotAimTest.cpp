// Where the bot drops: over the top fruit of the held size when nothing
// covers it, else over the lowest point of the pile, always inside the box.
#include <gtest/gtest.h>

#include "app/bot/BotAim.h"

namespace lumora::app {
namespace {

BotPolicy Exact(const BotAim aim) {
    BotPolicy policy;
    policy.aim = aim;
    policy.aimNoise = 0.0;
    return policy;
}

// A box from -5 to 5 over a floor at 0, holding a fruit of size 1 (radius 0.5).
SeenBoard Box(std::vector<SeenFruit> fallen) {
    SeenBoard board;
    board.left = -5.0f;
    board.right = 5.0f;
    board.floor = 0.0f;
    board.heldType = 1;
    board.heldRadius = 0.5f;
    board.fallen = std::move(fallen);
    return board;
}

TEST(BotAimTest, TheLandingHeightIsTheFloorOrTheHighestFruitMet) {
    const SeenBoard board = Box({{3, 0.0f, 1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(LandingHeight(board, 4.0f), 0.5f) << "clear of the fruit: on the floor";
    EXPECT_FLOAT_EQ(LandingHeight(board, 0.0f), 2.5f) << "straight over it: on its top";
}

TEST(BotAimTest, AimsOverTheTopUncoveredFruitOfTheHeldSizeElseTheLowestPoint) {
    BotRandom random(1);
    const struct {
        const char* what;
        std::vector<SeenFruit> fallen;
        float expected;
    } cases[] = {
        {"an empty floor: the middle", {}, 0.0f},
        {"a fruit of the held size", {{1, 2.0f, 0.5f, 0.5f}, {4, -2.0f, 1.2f, 1.2f}}, 2.0f},
        {"the higher of two of the held size", {{1, -3.0f, 0.5f, 0.5f}, {1, 3.0f, 2.0f, 0.5f}, {5, 3.0f, 0.75f, 0.75f}},
         3.0f},
        // The size-1 fruit at -3 lies under a big one: a drop there lands on the
        // big one, so the floor's lowest point nearest the middle is taken.
        {"a covered one is not aimed at", {{1, -3.0f, 0.5f, 0.5f}, {6, -3.0f, 2.0f, 1.5f}}, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ChooseDropX(Box(c.fallen), Exact(BotAim::SameKindElseLowest), random), c.expected, 0.2f) << c.what;
    }
}

TEST(BotAimTest, TheLowestPointAvoidsThePile) {
    BotRandom random(1);
    const SeenBoard board = Box({{6, -3.0f, 1.5f, 1.5f}, {6, 0.0f, 1.5f, 1.5f}});
    EXPECT_GT(ChooseDropX(board, Exact(BotAim::Lowest), random), 1.9f);
}

TEST(BotAimTest, NoisyAimsStayInsideTheBoxAndRepeatForTheSameSeed) {
    BotPolicy noisy = Exact(BotAim::Random);
    noisy.aimNoise = 8.0;
    BotRandom first(7), second(7);
    for (int i = 0; i < 200; ++i) {
        const float x = ChooseDropX(Box({}), noisy, first);
        ASSERT_GE(x, -4.5f);
        ASSERT_LE(x, 4.5f);
        ASSERT_FLOAT_EQ(x, ChooseDropX(Box({}), noisy, second)) << "draw " << i;
    }
}

} // namespace
} // namespace lumora::app
