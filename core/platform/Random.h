#pragma once

#include <cstdint>
#include <random>

namespace tavimo {

// The program's pseudo-random source. Reseed() is called where the program seeds from the
// current time; a source made with a fixed seed restarts its sequence there instead, so runs
// with a given seed repeat exactly.
class Random {
  public:
    virtual ~Random() = default;
    virtual void Reseed() = 0;
    // A non-negative pseudo-random integer below 2^31.
    virtual std::int32_t Next() = 0;
};

// Mersenne-twister source. Without a fixed seed Reseed() draws a fresh seed from the system.
class StdRandom final : public Random {
  public:
    StdRandom() { Reseed(); }
    explicit StdRandom(std::uint32_t seed) : m_fixed(true), m_seed(seed) { Reseed(); }

    void Reseed() override {
        if (!m_fixed) {
            m_seed = std::random_device{}();
        }
        m_engine.seed(m_seed);
    }
    std::int32_t Next() override { return static_cast<std::int32_t>(m_engine() >> 1); }

  private:
    bool m_fixed = false;
    std::uint32_t m_seed = 0;
    std::mt19937 m_engine;
};

}  // namespace tavimo
