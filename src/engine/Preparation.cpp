#include "engine/Preparation.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "base/Rounding.h"
#include "engine/CountCurve.h"
#include "engine/Names.h"
#include "engine/Options.h"
#include "engine/Pitch.h"
#include "engine/View.h"

namespace sonavo {
namespace {

bool Sounds(const NoteRec& note) { return !note.IsRest() && note.Pitch != 0; }

int LastSoundingPitch(const ExercisePartRec& part) {
    for (int index = part.Last; index >= part.First; --index) {
        if (Sounds(Notes[index])) return Notes[index].Pitch;
    }
    return pitchA4;
}

void SetAllPitchBands() {
    for (int index = 0; index <= NoteCount; ++index) SetNotePitchBand(index);
    for (int index = 0; index <= NoteCount; ++index) WidenPitchBandForGlide(index);
}

/// Each entry lasts until the next, so that rounding leaves no gaps.
void TimeTrack(std::span<const NoteRec> loaded, std::vector<NoteRec>& track) {
    for (std::size_t index = 0; index < loaded.size(); ++index) {
        track[index].StartMs = PositionToMs(loaded[index].BeatPos);
        if (index > 0) track[index - 1].LengthMs = track[index].StartMs - track[index - 1].StartMs;
    }
}

/// The key with the fewest accidentals; between F sharp and G flat the loaded key's kind decides.
KeyEnum TransposedKey() {
    if (Options.Transpose % halfStepsPerOctave == 0) return LoadedKey;
    constexpr KeyEnum byTonic[] = {keyC, keyDb, keyD, keyEb, keyE, keyF, keyFis, keyG, keyAb, keyA, keyBb, keyB};
    const KeyEnum key = byTonic[FloorMod(KeyTonicClass(LoadedKey) + Options.Transpose, halfStepsPerOctave)];
    return key == keyFis && KeySharps(LoadedKey) < 0 ? keyGb : key;
}

/// By how many letters the heads move from the loaded key to `SongKey`.
int TransposedLetters() {
    const int withinOctave = KeyTonicLetter(SongKey) - KeyTonicLetter(LoadedKey);
    const double octaves = 1.0 * Options.Transpose / halfStepsPerOctave - 1.0 * withinOctave / lettersPerOctave;
    return withinOctave + Nearest(octaves) * lettersPerOctave;
}

void MoveHead(int index, int letters) {
    NoteRec& note = Notes[index];
    note.StaffPos = LoadedNotes[index].StaffPos + letters * staffStep;
    const int alteration = note.Pitch - StaffPositionToPitch(note.StaffPos);
    if (std::abs(alteration) > 1) return SpellNoteOnStaff(index, note.RawStaffPos);  // no double sharps or flats

    if (SongKey == LoadedKey) {
        note.Accidental = LoadedNotes[index].Accidental;
    } else {
        note.Accidental =
            alteration == KeyAlteration(SongKey, StaffLetter(note.StaffPos)) ? ' ' : "_=^"[alteration + 1];
    }
    SetLedgerLines(note);
}

/// Syllables name their pitch and move with it; words do not.
bool LyricsAreSyllables() {
    return std::ranges::all_of(LoadedNotes, [](const NoteRec& note) {
        return note.Lyric.size() < 2 || note.Lyric == FixedSolfegeName(false, note.Pitch) ||
               note.Lyric == FixedSolfegeName(true, note.Pitch);
    });
}

void TransposeNotes() {
    const int letters = TransposedLetters();
    const bool syllables = LyricsAreSyllables();
    for (int index = 0; index < std::ssize(LoadedNotes); ++index) {
        const NoteRec& loaded = LoadedNotes[index];
        if (loaded.IsRest()) continue;
        NoteRec& note = Notes[index];
        note.Pitch = loaded.Pitch + Options.Transpose;
        note.RawStaffPos = PitchToStaffPosition(note.Pitch);
        MoveHead(index, letters);
        if (syllables && loaded.Lyric.size() == 2) {
            note.Lyric = FixedSolfegeName(note.StaffPos > note.RawStaffPos, note.Pitch);
        }
    }
}

void TransposeChords() {
    for (int index = 0; index < std::ssize(LoadedChords); ++index) {
        const NoteRec& loaded = LoadedChords[index];
        Chords[index].ChordSound = TransposeChord(loaded.ChordSound, Options.Transpose);
        Chords[index].ChordText =
            SongKey == LoadedKey ? loaded.ChordText : TransposeChordName(loaded.ChordText, Options.Transpose, UseFlats);
    }
}

}  // namespace

void ApplyTempo() {
    MsPerBeat = 60.0 / Options.Tempo * 1000;
    SetViewScale(SpeedFactor);
}

void ApplyKey() {
    constexpr int startXByAccidentals[] = {150, 164, 177, 191, 204, 218, 231, 245};
    const int sharps = KeySharps(SongKey);
    UseFlats = sharps < 0 || (sharps == 0 && SongMinor);
    NotesStartX = startXByAccidentals[std::abs(sharps)];
    TimeSignatureX = NotesStartX - 60;
}

int PositionToMs(double sixtyFourths) { return Nearest(sixtyFourths * MsPerBeat / quarterNoteLength); }

void SetNotePitchBand(int index) {
    NoteRec& note = Notes[index];
    const double halfSteps = PitchToleranceCents / 100;
    note.BandLow = PitchFrequency(note.Pitch - halfSteps);
    note.BandHigh = PitchFrequency(note.Pitch + halfSteps);
}

void WidenPitchBandForGlide(int index) {
    NoteRec& note = Notes[index];
    if (index + 1 >= NoteCount || (note.SlurMark != markFirst && note.SlurMark != markInner)) return;
    const NoteRec& next = Notes[index + 1];
    if (next.IsRest()) return;
    note.BandLow = std::min(note.BandLow, next.BandLow);
    note.BandHigh = std::max(note.BandHigh, next.BandHigh);
}

void ApplyPitchSensitivity() {
    PitchToleranceCents = Options.PitchSensitivitySetting;
    SetAllPitchBands();
}

void SetCuePitches() {
    for (ExercisePartRec& part : ExerciseParts) {
        part.LastPitch = LastSoundingPitch(part);
        if (part.State == partLast) break;
    }
    const auto song = std::span(Notes).first(NoteCount);
    const auto first = std::ranges::find_if(song, Sounds);
    CountOffNote = first != song.end() ? *first : NoteRec{};
    if (first == song.end()) CountOffNote.Pitch = pitchA4;
}

void KeepLoadedSong() {
    LoadedNotes.assign(Notes.begin(), Notes.begin() + NoteCount + 1);
    LoadedChords.assign(Chords.begin(), Chords.begin() + ChordCount + 1);
    LoadedCountEvents.assign(CountEvents.begin(), CountEvents.begin() + CountEventCount);
    LoadedKey = SongKey;
    LoadedTempo = Options.Tempo;
}

void ComputeNoteTimes() {
    TimeTrack(LoadedNotes, Notes);
    TimeTrack(LoadedChords, Chords);
    if (ChordCount > 0) Chords[ChordCount - 1].LengthMs = lastChordLengthMs;
    for (std::size_t index = 0; index < LoadedCountEvents.size(); ++index) {
        CountEventRec& event = CountEvents[index];
        event.TimeMs = PositionToMs(LoadedCountEvents[index].Position);
        if (index > 0) CountEvents[index - 1].DurationMs = event.TimeMs - CountEvents[index - 1].TimeMs;
    }
    ComputeCountCurve();
}

void TransposeSong() {
    SongKey = TransposedKey();
    ApplyKey();
    TransposeNotes();
    TransposeChords();
    SetAllPitchBands();
    RefreshNoteLabels();
    SetCuePitches();
}

}  // namespace sonavo
