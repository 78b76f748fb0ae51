#pragma once
#include <cstdint>

namespace forms {

// The runtime's 24-bit linear congruential generator. Never seeded from the
// clock: every run draws the same sequence.
class RandomGenerator {
public:
    static constexpr std::uint32_t kSeed = 0x50000;

    // Next value, 0 <= r < 1.
    float Next() noexcept
    {
        state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
        return static_cast<float>(state_) / 16777216.0f;
    }
    std::uint32_t State() const noexcept { return state_; }

private:
    std::uint32_t state_ = kSeed;
};

// The process's one generator.
float Rnd() noexcept;

} // namespace forms
