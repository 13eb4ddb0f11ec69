/// The program's one source of chance.
#pragma once

#include <cstdint>

namespace sonavo {

/// Until this is called, the sequence is the same on every run.
void SeedRandom(uint32_t seed);

/// Back to the sequence of a run that never called SeedRandom.
void ResetRandom();

/// Uniform in 0..n - 1; 0 when n is not positive.
int RandomInt(int n);

}  // namespace sonavo
