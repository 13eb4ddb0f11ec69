#include "scoreview/NoteLayers.h"

#include "engine/Options.h"
#include "engine/Timeline.h"
#include "frame/Palette.h"
#include "platform/Drawing.h"
#include "scoreview/Glyphs.h"
#include "scoreview/Staves.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

constexpr std::array<Color, 3> barLineColors{{black, {1, 0, 1}, {0.4, 0.3, 1}}};

// From the anchor of the note after the bar line. A sign before the head needs the room up to its own left edge.
constexpr int barLineLeft = 3;
constexpr int barLineLeftOfSign = 7;
constexpr int doubleBarLineGap = 4;

/// Where no sign is drawn, the bar line does not give way either: its place would tell that there is one.
bool SignStandsBefore(const ScoreRec& score, int note) {
    return !score.Options.BlindExercise && !IsConcealed(score, note) &&
           HasAccidentalSign(score.Tables.Notes[note].Accidental);
}

/// A slur is current from its first note to its last.
NoteStateEnum SlurState(const ScoreRec& score, SlurSpanRec span, int note) {
    if (span.First > score.Timeline.CurrentNote) return NoteStateEnum::future;
    return span.Last >= note - 1 ? NoteStateEnum::current : NoteStateEnum::past;
}

}  // namespace

void DrawNoteHeads(const ViewRec& view, const ScoreRec& score, InkEnum ink) {
    std::vector<Point> pitches;
    std::vector<Point> ledgerLines;
    for (const VisibleNoteRec& shown : VisibleNotes(view, score, score.Timeline.CurrentNote, ink)) {
        const NoteRec& note = shown.Note;
        if (shown.Concealed) {
            DrawHiddenNote(shown.X);
            continue;
        }
        AddLedgerLines(ledgerLines, shown.X, StaffY(note.LedgerPos), note.LedgerCount);
        if (note.IsRest()) {
            DrawRest(note.Duration, shown.X, shown.Y, shown.State);
        } else {
            DrawNoteGlyph(note.Duration, shown.State, DrawnBeamState(score, shown.Index), shown.X, shown.Y);
            pitches.emplace_back(shown.X, StaffY(note.RawStaffPos));
        }
    }
    DrawLedgerLines(ledgerLines);
    DrawNoteDots(pitches);
}

void DrawAccidentals(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink) {
    for (const VisibleNoteRec& shown : VisibleNotes(view, score, StruckLast(note), ink)) {
        if (!shown.Concealed) DrawAccidental(shown.X, shown.Y, shown.Note.Accidental, shown.State);
    }
}

void DrawDecorations(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink) {
    for (const VisibleNoteRec& shown : VisibleNotes(view, score, StruckLast(note), ink)) {
        if (!shown.Concealed) DrawDecoration(shown.X, shown.Y, shown.Note.Dynamic, shown.State);
    }
}

void DrawSlurs(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink) {
    for (const VisibleNoteRec& shown : VisibleNotes(view, score, score.Timeline.CurrentNote, ink)) {
        const SlurSpanRec span = shown.Note.SlurSpans[0];
        if (shown.Note.SlurMark != markFirst || span.Last <= span.First) continue;
        const NoteRec& first = score.Tables.Notes[span.First];
        const NoteRec& last = score.Tables.Notes[span.Last];
        DrawSlur(NoteX(view, score, first), StaffY(first.StaffPos), NoteX(view, score, last), StaffY(last.StaffPos),
                 ink == InkEnum::plain ? NoteStateEnum::future : SlurState(score, span, note));
    }
}

void DrawBarLines(const ViewRec& view, const ScoreRec& score, int note) {
    const int current = StruckLast(note);
    // A bar line goes with the note after it. The end entry carries the final bar line.
    for (int index = 0; index <= score.Tables.NoteCount; ++index) {
        const NoteRec& after = score.Tables.Notes[index];
        if (index > current && IsBeyondView(view, NoteTimeMs(score, after), after.SpacingMs)) break;
        if (after.BarLine == barNone) continue;
        const int x = NoteX(view, score, after);
        if (IsBeforeNotes(view, x)) continue;
        const int barX = x - (SignStandsBefore(score, index) ? barLineLeftOfSign : barLineLeft);
        SetColor(ForState(barLineColors, StateOf(index, current)));
        DrawBarLineAt(barX);
        if (after.BarLine == barDouble) DrawBarLineAt(barX - doubleBarLineGap);
    }
}

void DrawNotes(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink) {
    DrawNoteHeads(view, score, ink);
    DrawBeamsAndStems(view, score, ink);
    DrawAccidentals(view, score, note, ink);
    DrawDecorations(view, score, note, ink);
    DrawSlurs(view, score, note, ink);
}

}  // namespace sonavo
