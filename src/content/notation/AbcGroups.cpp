#include "content/notation/AbcGroups.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "content/notation/TextScanner.h"
#include "engine/Pitch.h"

namespace sonavo {
namespace {

/// There is no black key above B and E, nor below C and F.
int AlterStaffPos(int staffPos, char letter, int alteration) {
    if (alteration > 0) return staffPos + (IsOneOf(letter, "BE") ? staffStep : staffHalfStep);
    if (alteration < 0) return staffPos - (IsOneOf(letter, "CF") ? staffStep : staffHalfStep);
    return staffPos;
}

bool IsShort(const NoteRec& element) { return element.Duration <= quarterNoteLength / 4; }

int Newest(std::span<NoteRec> read) { return static_cast<int>(read.size()) - 1; }

/// The highest element; of two equally high, the later one if the group ends below them.
int FindStemNote(std::span<NoteRec> read, int first) {
    int highest = first;
    for (int index = first + 1; index <= Newest(read); ++index) {
        const int rise = read[index].StaffPos - read[highest].StaffPos;
        if (rise > 0 || (rise == 0 && read.back().StaffPos < read[index].StaffPos)) highest = index;
    }
    return highest;
}

struct SlurStartRec {
    int Index = 0;
    /// 1 when the slur reaches over another.
    int Level = 0;
};

SlurStartRec FindSlurStart(std::span<NoteRec> read) {
    SlurStartRec start;
    int openLevels = 0;
    for (int index = Newest(read) - 1; index >= 0; --index) {
        if (read[index].SlurMark == markLast) {
            ++openLevels;
            start.Level = 1;
        } else if (read[index].SlurMark == markFirst && openLevels-- == 0) {
            start.Index = index;
            break;
        }
    }
    return start;
}

}  // namespace

int WrittenStaffPos(char letter, int octave) {
    const auto step = static_cast<int>(std::string_view("CDEFGAB").find(static_cast<char>(std::toupper(letter))));
    return PitchToStaffPosition(pitchC4) + octave * staffOctave + step * staffStep;
}

/// An accidental holds for its own note only, not for the rest of the bar.
int WrittenAlteration(const NoteRec& note, KeyEnum signature) {
    if (note.IsRest()) return 0;
    switch (note.Accidental) {
        case '^': return 1;
        case '_': return -1;
        case '=': return 0;
        default: return KeyAlteration(signature, StaffLetter(note.StaffPos));
    }
}

void PlaceHead(NoteRec& note, int alteration) {
    SetLedgerLines(note);
    note.RawStaffPos = AlterStaffPos(note.StaffPos, StaffLetter(note.StaffPos), alteration);
    note.Pitch = StaffPositionToPitch(note.RawStaffPos);
}

void JoinBeamGroup(std::span<NoteRec> read) {
    const int newest = Newest(read);
    const bool continues =
        newest > 0 && (read[newest - 1].BeamState == beamFirst || read[newest - 1].BeamState == beamInner);
    read.back().BeamState = continues ? beamInner : beamFirst;
    read.back().BeamFirst = continues ? read[newest - 1].BeamFirst : newest;
}

void CloseBeamGroup(std::span<NoteRec> read) {
    if (read.empty()) return;
    NoteRec& last = read.back();
    if (last.BeamState == beamFirst) last.BeamState = beamNone;
    if (last.BeamState != beamInner) return;
    last.BeamState = beamLast;
    const int stemNote = FindStemNote(read, last.BeamFirst);
    for (NoteRec& element : read.subspan(last.BeamFirst)) {
        element.BeamLast = Newest(read);
        element.BeamStemNote = stemNote;
    }
}

void MarkShortBeams(std::span<NoteRec> elements) {
    for (std::size_t index = 0; index + 1 < elements.size(); ++index) {
        if (!IsShort(elements[index])) continue;
        BeamStateEnum& state = elements[index].BeamState;
        if (state == beamFirst) state = beamShortFirst;
        if (state == beamLast) state = beamShortLast;
        if (state != beamInner) continue;
        state = IsShort(elements[index + 1]) ? beamShortBetweenShort : beamShortAfterShort;
        if (!IsShort(elements[index - 1])) state = beamShortAfterLong;
    }
}

void OpenSlur(NoteRec& first) {
    first.SlurMark = markFirst;
    ++first.SlurBalance;
}

void OpenTie(NoteRec& first) {
    if (first.SlurMark != markLast) return OpenSlur(first);
    first.SlurMark = markInner;
}

void CloseSlur(std::span<NoteRec> read) {
    if (read.empty()) return;
    --read.back().SlurBalance;
    // A second slur that ends here would find the same start again.
    if (std::exchange(read.back().SlurMark, markLast) == markLast) return;
    const SlurStartRec start = FindSlurStart(read);
    for (int index = start.Index; index <= Newest(read); ++index) {
        read[index].SlurSpans[start.Level] = {start.Index, Newest(read)};
        if (index > start.Index && read[index].SlurMark == markNone) read[index].SlurMark = markInner;
    }
}

}  // namespace sonavo
