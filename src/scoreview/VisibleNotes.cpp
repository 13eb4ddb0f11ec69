#include "scoreview/VisibleNotes.h"

#include <algorithm>
#include <span>

#include "base/Rounding.h"
#include "engine/Timeline.h"
#include "platform/Geometry.h"

namespace sonavo {
namespace {

constexpr int staffOriginY = 300;

/// No sign of a note begins further than this before its anchor.
constexpr int signReach = 10;

/// A note that starts where the view starts may round to the pixel before.
constexpr int firstNoteRounding = 1;

/// Chords and notes that begin together may be placed a fraction of a 1/64 apart.
constexpr double sameBeatPos = 0.25;

NoteStateEnum ShownState(const NoteRec& entry, int index, int current, InkEnum ink) {
    const bool waiting = index == current && entry.PlayedAtMs == notPlayed;
    return ink == InkEnum::plain || waiting ? NoteStateEnum::future : StateOf(index, current);
}

}  // namespace

float TimeToX(const ViewRec& view, double timeMs, int spacingMs) {
    return static_cast<float>(timeMs + spacingMs - view.Scroll.ViewOffsetMs) * view.PxPerMs +
           static_cast<float>(view.NotesStartX);
}

bool IsBeyondView(const ViewRec& view, int timeMs, int spacingMs) {
    return timeMs >= view.Scroll.ViewStartMs + view.ViewSpanMs ||
           TimeToX(view, timeMs, spacingMs) > windowWidth + signReach;
}

int NoteTimeMs(const ScoreRec& score, const NoteRec& note) {
    return note.PlayedAtMs == notPlayed ? note.StartMs + score.Timeline.TimeShiftMs : note.PlayedAtMs;
}

int NoteX(const ViewRec& view, const ScoreRec& score, const NoteRec& note) {
    return Nearest(TimeToX(view, NoteTimeMs(score, note), note.SpacingMs));
}

int StaffY(int staffPos) { return staffPos + staffOriginY; }

int StruckLast(int cursor) { return std::max(cursor - 1, 0); }

bool IsBeforeNotes(const ViewRec& view, double x) { return x < view.NotesStartX - firstNoteRounding; }

bool IsConcealed(const ScoreRec& score, int note) {
    return note < score.Tables.NoteCount && score.Tables.Notes[note].Hidden && note >= score.Timeline.CurrentNote;
}

bool IsNoteInView(const ViewRec& view, const ScoreRec& score, int note) {
    const NoteRec& entry = score.Tables.Notes[note];
    const int timeMs = NoteTimeMs(score, entry);
    if (note < score.Timeline.CurrentNote && timeMs < view.Scroll.ViewStartMs) return false;
    if (note > score.Timeline.CurrentNote && IsBeyondView(view, timeMs, entry.SpacingMs)) return false;
    return !IsBeforeNotes(view, NoteX(view, score, entry));
}

int WithNoteMs(const ScoreRec& score, int note, int plannedMs) {
    return NoteTimeMs(score, score.Tables.Notes[note]) + plannedMs - score.Tables.Notes[note].StartMs;
}

int NoteUnderChord(const SongTablesRec& tables, const NoteRec& chord) {
    const auto notes = std::span(tables.Notes).first(tables.NoteCount);
    const auto after = std::ranges::upper_bound(notes, chord.BeatPos + sameBeatPos, {}, &NoteRec::BeatPos);
    return static_cast<int>(after - notes.begin()) - 1;
}

NoteStateEnum StateOf(int index, int current) {
    if (index == current) return NoteStateEnum::current;
    return index < current ? NoteStateEnum::past : NoteStateEnum::future;
}

std::vector<VisibleNoteRec> VisibleNotes(const ViewRec& view, const ScoreRec& score, int current, InkEnum ink) {
    std::vector<VisibleNoteRec> visible;
    for (int index = 0; index < score.Tables.NoteCount; ++index) {
        const NoteRec& entry = score.Tables.Notes[index];
        if (index < current && NoteTimeMs(score, entry) < view.Scroll.ViewStartMs) continue;
        if (index > current && IsBeyondView(view, NoteTimeMs(score, entry), entry.SpacingMs)) break;
        const int x = NoteX(view, score, entry);
        if (IsBeforeNotes(view, x)) continue;
        visible.push_back({entry, index, x, StaffY(entry.StaffPos), ShownState(entry, index, current, ink),
                           IsConcealed(score, index)});
    }
    return visible;
}

std::vector<VisibleNoteRec> VisibleChords(const ViewRec& view, const ScoreRec& score, int current) {
    std::vector<VisibleNoteRec> visible;
    for (int index = 0; index < score.Tables.ChordCount; ++index) {
        const NoteRec& chord = score.Tables.Chords[index];
        const int note = NoteUnderChord(score.Tables, chord);
        const int timeMs = note < 0 ? NoteTimeMs(score, chord) : WithNoteMs(score, note, chord.StartMs);
        if (index > current && IsBeyondView(view, timeMs, chord.SpacingMs)) break;
        if (note >= 0 ? !IsNoteInView(view, score, note) : timeMs < view.Scroll.ViewStartMs) continue;
        const int x = Nearest(TimeToX(view, timeMs, chord.SpacingMs));
        if (IsBeforeNotes(view, x)) continue;
        visible.push_back({chord, index, x, StaffY(chord.StaffPos), ShownState(chord, index, current, InkEnum::live),
                           note >= 0 && IsConcealed(score, note)});
    }
    return visible;
}

}  // namespace sonavo
