#include "engine/CountOff.h"

#include <cmath>

#include "base/Rounding.h"
#include "engine/Pitch.h"
#include "engine/Players.h"
#include "engine/Run.h"
#include "engine/Schedulers.h"
#include "engine/Timeline.h"

namespace sonavo {
namespace {

constexpr int clicksPerBeat = 4;

/// The meter's beat, where `Song.MsPerBeat` is always a quarter.
double MeterBeatMs() { return Song.MsPerBeat * 4 / Song.MeterDenominator; }

SoundEnum CountOffClick(int place) {
    const bool quarters = Options.AssistanceClick == ClickEnum::quarterbeatClicks;
    const bool spoken = Options.AssistanceClick == ClickEnum::rhythmClickVoice;
    if (place == 0) return spoken ? SpokenCountSound(Timeline.BeatInBar) : countNumClick;
    if (place == 2) return quarters || Options.AssistanceClick == ClickEnum::halfbeatClicks ? countAndClick : noSound;
    return quarters ? countQuarterClick : noSound;
}

}  // namespace

double CountOffMs(double msPerBeat) {
    // The meter's beat, where a beat of the tempo is always a quarter.
    const double meterBeatMs = msPerBeat * 4 / Song.MeterDenominator;
    return Song.Anacrusis != 0 ? Song.Anacrusis * msPerBeat / quarterNoteLength : Song.MeterNumerator * meterBeatMs;
}

void BeginCountOff() {
    RewindTimeline();
    StopMelody();
    StartCaptureNow();
    CancelSoundEvents();
    FrameClock.NextClickEventMs = 0;
    ScheduleBeatClick(0, Timeline.ClickCursor);
}

void PlayCountOffNote() {
    const auto play = [](int pitch) { PlayMelodyNote(Options.AssistanceVoice, pitch, ' ', NoteSpelledFlat(0)); };
    switch (Options.CountOff) {
        case CountOffEnum::withFirstNote: return play(Tables.CountOffNote.Pitch);
        case CountOffEnum::withRefNote: return play(Tables.ExerciseParts[0].ReferencePitch);
        case CountOffEnum::withRandomNote: return play(Tables.ExerciseParts[0].RandomPitch);
        case CountOffEnum::noCountOff:
        case CountOffEnum::countOffOn: return;
    }
}

void ScheduleBeatClick(int nowMs, int& cursor) {
    if (nowMs < FrameClock.NextClickEventMs) return;
    const int place = cursor++ % clicksPerBeat;
    if (place == 0) Timeline.BeatInBar = Timeline.BeatInBar % Song.MeterNumerator + 1;
    if (const SoundEnum click = CountOffClick(place); click != noSound) PlayEffect(click);

    // The beat after the count-off belongs to the song.
    const int nextMs = Nearest(MeterBeatMs() / clicksPerBeat * cursor);
    FrameClock.NextClickEventMs = nextMs < Nearest(CountOffMs(Song.MsPerBeat)) ? nextMs : noEventMs;
}

bool StepCountOff() {
    PassCaptureBlock();
    return FrameClock.CapturedSampleCount / blockSamples >= Nearest(CountOffMs(Song.MsPerBeat) / tickMs) - 1;
}

int MetronomeStep() { return Trunc(std::fmod(FrameClock.CaptureClockMs / Song.MsPerBeat, 1) * metronomeSteps); }

void EndCountOff() {
    StopEffect();
    StopMelody();
    HandOverAt(Nearest(CountOffMs(Song.MsPerBeat)));
    RewindTimeline();
}

}  // namespace sonavo
