#include "app/bot/BotAim.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora::app {
namespace {

// The places along the box the bot weighs; fine enough for fruits of radius 0.5 and up.
constexpr int kSamples = 64;

float LandingOn(const SeenFruit& fruit, const float heldRadius, const float x) {
    const float reach = fruit.radius + heldRadius;
    const float dx = x - fruit.x;
    if (std::fabs(dx) >= reach) return -std::numeric_limits<float>::infinity();
    return fruit.y + std::sqrt(reach * reach - dx * dx);
}

float Clamp(const SeenBoard& board, const float x) {
    const float low = board.left + board.heldRadius;
    const float high = board.right - board.heldRadius;
    return low <= high ? std::clamp(x, low, high) : 0.5f * (board.left + board.right);
}

float LowestX(const SeenBoard& board) {
    const float low = board.left + board.heldRadius;
    const float high = board.right - board.heldRadius;
    const float middle = 0.5f * (board.left + board.right);
    float bestX = middle;
    float bestHeight = std::numeric_limits<float>::infinity();
    for (int i = 0; i <= kSamples; ++i) {
        const float x = low + (high - low) * static_cast<float>(i) / kSamples;
        const float height = LandingHeight(board, x);
        // Of equal heights the one nearer the middle: a flat floor gets central drops.
        const bool better = height < bestHeight - 1e-4f ||
                            (std::fabs(height - bestHeight) <= 1e-4f && std::fabs(x - middle) < std::fabs(bestX - middle));
        if (better) {
            bestX = x;
            bestHeight = height;
        }
    }
    return bestX;
}

// The highest fruit of the held size that nothing covers: a fruit dropped
// straight over it lands on it.
const SeenFruit* TopSameKind(const SeenBoard& board) {
    const SeenFruit* best = nullptr;
    for (const SeenFruit& fruit : board.fallen) {
        if (fruit.type != board.heldType) continue;
        const float onIt = LandingOn(fruit, board.heldRadius, fruit.x);
        if (LandingHeight(board, fruit.x) > onIt + 1e-3f) continue; // another fruit lies above it
        if (best == nullptr || fruit.y > best->y) best = &fruit;
    }
    return best;
}

} // namespace

float LandingHeight(const SeenBoard& board, const float x) {
    float height = board.floor + board.heldRadius;
    for (const SeenFruit& fruit : board.fallen) height = std::max(height, LandingOn(fruit, board.heldRadius, x));
    return height;
}

float ChooseDropX(const SeenBoard& board, const BotPolicy& policy, BotRandom& random) {
    float x = 0.5f * (board.left + board.right);
    switch (policy.aim) {
    case BotAim::SameKindElseLowest:
        if (const SeenFruit* same = TopSameKind(board)) x = same->x;
        else x = LowestX(board);
        break;
    case BotAim::Lowest: x = LowestX(board); break;
    case BotAim::Random:
        x = board.left + static_cast<float>(random.Uniform()) * (board.right - board.left);
        break;
    }
    return Clamp(board, x + static_cast<float>(random.Normal(policy.aimNoise)));
}

} // namespace lumora::app
