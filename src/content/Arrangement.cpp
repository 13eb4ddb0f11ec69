#include "content/Arrangement.h"

#include <algorithm>

#include "base/Random.h"
#include "content/PartsFile.h"
#include "engine/Names.h"
#include "engine/Pitch.h"
#include "engine/Preparation.h"

namespace sonavo {
namespace {

bool IsSpelledFlat(const NoteRec& note) { return note.StaffPos > note.RawStaffPos; }

bool IsJoined(const NoteRec& element) {
    return element.TupletPos != markNone || element.BeamState != beamNone || element.SlurMark != markNone ||
           element.TieMark != markNone;
}

/// Notes that are joined to their neighbours cannot be moved, nor those under chords that are.
bool CanRearrange(const ExercisePartRec& part) {
    for (int index = part.First; index <= part.Last; ++index) {
        if (IsJoined(Tables.Notes[index]) || (index <= Tables.ChordCount && IsJoined(Tables.Chords[index])))
            return false;
    }
    return true;
}

/// A note on its way to a new place, with the number of counting positions that it covers.
struct LooseNoteRec {
    NoteRec Note;
    int CountEvents = 0;
};

/// What belongs to a place in the score and not to the note that stands there.
struct PlaceRec {
    BarLineEnum BarLine = barNone;
    int SpacingMs = 0;
    int BarSpacingMs = 0;
};

/// The count itself runs on as before; only which note owns which position changes.
void PutNote(int index, const LooseNoteRec& loose, const PlaceRec& place, double beatPos, int countIndex) {
    NoteRec& note = Tables.Notes[index] = loose.Note;
    note.BarLine = place.BarLine;
    note.SpacingMs = place.SpacingMs;
    note.BeatPos = beatPos;
    note.StartMs = PositionToMs(beatPos);
    note.CountIndex = countIndex;
    note.CountSyllable = Tables.CountEvents[countIndex].Syllable;
    for (int offset = 0; offset < loose.CountEvents; ++offset) {
        CountEventRec& event = Tables.CountEvents[countIndex + offset];
        event.NoteIndex = index;
        event.SpacingMs = place.SpacingMs;
        event.Onset = offset == 0;
        event.BarFlag = event.Onset && place.BarLine != barNone;
        event.BarSpacingMs = event.BarFlag ? place.BarSpacingMs : 0;
    }
}

void ShuffleNotes(const ExercisePartRec& part) {
    std::vector<LooseNoteRec> looseNotes;
    std::vector<PlaceRec> places;
    for (int index = part.First; index <= part.Last; ++index) {
        const NoteRec& note = Tables.Notes[index];
        looseNotes.push_back({note, Tables.Notes[index + 1].CountIndex - note.CountIndex});
        places.push_back({note.BarLine, note.SpacingMs, Tables.CountEvents[note.CountIndex].BarSpacingMs});
    }
    double beatPos = Tables.Notes[part.First].BeatPos;
    int countIndex = Tables.Notes[part.First].CountIndex;
    for (int index = part.First; index <= part.Last; ++index) {
        std::swap(looseNotes[RandomInt(static_cast<int>(looseNotes.size()))], looseNotes.back());
        const LooseNoteRec& drawn = looseNotes.back();
        PutNote(index, drawn, places[index - part.First], beatPos, countIndex);
        beatPos += drawn.Note.Duration;
        countIndex += drawn.CountEvents;
        looseNotes.pop_back();
    }
}

bool SingsSolfege() {
    const ExerciseTypeEnum type = Song.ExerciseType;
    using enum ExerciseTypeEnum;
    return type == pitch || type == noteOk || type == intervalFirst || type == intervalLast;
}

void SetPitch(int index, int pitch) {
    NoteRec& note = Tables.Notes[index];
    note.Pitch = std::clamp<int>(pitch, 0, PitchFrequencyTable.size() - 1);
    note.RawStaffPos = PitchToStaffPosition(note.Pitch);
    SpellNoteOnStaff(index, note.RawStaffPos);
    SetNotePitchBand(index);
    if (!SingsSolfege()) return;
    note.Lyric = FixedSolfegeName(IsSpelledFlat(note), note.Pitch);
    note.Label = NoteLabelText(IsSpelledFlat(note), note.Pitch, index);
}

/// A chord line with one entry to a note follows the melody with the major chord on each note.
void NameChordsAfterNotes(const ExercisePartRec& part) {
    if (Tables.NoteCount != Tables.ChordCount) return;
    for (int index = part.First; index <= part.Last; ++index) {
        Tables.Chords[index].ChordText = PitchClassName(IsSpelledFlat(Tables.Notes[index]), Tables.Notes[index].Pitch);
        Tables.Chords[index].ChordSound = ChordNameToSound(Tables.Chords[index].ChordText);
    }
}

int DrawPitch(const ExercisePartRec& part, int octavesDown) {
    int pitch = part.LowPitch + RandomInt(part.HighPitch - part.LowPitch + 1);
    if (part.Order == PartOrderEnum::randomNaturals && IsBlackKey(pitch)) pitch += pitch < part.HighPitch ? 1 : -1;
    return pitch - octavesDown * halfStepsPerOctave;
}

void DrawPitches(const ExercisePartRec& part, int octavesDown) {
    // The pitch before is avoided, but remains possible.
    constexpr int redraws = 2;
    for (int index = part.First; index <= part.Last; ++index) {
        int pitch = DrawPitch(part, octavesDown);
        for (int redraw = 0; redraw < redraws && index > 0 && pitch == Tables.Notes[index - 1].Pitch; ++redraw) {
            pitch = DrawPitch(part, octavesDown);
        }
        SetPitch(index, pitch);
    }
    NameChordsAfterNotes(part);
}

void Rearrange(const ExercisePartRec& part, int octavesDown) {
    if (part.Order == PartOrderEnum::fixed || !CanRearrange(part)) return;
    ShuffleNotes(part);
    if (part.Order == PartOrderEnum::randomNaturals || part.Order == PartOrderEnum::randomChromatic) {
        DrawPitches(part, octavesDown);
    }
}

/// A note that is reached downwards shows underscores in place of its syllable.
void TransposeLessonNote(int index, int halfStepsFromPrevious) {
    if (Tables.Notes[index].IsRest()) return;
    SetPitch(index, Tables.Notes[index - 1].Pitch + halfStepsFromPrevious);
    Tables.Notes[index].Melisma = halfStepsFromPrevious < 0;
}

/// Every second note is set at the part's interval from the note before it.
void ShiftIntervals(const ExercisePartRec& part) {
    if (part.IntervalCode == intervalNone) return;
    for (int index = part.First + 1; index <= part.Last; index += 2) {
        if (const auto halfSteps = DrawInterval(part.IntervalCode)) TransposeLessonNote(index, *halfSteps);
    }
    NameChordsAfterNotes(part);
}

void HideAllBut(const ExercisePartRec& part, int shown) {
    for (int index = part.First; index <= part.Last; ++index) Tables.Notes[index].Hidden |= index != shown;
}

}  // namespace

void ArrangeParts(std::span<const ExercisePartRec> parts, int octavesDown) {
    for (const ExercisePartRec& part : parts) Rearrange(part, octavesDown);
    for (const ExercisePartRec& part : parts) ShiftIntervals(part);
    for (const ExercisePartRec& part : parts) {
        if (Song.ExerciseType == ExerciseTypeEnum::intervalFirst) HideAllBut(part, part.First);
        if (Song.ExerciseType == ExerciseTypeEnum::intervalLast) HideAllBut(part, part.Last);
    }
}

}  // namespace sonavo
