#pragma once
// The game's source of chance: edge choices and the scatter of fresh pieces draw from it. It is
// passed in rather than global so that a seed reproduces a puzzle exactly (tests, the companion).

#include <cstdint>
#include <random>

class klRandom
{
public:
    explicit klRandom(std::uint32_t seed = 5489u) : m_engine(seed) {}

    void Seed(std::uint32_t seed) { m_engine.seed(seed); }

    /// A number from 0 to count - 1; 0 when count is not positive.
    int Below(int count)
    {
        if (count <= 0)
            return 0;
        return int(m_engine() % std::uint32_t(count));
    }

private:
    std::mt19937 m_engine;
};
