/// make-music SOUNDFONT FOLDER ARRANGEMENT...: plays the music examples on the program's own synthesizer.

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "audio/Singing.h"
#include "audio/SoundFile.h"
#include "make-music/Arrangement.h"
#include "synth/Synth.h"

namespace sonavo::tools {
namespace {

/// In bytes, of a piece's source: the largest has 2 kB.
constexpr std::uintmax_t largestArrangement = 1 << 20;

constexpr int keyOfA1 = 33;
constexpr double fadeSeconds = 0.35;

/// Against the singer, whose words should be understood.
constexpr double bandUnderVoice = 0.55;
constexpr double plainVelocity = 80;

double SecondsOf(int tick, const MusicClipRec& clip) {
    return (static_cast<double>(tick) / midiTicksPerQuarter - clip.FromBeat) * 60 / clip.Tempo;
}

/// The synthesizer starts at the first note, so every clip has to begin with one.
Signal PlayBand(ArrangementRec arrangement, const MusicClipRec& clip, const Path& folder) {
    if (clip.LeadProgram >= 0) arrangement.Programs.front() = clip.LeadProgram;
    std::erase_if(arrangement.Notes, [&](const MidiNoteRec& note) { return SecondsOf(note.StartTick, clip) < 0; });
    const Bytes midi = EncodeNotes(arrangement.Notes, arrangement.Programs, clip.Tempo);
    const Path midiFile = folder / (clip.Name + ".mid");
    const Path wavFile = folder / (clip.Name + ".wav");
    if (ReplaceFile(midiFile, midi) != WriteResultEnum::done ||
        RenderMidiFile(midiFile, wavFile) != RenderResultEnum::done) {
        throw std::runtime_error("cannot render " + clip.Name);
    }
    Signal band = ReadWaveSignal(wavFile);
    std::filesystem::remove(midiFile);
    std::filesystem::remove(wavFile);
    return band;
}

Signal SingVoice(std::span<const SungSyllableRec> voice, const MusicClipRec& clip) {
    std::vector<SungNoteRec> notes;
    for (const auto& [note, text] : voice) {
        const double start = SecondsOf(note.StartTick, clip);
        notes.push_back(
            {text, note.Key - keyOfA1, start, SecondsOf(note.EndTick, clip) - start, note.Velocity / plainVelocity});
    }
    return Sing(notes, DictionEnum::english);
}

void MakeClip(const ArrangementRec& arrangement, const MusicClipRec& clip, const Path& folder) {
    Signal music = PlayBand(arrangement, clip, folder);
    if (!arrangement.Voice.empty()) {
        SetLoudness(music, bandUnderVoice * speechLoudness);
        MixInto(music, SingVoice(arrangement.Voice, clip), 0);
    }
    music.resize(std::min(music.size(), SampleCount(clip.Seconds)));
    FadeEnds(music, 0.002, fadeSeconds);
    SetLoudness(music, speechLoudness);
    WriteSound(folder / (clip.Name + ".ogg"), music);
}

void MakeClips(const Path& source, const Path& folder) {
    const ArrangementRec arrangement = ReadArrangement(ReadTextFile(source, largestArrangement).value_or(""));
    if (arrangement.Clips.empty() || arrangement.Notes.empty()) throw std::runtime_error("nothing to play");
    std::filesystem::create_directories(folder);
    for (const MusicClipRec& clip : arrangement.Clips) MakeClip(arrangement, clip, folder);
}

}  // namespace
}  // namespace sonavo::tools

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: make-music SOUNDFONT FOLDER ARRANGEMENT...\n", stderr);
        return 2;
    }
    sonavo::ConfigureSynth(argv[1]);
    for (const char* source : std::span(argv + 3, argv + argc)) {
        try {
            sonavo::tools::MakeClips(source, argv[2]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "make-music: %s: %s\n", source, error.what());
            return 1;
        }
    }
    return 0;
}
