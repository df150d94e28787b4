#pragma once
// The server's random source (slot draws, token tails): SplitMix64, so that a
// seed gives the same draws on every machine and library.
#include <cstdint>

namespace lumora::desktop {

class ServerRandom {
public:
    explicit ServerRandom(const std::uint64_t seed = 0x5EED) : m_State(seed) {}
    void Seed(const std::uint64_t seed) { m_State = seed; }
    std::uint64_t Next() {
        std::uint64_t z = (m_State += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // Uniform in [0, bound) for bound > 0 (the bias is far below what a slot shows).
    std::uint64_t Below(const std::uint64_t bound) { return bound == 0 ? 0 : Next() % bound; }

private:
    std::uint64_t m_State;
};

} // namespace lumora::desktop
