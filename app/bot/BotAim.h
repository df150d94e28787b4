#pragma once
// Where the bot drops the held fruit, from the board as a player sees it:
// the box's inner walls and floor and the fruits that have fallen.
#include <vector>

#include "app/bot/BotPolicy.h"
#include "app/bot/BotRandom.h"

namespace lumora::app {

struct SeenFruit {
    int type = 0; // size value, 0..10
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
};

struct SeenBoard {
    float left = 0.0f;  // inner face of the left wall, world x
    float right = 0.0f; // inner face of the right wall
    float floor = 0.0f; // top of the floor, world y
    int heldType = 0;
    float heldRadius = 0.5f;
    std::vector<SeenFruit> fallen;
};

// Where the held fruit's centre would come to rest if it fell straight down
// at x: on the floor or on the highest fruit it meets.
[[nodiscard]] float LandingHeight(const SeenBoard& board, float x);

// The world x to drop at: the aim of the policy, plus its noise, kept inside
// the box for the held fruit's radius.
[[nodiscard]] float ChooseDropX(const SeenBoard& board, const BotPolicy& policy, BotRandom& random);

} // namespace lumora::app
