#include "scoreview/Glyphs.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/Song.h"
#include "frame/Palette.h"
#include "scoreview/NotationTextures.h"
#include "scoreview/Staves.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

constexpr double nearSignDepth = 9;
constexpr double signDepth = 10;
constexpr double farSignDepth = 11;

constexpr int eighth = 8;
constexpr int dottedQuarter = 24;
constexpr int half = 32;

// From a note's anchor.
constexpr int glyphLeft = -2;
constexpr int stemLeft = 25;
constexpr int stemTop = 29;

constexpr int beamThickness = 5;
constexpr int beamLevelGap = 9;

/// The inks of the note pictures, so that a beam is printed as dark as the stems it joins.
constexpr std::array<Color, 3> noteColors{{
    {64 / 255.0, 61 / 255.0, 59 / 255.0},
    {140 / 255.0, 198 / 255.0, 63 / 255.0},
    {0, 173 / 255.0, 239 / 255.0},
}};
constexpr Color pitchMarkerColor{1, 0.5, 1};

enum AccidentalEnum { sharp, flat, natural };
enum DecorationEnum { loud, soft };

/// The place of a length's pictures, or of the fallback's when it has none.
std::size_t GlyphIndex(int duration, int fallback) {
    const auto found = std::ranges::find(glyphDurations, duration);
    return found == glyphDurations.end() ? GlyphIndex(fallback, fallback) : found - glyphDurations.begin();
}

int WithoutFlags(int duration) {
    if (duration >= quarterNoteLength) return duration;
    const bool dotted = duration == sixteenthNoteLength * 3 / 2 || duration == eighth * 3 / 2;
    return dotted ? dottedQuarter : quarterNoteLength;
}

Rect GlyphArea(double x, double bottom) { return Rect::At(Nearest(x) + glyphLeft, bottom, glyphWidth, glyphHeight); }

}  // namespace

void SetNoteColor(NoteStateEnum state) { SetColor(ForState(noteColors, state)); }

void DrawNoteGlyph(int duration, NoteStateEnum state, int beamState, double x, double y) {
    const std::size_t glyph = GlyphIndex(beamState == beamNone ? duration : WithoutFlags(duration), quarterNoteLength);
    DrawPicture(ForState(NoteGlyphTextures[glyph], state), GlyphArea(x, y - 34), signDepth);
}

void DrawRest(int duration, double x, int y, NoteStateEnum state) {
    int bottom = y - 33;
    if (duration >= half && (y - StaffY(0)) / 5 % 2 != 0) bottom -= 10;
    if (duration == sixteenthNoteLength) bottom -= 12;
    DrawPicture(ForState(RestTextures[GlyphIndex(duration, eighth)], state), GlyphArea(x, bottom), nearSignDepth);
}

bool HasAccidentalSign(char accidental) { return accidental == '^' || accidental == '_' || accidental == '='; }

void DrawAccidental(double x, int y, char accidental, NoteStateEnum state) {
    const auto draw = [&](AccidentalEnum sign) {
        DrawPicture(ForState(AccidentalTextures[sign], state), Rect::At(Nearest(x) - 7, y - 33, 20, 28), signDepth);
    };
    if (accidental == '^') draw(sharp);
    if (accidental == '_') draw(flat);
    if (accidental == '=') draw(natural);
}

void DrawDecoration(double x, int y, char decoration, NoteStateEnum state) {
    const auto draw = [&](const StateTextures& sign) {
        DrawPicture(ForState(sign, state), Rect::At(Nearest(x) + 17, y + 25, 20, 30), signDepth);
    };
    if (decoration == loudDynamic) draw(DecorationTextures[loud]);
    if (decoration == softDynamic) draw(DecorationTextures[soft]);
    if (decoration == '.' || decoration == 'H' || decoration == 'M') draw(AccidentalTextures[sharp]);
}

void DrawNoteDot(double x, int y) { DrawNoteDots({Point{x, y}}); }

void DrawNoteDots(std::vector<Point> anchors) {
    for (Point& place : anchors) place = {Nearest(place.X) + 18, place.Y - 20};
    SetColor(pitchMarkerColor);
    DrawPoints(anchors, nearSignDepth, 3);
}

void AddLedgerLines(std::vector<Point>& ends, double x, double y, int count) {
    for (int line = 0; line < count; ++line) {
        const double lineY = y + line * staffLineGap;
        ends.insert(ends.end(), {{Nearest(x) + 4, lineY}, {Nearest(x) + 34, lineY}});
    }
}

void DrawLedgerLines(std::vector<Point> ends) {
    if (ends.empty()) return;
    SetColor(black);
    DrawLines(ends, farSignDepth);
}

void DrawLedgerLines(double x, double y, int count) {
    std::vector<Point> ends;
    AddLedgerLines(ends, x, y, count);
    DrawLedgerLines(ends);
}

void DrawHiddenNote(double x) {
    DrawPicture(HiddenNoteTexture, Rect::At(Nearest(x) + glyphLeft, 365, glyphWidth, 199), nearSignDepth);
}

void DrawBeam(double x1, double y1, double x2, double y2, int level) {
    const int top = stemTop - level * beamLevelGap;
    const int bottom = top - beamThickness;
    const double left = x1 + stemLeft;
    const double right = x2 + stemLeft;
    if (y1 == y2) return FillRect({left, right, y1 + bottom, y1 + top}, farSignDepth);

    const std::array<Point, 4> corners{
        {{left, y1 + bottom}, {right, y2 + bottom}, {right, y2 + top}, {left, y1 + top}}};
    FillPolygon(corners, farSignDepth);
    // A polygon's slanted edges are jagged; smoothed lines soften them. Lines run half a pixel further right and up.
    for (const int edge : {bottom, top}) {
        DrawLine({left - 0.5, y1 + edge - 0.5}, {right - 0.5, y2 + edge - 0.5}, farSignDepth);
    }
}

void DrawStemExtension(double x, int y, double beamY, NoteStateEnum state) {
    if (Nearest(beamY) <= y) return;
    const Rect area = Rect::At(Nearest(x) + glyphLeft, y + stemTop, glyphWidth, Nearest(beamY) - y);
    DrawPicture(ForState(StemTextures, state), area, nearSignDepth);
}

void DrawSlur(int x1, int y1, int x2, int y2, NoteStateEnum state) {
    const std::array<Point, 4> corners{
        {{x1 + 15, y1 - 42}, {x2 + 15, y2 - 42}, {x2 + 15, y2 - 22}, {x1 + 15, y1 - 22}}};
    DrawPicture(ForState(SlurTextures, state), corners, farSignDepth);
}

}  // namespace sonavo
