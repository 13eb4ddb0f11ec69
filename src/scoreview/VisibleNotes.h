/// Where the notes stand in the view and in which state: the rules that all layers share.
#pragma once

#include <vector>

#include "engine/Song.h"
#include "scoreview/NoteState.h"

namespace sonavo {

/// The x of a time, moved on by the room of the bar lines before it.
float TimeToX(double timeMs, int spacingMs);

/// Whether nothing at that time or later can be seen any more.
bool IsBeyondView(int timeMs, int spacingMs);

/// When the note was played or, until then, when it is due.
int NoteTimeMs(const NoteRec& note);

/// A note's anchor. It lies on a whole pixel, so that head, stem and beam stay sharp and together.
int NoteX(const NoteRec& note);
int StaffY(int staffPos);

/// The entry before a scheduler's cursor; the first one until something has been struck.
int StruckLast(int cursor);

NoteStateEnum StateOf(int index, int current);

struct VisibleNoteRec {
    const NoteRec& Note;
    int Index;
    int X;
    int Y;
    NoteStateEnum State;  ///< The current note counts as future until it has been played.
    bool Concealed;       ///< A hidden note is revealed once it is past.
};

/// The entries in view, in order. The current one is among them even when the view has scrolled past its start.
std::vector<VisibleNoteRec> VisibleNotes(int current, InkEnum ink);
std::vector<VisibleNoteRec> VisibleChords(int current);

}  // namespace sonavo
