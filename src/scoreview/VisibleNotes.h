/// Where the notes stand in the view and in which state: the rules that all layers share.
///
/// Every layer reads the view, the song and the take through the records that its caller hands it, and changes none of
/// them.
#pragma once

#include <vector>

#include "engine/ScoreInForce.h"
#include "engine/Song.h"
#include "engine/View.h"
#include "scoreview/NoteState.h"

namespace sonavo {

/// The x of a time, moved on by the room of the bar lines before it.
float TimeToX(const ViewRec& view, double timeMs, int spacingMs);

/// Whether nothing at that time or later can be seen any more.
bool IsBeyondView(const ViewRec& view, int timeMs, int spacingMs);

/// When the note was played or, until then, when it is due.
int NoteTimeMs(const ScoreRec& score, const NoteRec& note);

/// A note's anchor. It lies on a whole pixel, so that head, stem and beam stay sharp and together.
int NoteX(const ViewRec& view, const ScoreRec& score, const NoteRec& note);
int StaffY(int staffPos);

/// The entry before a scheduler's cursor; the first one until something has been struck.
int StruckLast(int cursor);

/// Left of this the clefs and signatures stand, and nothing of the music is drawn.
bool IsBeforeNotes(const ViewRec& view, double x);

/// A hidden note, with all that would name it, stays hidden until the judge has passed it.
bool IsConcealed(const ScoreRec& score, int note);

/// Whether the note is drawn: from the left edge of the view, past the current note, up to the right edge.
bool IsNoteInView(const ViewRec& view, const ScoreRec& score, int note);

/// The time at which something planned for `plannedMs` within a note is drawn: it moves with its note, also when the
/// note has waited for the learner.
int WithNoteMs(const ScoreRec& score, int note, int plannedMs);

/// The note that sounds when a chord begins, or -1 for a chord before the first note.
int NoteUnderChord(const SongTablesRec& tables, const NoteRec& chord);

NoteStateEnum StateOf(int index, int current);

struct VisibleNoteRec {
    const NoteRec& Note;
    int Index;
    int X;
    int Y;
    NoteStateEnum State;  ///< The current note counts as future until it has been played.
    bool Concealed;       ///< A hidden note is revealed once it is past.
};

/// The entries in view, in order. The current one is among them even when the view has scrolled past its start,
/// unless that would put it before the notes.
std::vector<VisibleNoteRec> VisibleNotes(const ViewRec& view, const ScoreRec& score, int current, InkEnum ink);
/// The chords whose note is in view, where that note stands; concealed with it.
std::vector<VisibleNoteRec> VisibleChords(const ViewRec& view, const ScoreRec& score, int current);

}  // namespace sonavo
