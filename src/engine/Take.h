/// The take: what the microphone heard, what each tick's analysis found in it, and how it was judged.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Detector.h"

namespace sonavo {

/// A take ends with this tick, after 300 s.
constexpr int lastTakeTick = 6459;

template <typename Value>
using TickArray = std::array<Value, lastTakeTick + 4>;

/// The stop for a tick beyond the room of the tick arrays or of the recording.
constexpr int stopTakeOverrun = 5003;

enum VerdictEnum { verdictNone, verdictLow, verdictOk, verdictHigh };

/// What the microphone heard.
struct TakeRec {
    /// One silent block, then the block of each tick. Tick t is analysed in the window that starts at t * blockSamples.
    std::array<int16_t, (lastTakeTick + 2) * blockSamples> RecordingBuffer{};
    int TakeWriteIndex = 0;

    // Set when a run ends.
    int TakeTickCount = 0;  ///< The index of the take's last tick; -1 when it has none.
    int TakeSampleCount = 0;

    bool operator==(const TakeRec&) const = default;
};

inline TakeRec Take;

/// What each tick's analysis found in the take, and how it was judged.
struct AnalysisRec {
    /// The newest tick's window as the oscilloscope shows it.
    std::array<int16_t, windowSamples> SmoothedWindow{};
    PitchEventMarksArray PitchEventMarks{};

    /// The sum of the absolute samples of the newest tick's window.
    double WindowLevelSum = 0;

    /// The `Period` of the window analysed last, which the next one prefers: the detector's continuity from window to
    /// window of the take.
    double PreviousPeriod = 0;

    TickArray<double> TickFrequency{};  ///< Hz, or a `PitchStatusEnum`.
    TickArray<float> TickStaffPos{};
    TickArray<int> TickTimeMs{};  ///< The end of the tick's block.
    TickArray<int> TickPeak{};
    TickArray<int> TickPeakPos{};    ///< From the start of the tick's block; negative in the block before.
    TickArray<int> TickSpacingMs{};  ///< `SpacingMs` of the note that was current.
    TickArray<bool> TickSkipped{};   ///< Skip was pressed after this tick.
    TickArray<VerdictEnum> TickPitchVerdict{};
    TickArray<VerdictEnum> TickLoudnessVerdict{};

    // A note's onset is analysed in a window of its own, centred on it.
    TickArray<int> NoteOnsetByTick{};  ///< When a note started within this tick's block, in ms; else 0.
    TickArray<double> OnsetFrequency{};
    TickArray<float> OnsetStaffPos{};
    TickArray<VerdictEnum> OnsetPitchVerdict{};

    // The verdicts under the replay's options.
    TickArray<VerdictEnum> ReplayPitchVerdict{};
    TickArray<VerdictEnum> ReplayOnsetPitchVerdict{};

    bool operator==(const AnalysisRec&) const = default;
};

inline AnalysisRec Analysis;

/// The four totals.
struct TotalsRec {
    int PitchHitCount = 0;
    int OnBeatScore = 0;
    int NoteOkCount = 0;
    int LoudnessCount = 0;

    bool operator==(const TotalsRec&) const = default;
};

inline TotalsRec Totals;

/// Back to the state before the first take: no samples at all, no ticks, no totals. Cheap enough for every start.
void ResetTake();

/// Empties the take: no samples but the silent block, no ticks, no totals, no window.
void ClearTake();

void ResetTotals();

/// Waits for the next block and appends it to the take.
void CaptureTakeBlock();

/// Waits for the next block and only counts it in `FrameClock.CapturedSampleCount`: the microphone as a mere clock.
void PassCaptureBlock();

/// A demonstration is `deaf`: its ticks are timed and judged like any other, but hold silence.
enum class HearingEnum { listening, deaf };

/// Counts the newest block in `FrameClock.CapturedSampleCount`, fills the arrays at `Timeline.TickIndex` and judges the
/// tick.
void AnalyzeTakeBlock(HearingEnum hearing = HearingEnum::listening);

/// Brings `Analysis.SmoothedWindow` and `PitchEventMarks` back to what they were in that tick, and changes nothing
/// else.
void ShowTakeWindow(int tick);

}  // namespace sonavo
