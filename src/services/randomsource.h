#pragma once

#include <random>

// The dice's source of chance: uniform draws from [0, 1), reseeded from the clock
// before every die.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    virtual double Draw() = 0;
};

class ClockRandomSource final : public RandomSource
{
public:
    ClockRandomSource();
    void Reseed() override;
    double Draw() override;

private:
    std::mt19937_64 engine;
};
