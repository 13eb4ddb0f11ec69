#include <algorithm>
#include <array>
#include <optional>

#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/Text.h"
#include "scoreview/Glyphs.h"
#include "scoreview/NoteLayers.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

/// A steeper beam would cut through the heads of a leap.
constexpr double maxBeamSlope = 0.6;

// Each note draws its own piece of the beam, in its own colour. The piece begins this far before the note.
constexpr int sixteenthLeadIn = 8;
constexpr int eighthLeadIn = 16;
constexpr int stemWidth = 2;

/// A group's beam, as the height at which a note's anchor would have to lie for its stem to end in it.
struct BeamLineRec {
    double X;
    double Y;
    double Slope;

    double HeightAt(double x) const { return Y + Slope * (x - X); }

    /// A stem ends where the beam is lower, so that no corner of it sticks out.
    double StemHeightAt(double x) const { return std::min(HeightAt(x), HeightAt(x + stemWidth)); }
};

struct PieceRec {
    int From;
    int To;
};

struct PiecesRec {
    PieceRec Primary;
    std::optional<PieceRec> Secondary;
};

/// The notes that a beam joins: its group without the rests at either end, since a rest has no stem to join.
struct StemmedRec {
    int First;
    int Last;
};

std::optional<StemmedRec> StemmedNotes(const ScoreRec& score, const NoteRec& member) {
    StemmedRec notes{member.BeamFirst, member.BeamLast};
    while (notes.First < notes.Last && score.Tables.Notes[notes.First].IsRest()) ++notes.First;
    while (notes.Last > notes.First && score.Tables.Notes[notes.Last].IsRest()) --notes.Last;
    if (notes.First == notes.Last) return std::nullopt;
    return notes;
}

/// The beam rests on the group's highest note and leans from the first note to the last.
BeamLineRec BeamLineOf(const ViewRec& view, const ScoreRec& score, StemmedRec notes) {
    const NoteRec& first = score.Tables.Notes[notes.First];
    const NoteRec& last = score.Tables.Notes[notes.Last];
    int highest = notes.First;
    for (int index = notes.First; index <= notes.Last; ++index) {
        if (!score.Tables.Notes[index].IsRest() &&
            score.Tables.Notes[index].StaffPos > score.Tables.Notes[highest].StaffPos)
            highest = index;
    }
    const double slope =
        1.0 * (last.StaffPos - first.StaffPos) / std::max(NoteX(view, score, last) - NoteX(view, score, first), 1);
    BeamLineRec line{1.0 * NoteX(view, score, score.Tables.Notes[highest]),
                     1.0 * StaffY(score.Tables.Notes[highest].StaffPos),
                     std::clamp(slope, -maxBeamSlope, maxBeamSlope)};

    // Leaning, it may pass below the top of another note's stem, or through a rest under it. Held as high as that
    // rest's anchor, it clears the rest's upper hook.
    for (int index = notes.First; index <= notes.Last; ++index) {
        line.Y += std::max(StaffY(score.Tables.Notes[index].StaffPos) -
                               line.StemHeightAt(NoteX(view, score, score.Tables.Notes[index])),
                           0.0);
    }
    return line;
}

PiecesRec PiecesOf(const ViewRec& view, const ScoreRec& score, const VisibleNoteRec& shown, BeamStateEnum state) {
    const NoteRec& next = score.Tables.Notes[shown.Index + 1];
    const int x = shown.X;
    const int nextX = NoteX(view, score, next);
    const int end = nextX - (next.Duration <= sixteenthNoteLength ? sixteenthLeadIn : eighthLeadIn);
    const PieceRec lead{x - sixteenthLeadIn, x + stemWidth};
    const PieceRec through{lead.From, end};
    const PieceRec opening{x, nextX - sixteenthLeadIn};
    switch (state) {
        case beamShortFirst: return {opening, opening};
        case beamInner: return {{x - eighthLeadIn, end}, {}};
        case beamShortAfterShort: return {through, lead};
        case beamShortBetweenShort: return {through, through};
        case beamShortAfterLong: return {through, PieceRec{x, end}};
        case beamLast: return {{x - eighthLeadIn, lead.To}, {}};
        case beamShortLast: return {lead, lead};
        default: return {{x, end}, {}};
    }
}

void DrawPiece(const BeamLineRec& line, PieceRec piece, int level) {
    DrawBeam(piece.From, line.HeightAt(piece.From), piece.To, line.HeightAt(piece.To), level);
}

/// The pieces of one beam that follow each other in one colour, drawn as one: a software renderer pays for every
/// shape it is given.
struct BeamRunRec {
    int Group;
    NoteStateEnum State;
    BeamLineRec Line;
    PieceRec Piece;
};

using OpenRuns = std::array<std::optional<BeamRunRec>, 2>;  ///< By level.

void FinishRun(OpenRuns& runs, int level) {
    std::optional<BeamRunRec>& run = runs[level];
    if (!run) return;
    SetNoteColor(run->State);
    DrawPiece(run->Line, run->Piece, level);
    run.reset();
}

void AddPiece(OpenRuns& runs, int level, const BeamRunRec& piece) {
    std::optional<BeamRunRec>& run = runs[level];
    const bool joins = run && run->Group == piece.Group && run->State == piece.State &&
                       piece.Piece.From <= run->Piece.To + 1 && piece.Piece.To >= run->Piece.From - 1;
    if (joins) {
        run->Piece = {std::min(run->Piece.From, piece.Piece.From), std::max(run->Piece.To, piece.Piece.To)};
        return;
    }
    FinishRun(runs, level);
    run = piece;
}

}  // namespace

BeamStateEnum DrawnBeamState(const ScoreRec& score, int index) {
    const NoteRec& note = score.Tables.Notes[index];
    if (note.BeamState == beamNone) return beamNone;
    const auto notes = StemmedNotes(score, note);
    if (!notes || index < notes->First || index > notes->Last) return beamNone;
    const bool isShort = note.Duration <= sixteenthNoteLength;
    if (index == notes->First && index != note.BeamFirst) return isShort ? beamShortFirst : beamFirst;
    if (index == notes->Last && index != note.BeamLast) return isShort ? beamShortLast : beamLast;
    return note.BeamState;
}

void DrawBeamsAndStems(const ViewRec& view, const ScoreRec& score, InkEnum ink) {
    OpenRuns runs;
    for (const VisibleNoteRec& shown : VisibleNotes(view, score, score.Timeline.CurrentNote, ink)) {
        double beamY = shown.Y;
        const BeamStateEnum state = DrawnBeamState(score, shown.Index);
        if (state != beamNone) {
            const StemmedRec notes = *StemmedNotes(score, shown.Note);
            const BeamLineRec line = BeamLineOf(view, score, notes);
            const PiecesRec pieces = PiecesOf(view, score, shown, state);
            AddPiece(runs, 0, {notes.First, shown.State, line, pieces.Primary});
            if (pieces.Secondary) AddPiece(runs, 1, {notes.First, shown.State, line, *pieces.Secondary});
            beamY = line.StemHeightAt(shown.X);
            if (!shown.Note.IsRest()) DrawStemExtension(shown.X, shown.Y, beamY, shown.State);
        }
        if (shown.Note.TupletPos == markInner) {
            SetNoteColor(shown.State);
            DrawText("3", shown.X + 20, beamY + 40);
        }
    }
    for (const int level : {0, 1}) FinishRun(runs, level);
}

}  // namespace sonavo
