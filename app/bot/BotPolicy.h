#pragma once
// How the bot player plays: where it drops, how fast, and the odds of each
// choice a player makes at a popup or an advert. Read from a JSON object;
// keys left out keep their defaults, an unknown key or a value out of range
// is an error (a misspelt key must not quietly play another policy).
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace lumora::app {

enum class BotAim {
    SameKindElseLowest, // over the top fruit of the held fruit's size when one shows, else over the lowest point
    Lowest,             // always over the lowest point
    Random,             // anywhere along the box
};

struct BotPolicy {
    BotAim aim = BotAim::SameKindElseLowest;
    double aimNoise = 0.3;      // standard deviation of the aim, world units
    double dropEvery = 1.2;     // seconds between drops
    double dropJitter = 0.4;    // up to this much more, uniformly
    double reaction = 1.5;      // seconds before acting on a popup or a shown close button
    double reactionJitter = 1.0;
    double acceptOffer = 0.6;   // odds of taking a reward offer (watching its video)
    double watchToEnd = 0.85;   // odds of watching a rewarded video to its end rather than closing it early
    double revive = 0.5;        // odds of reviving at game over
    double tapFullChest = 0.5;  // odds of tapping the full chest when it is seen
    bool playAgain = true;      // start a new match after a game over
    std::uint64_t seed = 0;     // mixed with the run's --seed

    // An error text when the object does not describe a policy.
    [[nodiscard]] static std::optional<BotPolicy> FromJson(const nlohmann::json& value, std::string& error);
    [[nodiscard]] static std::optional<BotPolicy> Load(const std::string& path, std::string& error);
};

} // namespace lumora::app
