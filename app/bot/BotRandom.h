#pragma once
// The bot's own random source: the same draws for the same seed on every
// machine and library (the standard distributions may differ between
// libraries), and apart from the game's, so the bot's choices never shift
// the game's own draws.
#include <cmath>
#include <cstdint>
#include <random>

namespace lumora::app {

class BotRandom {
public:
    explicit BotRandom(std::uint64_t seed) : m_Engine(seed) {}

    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(m_Engine() >> 11) * 0x1.0p-53; }
    bool Chance(double odds) { return Uniform() < odds; }
    // Normal with mean 0 (Box-Muller).
    double Normal(double deviation) {
        if (deviation <= 0.0) return 0.0;
        const double u = 1.0 - Uniform(); // (0, 1]: the logarithm stays finite
        const double v = Uniform();
        return deviation * std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }

private:
    std::mt19937_64 m_Engine;
};

} // namespace lumora::app
