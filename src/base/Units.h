/// The audio format and the tick that the whole program counts in.
#pragma once

namespace sonavo {

constexpr int sampleRate = 44100;
/// One tick is one block from the microphone.
constexpr int blockSamples = 2048;
constexpr double tickMs = 1000.0 * blockSamples / sampleRate;

constexpr double SamplesToMs(double samples) { return samples / sampleRate * 1000; }
constexpr double MsToSamples(double milliseconds) { return milliseconds / 1000 * sampleRate; }

}  // namespace sonavo
