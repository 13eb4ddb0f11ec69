#include "make-sounds/Tune.h"

#include "audio/Instruments.h"

namespace sonavo::tools {
namespace {

constexpr double eighth = 0.2;  // seconds; a bar has six
constexpr int c2 = 3, f2 = 8;
constexpr int c5 = 39, d5 = 41, e5 = 43, f5 = 44, g5 = 46, a5 = 48;

/// The tune is written in C and sounds in G, where the flute is warmer.
constexpr int transposition = -5;

struct TuneNoteRec {
    int Pitch;
    int Eighths;
};

struct BarRec {
    std::array<const char*, 2> Chords;
    std::vector<TuneNoteRec> Notes;
};

const BarRec bars[] = {
    {{"C", "C"}, {{e5, 2}, {e5, 1}, {e5, 1}, {d5, 1}, {e5, 1}}},   {{"F", "C"}, {{f5, 3}, {e5, 2}, {e5, 1}}},
    {{"G7", "G7"}, {{d5, 2}, {d5, 1}, {d5, 1}, {c5, 1}, {d5, 1}}}, {{"C", "C"}, {{e5, 3}, {c5, 2}, {d5, 1}}},
    {{"C", "C7"}, {{e5, 2}, {e5, 1}, {e5, 1}, {d5, 1}, {e5, 1}}},  {{"F", "F"}, {{f5, 2}, {g5, 1}, {a5, 2}, {a5, 1}}},
    {{"C", "G7"}, {{g5, 1}, {a5, 1}, {g5, 1}, {f5, 2}, {d5, 1}}},  {{"C", "C"}, {{c5, 5}, {e5, 1}}},
    {{"C", "F"}, {{g5, 1}, {g5, 1}, {g5, 1}, {a5, 2}, {a5, 1}}},   {{"C", "C"}, {{g5, 5}, {e5, 1}}},
    {{"C", "F"}, {{g5, 1}, {g5, 1}, {g5, 1}, {a5, 2}, {a5, 1}}},   {{"C", "G7"}, {{g5, 5}, {c5, 1}}},
};
constexpr int barOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6};

SoundEnum Chord(const char* name) { return TransposeChord(ChordNameToSound(name), transposition); }

/// A bass note on the beat and a light strum on its third eighth. A chord that stays has its fifth in the bass.
void AddGuitar(Signal& tune, const BarRec& bar, double start) {
    for (int beat = 0; beat < 2; ++beat) {
        const SoundEnum chord = Chord(bar.Chords[beat]);
        const int fifth = beat == 1 && chord == Chord(bar.Chords[0]) ? 7 : 0;
        const int bass = f2 + (c2 + (chord - ChordQualityOf(chord)->OnC) + fifth - f2 + 12) % 12;
        const double time = start + beat * 3 * eighth;
        MixInto(tune, GuitarNote(bass, 3 * eighth), time, 0.7);
        MixInto(tune, GuitarChord(chord, 2.2 * eighth), time, 0.3);
        MixInto(tune, GuitarChord(chord, 1.1 * eighth), time + 2 * eighth, 0.3);
    }
}

/// A few soft echoes put the players in a room.
Signal InARoom(const Signal& dry) {
    Signal wet = dry;
    double gain = 0.16;
    for (const double delay : {0.029, 0.047, 0.073, 0.109, 0.151, 0.211, 0.283}) {
        MixInto(wet, dry, delay, gain);
        gain *= -0.75;
    }
    return wet;
}

}  // namespace

Signal LoadingTune() {
    Signal tune = FluteNote(c5 + transposition, eighth);
    double time = eighth;
    for (const int number : barOrder) {
        AddGuitar(tune, bars[number], time);
        for (const auto& [pitch, eighths] : bars[number].Notes) {
            MixInto(tune, FluteNote(pitch + transposition, eighths * eighth), time, eighths > 1 ? 1 : 0.85);
            time += eighths * eighth;
        }
    }
    MixInto(tune, FluteNote(c5 + transposition, 6 * eighth), time);
    MixInto(tune, GuitarChord(Chord("C"), 10 * eighth), time, 0.6);
    tune = InARoom(tune);
    SetLoudness(tune, 0.8 * speechLoudness);
    return tune;
}

}  // namespace sonavo::tools
