#include "support/score/ShownSong.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Paths.h"
#include "content/Tracks.h"
#include "content/notation/AbcReader.h"
#include "engine/CountCurve.h"
#include "engine/Judge.h"
#include "engine/Options.h"
#include "engine/Pitch.h"
#include "engine/Preparation.h"
#include "engine/Schedulers.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "scoreview/Figures.h"
#include "scoreview/NotationTextures.h"
#include "support/TestFiles.h"

namespace sonavo {
namespace {

constexpr double voiceAmplitude = 20000;

double Phase = 0;

void SingBlock(const Intonation& centsOff) {
    const NoteRec& note = Tables.Notes[Timeline.CurrentNote];
    const double frequency = PitchFrequency(note.Pitch + centsOff(Timeline.NowMs) / 100);
    for (int sample = 0; sample < blockSamples; ++sample) {
        Phase += 2 * std::numbers::pi * frequency / sampleRate;
        Take.RecordingBuffer[Take.TakeWriteIndex++] =
            static_cast<int16_t>(note.IsRest() ? 0 : voiceAmplitude * std::sin(Phase));
    }
}

}  // namespace

void ShowSong(std::string_view melody, std::string_view chords, TessituraEnum tessitura, double speedFactor) {
    const AbcSongRec song = ReadAbcMelody(melody, tessitura);
    Song.SongTitle = song.Header.Title;
    Song.SongComposer = song.Header.Composer;
    Song.SongSource = song.Header.Source;
    Song.SongKey = song.Header.Key;
    Song.MeterNumerator = song.Header.MeterNumerator;
    Song.MeterDenominator = song.Header.MeterDenominator;
    Options.Tempo = song.Header.Tempo;
    Song.SpeedFactor = speedFactor;
    ApplyKey();
    ApplyTempo();
    BuildNoteTrack(song);
    BuildChordTrack(ReadAbcChords(chords));
    Tables.ExerciseParts[0] = {.Last = Tables.NoteCount - 1, .State = partLast};
    RewindTimeline();
    ClearTake();
}

void SingUntil(int timeMs, const Intonation& centsOff) {
    while (FrameClock.CaptureClockMs < timeMs && AdvanceTick()) {
        // The frame clock wakes for every note, so each is stamped on its millisecond.
        for (; FrameClock.CaptureClockMs < SamplesToMs(FrameClock.CapturedSampleCount + blockSamples);
             ++FrameClock.CaptureClockMs)
            PassOverSounds();
        SingBlock(centsOff);
        AnalyzeTakeBlock();
        StartAutoScroll();
    }
    ComputeCountCurve();
}

void LoadScorePictures() {
    ResourceDir = BuiltResources();
    LoadNotationTextures();
    for (int step = 0; step < figureSteps; ++step) LoadFigureStep(step);
}

}  // namespace sonavo
