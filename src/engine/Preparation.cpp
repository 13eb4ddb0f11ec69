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
        if (Sounds(Tables.Notes[index])) return Tables.Notes[index].Pitch;
    }
    return pitchA4;
}

void SetAllPitchBands() {
    for (int index = 0; index <= Tables.NoteCount; ++index) SetNotePitchBand(index);
    for (int index = 0; index <= Tables.NoteCount; ++index) WidenPitchBandForGlide(index);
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
    if (Options.Transpose % halfStepsPerOctave == 0) return Tables.LoadedKey;
    constexpr KeyEnum byTonic[] = {keyC, keyDb, keyD, keyEb, keyE, keyF, keyFis, keyG, keyAb, keyA, keyBb, keyB};
    const KeyEnum key = byTonic[FloorMod(KeyTonicClass(Tables.LoadedKey) + Options.Transpose, halfStepsPerOctave)];
    return key == keyFis && KeySharps(Tables.LoadedKey) < 0 ? keyGb : key;
}

/// By how many letters the heads move from the loaded key to `Song.SongKey`.
int TransposedLetters() {
    const int withinOctave = KeyTonicLetter(Song.SongKey) - KeyTonicLetter(Tables.LoadedKey);
    const double octaves = 1.0 * Options.Transpose / halfStepsPerOctave - 1.0 * withinOctave / lettersPerOctave;
    return withinOctave + Nearest(octaves) * lettersPerOctave;
}

void MoveHead(int index, int letters) {
    NoteRec& note = Tables.Notes[index];
    note.StaffPos = Tables.LoadedNotes[index].StaffPos + letters * staffStep;
    const int alteration = note.Pitch - StaffPositionToPitch(note.StaffPos);
    if (std::abs(alteration) > 1) return SpellNoteOnStaff(index, note.RawStaffPos);  // no double sharps or flats

    if (Song.SongKey == Tables.LoadedKey) {
        note.Accidental = Tables.LoadedNotes[index].Accidental;
    } else {
        note.Accidental =
            alteration == KeyAlteration(Song.SongKey, StaffLetter(note.StaffPos)) ? ' ' : "_=^"[alteration + 1];
    }
    SetLedgerLines(note);
}

/// Syllables name their pitch and move with it; words do not.
bool LyricsAreSyllables() {
    return std::ranges::all_of(Tables.LoadedNotes, [](const NoteRec& note) {
        return note.Lyric.size() < 2 || note.Lyric == FixedSolfegeName(false, note.Pitch) ||
               note.Lyric == FixedSolfegeName(true, note.Pitch);
    });
}

void TransposeNotes() {
    const int letters = TransposedLetters();
    const bool syllables = LyricsAreSyllables();
    for (int index = 0; index < std::ssize(Tables.LoadedNotes); ++index) {
        const NoteRec& loaded = Tables.LoadedNotes[index];
        if (loaded.IsRest()) continue;
        NoteRec& note = Tables.Notes[index];
        note.Pitch = loaded.Pitch + Options.Transpose;
        note.RawStaffPos = PitchToStaffPosition(note.Pitch);
        MoveHead(index, letters);
        if (syllables && loaded.Lyric.size() == 2) {
            note.Lyric = FixedSolfegeName(note.StaffPos > note.RawStaffPos, note.Pitch);
        }
    }
}

void TransposeChords() {
    for (int index = 0; index < std::ssize(Tables.LoadedChords); ++index) {
        const NoteRec& loaded = Tables.LoadedChords[index];
        Tables.Chords[index].ChordSound = TransposeChord(loaded.ChordSound, Options.Transpose);
        Tables.Chords[index].ChordText = Song.SongKey == Tables.LoadedKey
                                             ? loaded.ChordText
                                             : TransposeChordName(loaded.ChordText, Options.Transpose, Song.UseFlats);
    }
}

}  // namespace

