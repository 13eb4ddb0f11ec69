#include "scoreview/NoteLayers.h"

#include "engine/Timeline.h"
#include "frame/Palette.h"
#include "platform/Drawing.h"
#include "scoreview/Glyphs.h"
#include "scoreview/Staves.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

constexpr std::array<Color, 3> barLineColors{{black, {1, 0, 1}, {0.4, 0.3, 1}}};

/// A slur is current from its first note to its last.
NoteStateEnum SlurState(SlurSpanRec span, int note) {
    if (span.First > Timeline.CurrentNote) return NoteStateEnum::future;
    return span.Last >= note - 1 ? NoteStateEnum::current : NoteStateEnum::past;
}

}  // namespace

void DrawNoteHeads(InkEnum ink) {
    std::vector<Point> pitches;
    std::vector<Point> ledgerLines;
    for (const VisibleNoteRec& shown : VisibleNotes(Timeline.CurrentNote, ink)) {
        const NoteRec& note = shown.Note;
        if (shown.Concealed) {
            DrawHiddenNote(shown.X);
            continue;
        }
        AddLedgerLines(ledgerLines, shown.X, StaffY(note.LedgerPos), note.LedgerCount);
        if (note.IsRest()) {
            DrawRest(note.Duration, shown.X, shown.Y, shown.State);
        } else {
            DrawNoteGlyph(note.Duration, shown.State, DrawnBeamState(shown.Index), shown.X, shown.Y);
            pitches.emplace_back(shown.X, StaffY(note.RawStaffPos));
        }
    }
    DrawLedgerLines(ledgerLines);
    DrawNoteDots(pitches);
}

void DrawAccidentals(int note, InkEnum ink) {
    for (const VisibleNoteRec& shown : VisibleNotes(StruckLast(note), ink)) {
        if (!shown.Concealed) DrawAccidental(shown.X, shown.Y, shown.Note.Accidental, shown.State);
    }
}

void DrawDecorations(int note, InkEnum ink) {
    for (const VisibleNoteRec& shown : VisibleNotes(StruckLast(note), ink)) {
        if (!shown.Concealed) DrawDecoration(shown.X, shown.Y, shown.Note.Dynamic, shown.State);
    }
}

void DrawSlurs(int note, InkEnum ink) {
    for (const VisibleNoteRec& shown : VisibleNotes(Timeline.CurrentNote, ink)) {
        const SlurSpanRec span = shown.Note.SlurSpans[0];
        if (shown.Note.SlurMark != markFirst || span.Last <= span.First) continue;
        const NoteRec& first = Tables.Notes[span.First];
        const NoteRec& last = Tables.Notes[span.Last];
        DrawSlur(NoteX(first), StaffY(first.StaffPos), NoteX(last), StaffY(last.StaffPos),
                 ink == InkEnum::plain ? NoteStateEnum::future : SlurState(span, note));
    }
}

void DrawBarLines(int note) {
    const int current = StruckLast(note);
    // A bar line goes with the note after it. The end entry carries the final bar line.
    for (int index = 0; index <= Tables.NoteCount; ++index) {
        const NoteRec& after = Tables.Notes[index];
        if (index > current && IsBeyondView(NoteTimeMs(after), after.SpacingMs)) break;
        if (after.BarLine == barNone || IsBeforeNotes(NoteX(after))) continue;
        SetColor(ForState(barLineColors, StateOf(index, current)));
        DrawBarLineAt(NoteX(after) - 3);
        if (after.BarLine == barDouble) DrawBarLineAt(NoteX(after) - 7);
    }
}

void DrawNotes(int note, InkEnum ink) {
    DrawNoteHeads(ink);
    DrawBeamsAndStems(ink);
    DrawAccidentals(note, ink);
    DrawDecorations(note, ink);
    DrawSlurs(note, ink);
}

}  // namespace sonavo
