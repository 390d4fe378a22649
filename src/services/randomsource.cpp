#include "services/randomsource.h"

#include <chrono>
#include <cstdint>

ClockRandomSource::ClockRandomSource()
    : engine(std::random_device{}())
{
}

void ClockRandomSource::Reseed()
{
    // The five dice of a roll are reseeded within microseconds of each other, often on the
    // same clock value: the engine's own output goes into the seed as well, so equal clock
    // readings still give independent draws.
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t carried = engine();
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                       static_cast<std::uint32_t>(carried), static_cast<std::uint32_t>(carried >> 32)};
    engine.seed(seed);
}

double ClockRandomSource::Draw()
{
    // 53 random bits scaled into [0, 1): never 1, unlike some generate_canonical builds.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}