void PutSongHeaderInForce(const SongHeaderRec& header) {
    Song = header;
    ApplyKey();
    ApplyTempo();
}

void ApplyTempo() {
    Song.MsPerBeat = 60.0 / Options.Tempo * 1000;
    SetViewScale(Song.SpeedFactor);
}

void ApplyKey() {
    constexpr int startXByAccidentals[] = {150, 164, 177, 191, 204, 218, 231, 245};
    const int sharps = KeySharps(Song.SongKey);
    Song.UseFlats = sharps < 0 || (sharps == 0 && Song.SongMinor);
    View.NotesStartX = startXByAccidentals[std::abs(sharps)];
    View.TimeSignatureX = View.NotesStartX - 60;
}

int PositionToMs(double sixtyFourths) { return Nearest(sixtyFourths * Song.MsPerBeat / quarterNoteLength); }

void SetNotePitchBand(int index) {
    NoteRec& note = Tables.Notes[index];
    const double halfSteps = Song.PitchToleranceCents / 100;
    note.BandLow = PitchFrequency(note.Pitch - halfSteps);
    note.BandHigh = PitchFrequency(note.Pitch + halfSteps);
}

void WidenPitchBandForGlide(int index) {
    NoteRec& note = Tables.Notes[index];
    if (index + 1 >= Tables.NoteCount || (note.SlurMark != markFirst && note.SlurMark != markInner)) return;
    const NoteRec& next = Tables.Notes[index + 1];
    if (next.IsRest()) return;
    note.BandLow = std::min(note.BandLow, next.BandLow);
    note.BandHigh = std::max(note.BandHigh, next.BandHigh);
}

void ApplyPitchSensitivity() {
    Song.PitchToleranceCents = Options.PitchSensitivitySetting;
    SetAllPitchBands();
}

void SetCuePitches() {
    for (ExercisePartRec& part : Tables.ExerciseParts) {
        part.LastPitch = LastSoundingPitch(part);
        if (part.State == partLast) break;
    }
    const auto song = std::span(Tables.Notes).first(Tables.NoteCount);
    const auto first = std::ranges::find_if(song, Sounds);
    Tables.CountOffNote = first != song.end() ? *first : NoteRec{};
    if (first == song.end()) Tables.CountOffNote.Pitch = pitchA4;
}

void KeepLoadedSong() {
    Tables.LoadedNotes.assign(Tables.Notes.begin(), Tables.Notes.begin() + Tables.NoteCount + 1);
    Tables.LoadedChords.assign(Tables.Chords.begin(), Tables.Chords.begin() + Tables.ChordCount + 1);
    Tables.LoadedCountEvents.assign(Tables.CountEvents.begin(), Tables.CountEvents.begin() + Tables.CountEventCount);
    Tables.LoadedKey = Song.SongKey;
    Tables.LoadedTempo = Options.Tempo;
}

void TimeCountEvents(std::span<const CountEventRec> positions) {
    for (std::size_t index = 0; index < positions.size(); ++index) {
        CountEventRec& event = Tables.CountEvents[index];
        event.TimeMs = PositionToMs(positions[index].Position);
        if (index > 0) Tables.CountEvents[index - 1].DurationMs = event.TimeMs - Tables.CountEvents[index - 1].TimeMs;
    }
}

void ComputeNoteTimes() {
    TimeTrack(Tables.LoadedNotes, Tables.Notes);
    TimeTrack(Tables.LoadedChords, Tables.Chords);
    if (Tables.ChordCount > 0) Tables.Chords[Tables.ChordCount - 1].LengthMs = lastChordLengthMs;
    TimeCountEvents(Tables.LoadedCountEvents);
    ComputeCountCurve();
}

void TransposeSong() {
    Song.SongKey = TransposedKey();
    ApplyKey();
    TransposeNotes();
    TransposeChords();
    SetAllPitchBands();
    RefreshNoteLabels();
    SetCuePitches();
}

}  // namespace sonavo
