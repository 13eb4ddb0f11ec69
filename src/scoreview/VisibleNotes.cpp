#include "scoreview/VisibleNotes.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/Timeline.h"
#include "platform/Geometry.h"

namespace sonavo {
namespace {

constexpr int staffOriginY = 300;

/// No sign of a note begins further than this before its anchor.
constexpr int signReach = 10;

std::vector<VisibleNoteRec> VisibleEntries(const std::vector<NoteRec>& entries, int count, int current, InkEnum ink) {
    std::vector<VisibleNoteRec> visible;
    for (int index = 0; index < count; ++index) {
        const NoteRec& entry = entries[index];
        if (index < current && NoteTimeMs(entry) < ViewStartMs) continue;
        if (index > current && IsBeyondView(NoteTimeMs(entry), entry.SpacingMs)) break;
        const bool waiting = index == current && entry.PlayedAtMs == notPlayed;
        const NoteStateEnum state = ink == InkEnum::plain || waiting ? NoteStateEnum::future : StateOf(index, current);
        visible.push_back(
            {entry, index, NoteX(entry), StaffY(entry.StaffPos), state, entry.Hidden && index >= current});
    }
    return visible;
}

}  // namespace

float TimeToX(double timeMs, int spacingMs) {
    return static_cast<float>(timeMs + spacingMs - ViewOffsetMs) * PxPerMs + static_cast<float>(NotesStartX);
}

bool IsBeyondView(int timeMs, int spacingMs) {
    return timeMs >= ViewStartMs + ViewSpanMs || TimeToX(timeMs, spacingMs) > windowWidth + signReach;
}

int NoteTimeMs(const NoteRec& note) {
    return note.PlayedAtMs == notPlayed ? note.StartMs + TimeShiftMs : note.PlayedAtMs;
}

int NoteX(const NoteRec& note) { return Nearest(TimeToX(NoteTimeMs(note), note.SpacingMs)); }

int StaffY(int staffPos) { return staffPos + staffOriginY; }

int StruckLast(int cursor) { return std::max(cursor - 1, 0); }

NoteStateEnum StateOf(int index, int current) {
    if (index == current) return NoteStateEnum::current;
    return index < current ? NoteStateEnum::past : NoteStateEnum::future;
}

std::vector<VisibleNoteRec> VisibleNotes(int current, InkEnum ink) {
    return VisibleEntries(Tables.Notes, Tables.NoteCount, current, ink);
}

std::vector<VisibleNoteRec> VisibleChords(int current) {
    return VisibleEntries(Tables.Chords, Tables.ChordCount, current, InkEnum::live);
}

}  // namespace sonavo
