#include "make-lessons/Samples.h"

#include <stdexcept>

#include "audio/Instruments.h"
#include "audio/Parallel.h"
#include "audio/Singing.h"
#include "audio/SoundFile.h"
#include "base/Paths.h"
#include "base/Random.h"
#include "content/LessonSong.h"
#include "content/StandardOptions.h"
#include "engine/Names.h"
#include "engine/Schedulers.h"
#include "frame/Globals.h"
#include "frame/SoundFileNames.h"
#include "synth/Synth.h"

namespace sonavo::tools {
namespace {

/// Little in a sample lies above 10 kHz, and at this rate it is encoded and decoded in half the time.
constexpr int fileRate = sampleRate / 2;

// Against the tune. The guitar and the band stay well under it, or a strum would cover the note it falls on.
constexpr double guitarGain = 0.25;
constexpr double bandGain = 0.25;
constexpr double clickGain = 0.8;
constexpr double countWithoutNoteGain = 0.35;

/// Between two notes, so that a repeated pitch is heard twice.
constexpr double breathSeconds = 0.03;
constexpr double longestStrumSeconds = 4.5;
constexpr double lastStrumSeconds = 2.5;
constexpr double tailSeconds = 1.5;

struct SoundEventRec {
    SoundEnum Sound;
    double Start;
    double Gain = 1;
};

/// A lesson as the program has arranged it, taken out of the engine's tables. Times are in seconds.
struct PerformanceRec {
    int Lesson;
    VoiceEnum Voice;
    double Length;
    std::vector<SungNoteRec> Tune;
    std::vector<SoundEventRec> Strums;
    std::vector<SoundEventRec> Counts;
    Signal Band;
};

double SecondsOf(int milliseconds) { return milliseconds / 1000.0; }

std::vector<SungNoteRec> LoadedTune() {
    std::vector<SungNoteRec> tune;
    for (const NoteRec& note : std::span(Tables.Notes).first(Tables.NoteCount)) {
        if (note.IsRest()) continue;
        if (note.ContinuesTie()) {
            tune.back().Length += SecondsOf(note.LengthMs);
        } else {
            const bool slurred = note.SlurMark == markFirst && note.TieMark == markNone;
            tune.push_back({FixedSolfegeName(note.RawStaffPos < note.StaffPos, note.Pitch), note.Pitch,
                            SecondsOf(note.StartMs), SecondsOf(note.LengthMs) - (slurred ? 0 : breathSeconds)});
        }
    }
    return tune;
}

std::vector<SoundEventRec> LoadedStrums() {
    std::vector<SoundEventRec> strums;
    for (const NoteRec& chord : std::span(Tables.Chords).first(Tables.ChordCount)) {
        if (chord.ChordSound != noSound) strums.push_back({chord.ChordSound, SecondsOf(chord.StartMs), guitarGain});
    }
    return strums;
}

/// What is only counted, and not clapped, is soft.
std::vector<SoundEventRec> LoadedCounts(ClickEnum clicks) {
    std::vector<SoundEventRec> counts;
    for (const CountEventRec& event : std::span(Tables.CountEvents).first(Tables.Notes[Tables.NoteCount].CountIndex)) {
        const SoundEnum sound = ClickSound(event, clicks);
        const bool clapped = event.Onset && !Tables.Notes[event.NoteIndex].IsRest();
        if (sound != noSound)
            counts.push_back({sound, SecondsOf(event.TimeMs), clapped ? clickGain : countWithoutNoteGain * clickGain});
    }
    return counts;
}

Signal RenderBand(int lesson) {
    const Path wave = LessonFolder(lesson) / "Band.wav";
    if (RenderMidiFile(LessonFolder(lesson) / accompanimentFileName, wave) != RenderResultEnum::done) {
        throw std::runtime_error("cannot render " + wave.string());
    }
    Signal band = ReadWaveSignal(wave);
    std::filesystem::remove(wave);
    return band;
}

PerformanceRec Rehearse(int lesson, const CastRec& cast) {
    SeedRandom(lesson);  // so that builds can be reproduced
    CurrentUser.CurrentTessitura = cast.Voice == VoiceEnum::male ? TessituraEnum::medium : TessituraEnum::high;
    ApplyStandardOptions(lesson);
    LoadLessonSong(lesson);
    const NoteRec& last = Tables.Notes[Tables.NoteCount - 1];
    PerformanceRec performance{.Lesson = lesson,
                               .Voice = cast.Voice,
                               .Length = SecondsOf(last.StartMs + last.LengthMs),
                               .Tune = LoadedTune(),
                               .Counts = LoadedCounts(cast.Clicks)};
    if (cast.Guitar) performance.Strums = LoadedStrums();
    if (cast.Band) performance.Band = RenderBand(lesson);
    return performance;
}

Signal PlayTune(const PerformanceRec& performance) {
    if (performance.Voice == VoiceEnum::male) return Sing(performance.Tune, DictionEnum::solfege);
    Signal tune;
    if (performance.Voice != VoiceEnum::flute) return tune;
    for (const SungNoteRec& note : performance.Tune) MixInto(tune, FluteNote(note.Pitch, note.Length), note.Start);
    return tune;
}

void AddGuitar(Signal& mix, std::span<const SoundEventRec> strums) {
    for (std::size_t i = 0; i < strums.size(); ++i) {
        const double seconds = i + 1 < strums.size() ? strums[i + 1].Start - strums[i].Start : lastStrumSeconds;
        MixInto(mix, GuitarChord(strums[i].Sound, std::min(seconds, longestStrumSeconds)), strums[i].Start,
                strums[i].Gain);
    }
}

/// As in the program, each count cuts off the one before.
void AddCounts(Signal& mix, std::span<const SoundEventRec> counts) {
    static const auto fileNames = SoundFileNames();
    for (std::size_t i = 0; i < counts.size(); ++i) {
        Signal clip = ReadWaveSignal(ResourcePath(fileNames[counts[i].Sound]));
        if (i + 1 < counts.size())
            clip.resize(std::min(clip.size(), SampleCount(counts[i + 1].Start - counts[i].Start)));
        FadeEnds(clip, 0, 0.01);
        MixInto(mix, clip, counts[i].Start, counts[i].Gain);
    }
}

Signal Perform(PerformanceRec performance) {
    Signal mix = PlayTune(performance);
    AddGuitar(mix, performance.Strums);
    AddCounts(mix, performance.Counts);
    if (!performance.Band.empty()) {
        SetLoudness(performance.Band, speechLoudness * bandGain);
        MixInto(mix, performance.Band, 0);
    }
    mix.resize(SampleCount(performance.Length + tailSeconds));
    FadeEnds(mix, 0, tailSeconds);
    SetLoudness(mix, speechLoudness);
    return mix;
}

}  // namespace

void RecordSamples(std::span<const LessonRec> lessons) {
    ConfigureSynth(ResourcePath(soundFontName));
    // The engine holds one song at a time.
    std::vector<PerformanceRec> performances;
    for (const LessonRec& lesson : lessons) {
        if (lesson.Sample) performances.push_back(Rehearse(lesson.Number, *lesson.Sample));
    }
    ForEachInParallel(performances.size(), [&](std::size_t i) {
        const Path file = LessonFolder(performances[i].Lesson) / sampleFileName;
        WriteSound(file, Perform(std::move(performances[i])), fileRate);
    });
}

}  // namespace sonavo::tools
