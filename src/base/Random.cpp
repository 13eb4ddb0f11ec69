#include "base/Random.h"

#include <random>

namespace sonavo {
namespace {

std::mt19937 Generator;

}  // namespace

void SeedRandom(uint32_t seed) { Generator.seed(seed); }

void ResetRandom() { Generator = {}; }

int RandomInt(int n) { return n > 0 ? std::uniform_int_distribution(0, n - 1)(Generator) : 0; }

}  // namespace sonavo
