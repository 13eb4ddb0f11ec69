#include "scoreview/TextRows.h"

#include <cctype>

#include "engine/Options.h"
#include "frame/Text.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

/// From a note's anchor to its texts.
constexpr int textIndent = 10;

constexpr int chordMarkY = 590;
constexpr int chordY = 580;
constexpr int lyricY = 295;
constexpr int countingY = 282;
constexpr int labelY = 265;
constexpr int degreeCaretY = 271;

constexpr std::array<Color, 3> textColors{{black, {0, 136 / 255.0, 0}, {0, 0, 1}}};

void SetChordColor(const VisibleNoteRec& shown, int cursor) {
    SetColor(ForState(textColors, StateOf(shown.Index, StruckLast(cursor))));
}

/// A scale degree is written with a caret before it, and shown with the caret above its number.
void DrawLabel(std::string_view label, int x) {
    if (!label.starts_with('^')) return DrawTextBack(label, x, labelY);
    label.remove_prefix(1);
    const bool altered = !label.empty() && std::isdigit(static_cast<unsigned char>(label.front())) == 0;
    DrawTextBack(label, x, labelY);
    DrawTextBack("^", altered ? x + characterWidth : x, degreeCaretY);
}

/// Dark where a note starts, pale on rests and on the beats within a note.
Color SyllableColor(const ScoreRec& score, const CountEventRec& event, bool played) {
    if (event.Onset && !score.Tables.Notes[event.NoteIndex].IsRest())
        return played ? Color{0.1, 0.1, 1} : Color{0.1, 0.1, 0.1};
    return played ? Color{0.8, 0.8, 1} : Color{0.8, 0.8, 0.4};
}

}  // namespace

void DrawChordSymbols(const ViewRec& view, const ScoreRec& score, int chord) {
    for (const VisibleNoteRec& shown : VisibleChords(view, score, StruckLast(chord))) {
        if (shown.Concealed) continue;
        SetChordColor(shown, chord);
        DrawText(shown.Note.ChordText, shown.X + textIndent, chordY);
    }
}

void DrawChordMarks(const ViewRec& view, const ScoreRec& score, int chord) {
    for (const VisibleNoteRec& shown : VisibleChords(view, score, StruckLast(chord))) {
        if (shown.Note.Dynamic == ' ' || shown.Concealed) continue;
        SetChordColor(shown, chord);
        DrawText(">", shown.X + textIndent, chordMarkY);
    }
}

void DrawLyrics(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink) {
    for (const VisibleNoteRec& shown : VisibleNotes(view, score, StruckLast(note), ink)) {
        if (shown.Concealed) continue;
        const std::string& lyric = shown.Note.Lyric;
        SetColor(ForState(textColors, shown.State));
        DrawTextBack(lyric, shown.X + textIndent, lyricY);
        if (shown.Note.Melisma) DrawUnderscores(static_cast<int>(lyric.size()), shown.X + textIndent, lyricY);
    }
}

void DrawCountingSyllables(const ViewRec& view, const ScoreRec& score) {
    if (!score.Options.ShowCountingHints) return;
    for (int index = 0; index < score.Tables.Notes[score.Tables.NoteCount].CountIndex; ++index) {
        const CountEventRec& event = score.Tables.CountEvents[index];
        const bool played = event.ClickPlayedMs != notPlayed && event.ClickPlayedMs < score.CaptureClockMs;
        // Counted where its note stands, and gone with it.
        const int timeMs = WithNoteMs(score, event.NoteIndex, event.TimeMs);
        if (IsBeyondView(view, timeMs, event.SpacingMs)) break;
        if (!IsNoteInView(view, score, event.NoteIndex) || timeMs < view.Scroll.ViewStartMs) continue;
        if (event.Kind != countBeat && !event.Onset) continue;
        SetColor(SyllableColor(score, event, played));
        DrawTextBack({&event.Syllable, 1}, TimeToX(view, timeMs, event.SpacingMs) + textIndent, countingY);
    }
}

void DrawNoteLabels(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink) {
    for (const VisibleNoteRec& shown : VisibleNotes(view, score, StruckLast(note), ink)) {
        if (shown.Concealed) continue;
        SetColor(ForState(textColors, shown.State));
        DrawLabel(shown.Note.Label, shown.X + textIndent);
    }
}

}  // namespace sonavo
