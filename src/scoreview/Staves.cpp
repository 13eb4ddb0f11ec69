#include "scoreview/Staves.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Pitch.h"
#include "engine/Song.h"
#include "scoreview/NotationTextures.h"

namespace sonavo {
namespace {

constexpr double signatureDepth = 10;
constexpr double staffDepth = 12;
constexpr Color staffColor{0.42, 0.39, 0.36};

constexpr int clefX = 20;
constexpr int keySignatureX = 80;
constexpr int meterDigitAdvance = 28;

void DrawMeterNumber(const std::string& digits, int centerX, int bottom) {
    int x = centerX - static_cast<int>(digits.size()) * meterDigitAdvance / 2;
    for (const char digit : digits) {
        DrawPicture(MeterDigitTextures[digit - '0'], Rect::At(x, bottom, 30, 40), signatureDepth);
        x += meterDigitAdvance;
    }
}

}  // namespace

void DrawStaffLines(int left, int right) {
    std::vector<Point> ends;
    for (const int bottom : {trebleStaffY, bassStaffY}) {
        for (int y = bottom; y <= bottom + staffHeight; y += staffLineGap)
            ends.insert(ends.end(), {{left, y}, {right, y}});
    }
    SetColor(staffColor);
    DrawLines(ends, staffDepth);
}

void DrawBarLineAt(int x) {
    for (const int bottom : {trebleStaffY, bassStaffY}) DrawLine({x, bottom}, {x, bottom + staffHeight}, staffDepth);
}

void DrawTrebleClef(int left) { DrawPicture(TrebleClefTexture, Rect::At(left + clefX, 445, 56, 146), signatureDepth); }

void DrawClefs(int left) {
    DrawTrebleClef(left);
    DrawPicture(BassClefTexture, Rect::At(left + clefX, bassStaffY, 58, 84), signatureDepth);
}

void DrawKeySignature(const ScoreRec& score, int left) {
    const Texture picture = KeySignatureTextures[KeySharps(score.Song.SongKey) + maxKeyAccidentals];
    DrawPicture(picture, Rect::At(left + keySignatureX, 335, 100, 260), signatureDepth);
}

void DrawTimeSignature(const ViewRec& view, const ScoreRec& score, int left) {
    const std::string beats = std::to_string(static_cast<unsigned>(score.Song.MeterNumerator));
    const std::string unit = std::to_string(static_cast<unsigned>(score.Song.MeterDenominator));
    // In the middle of the room for two digits.
    const int centerX = left + view.TimeSignatureX + meterDigitAdvance;
    for (const int bottom : {trebleStaffY, bassStaffY}) {
        DrawMeterNumber(beats, centerX, bottom + staffHeight / 2);
        DrawMeterNumber(unit, centerX, bottom);
    }
}

}  // namespace sonavo
