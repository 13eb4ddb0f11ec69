/// Time drawn beside the notation: a bracket under a note spans its length on the time axis, a bar grows in it while
/// the note sounds, and the tree of note values stacks a whole note over halves, quarters, eighths and sixteenths.
#pragma once

#include <array>
#include <optional>

namespace sonavo {

/// The time axis of the brackets and the tree: a second is about 71 pixels.
inline constexpr double pxPerMs = 0.0714;

/// How far the notes slide to the right to make room for the tree, and how far they have come on this step when the
/// slide began at `firstStep`: it takes 20 steps.
inline constexpr int slidePx = 144;
int Slide(int firstStep);

/// Anchor heights of the rows of the tree.
enum TreeRowEnum { rowWhole, rowHalves, rowQuarters, rowEighths, rowSixteenths, treeRowCount };
inline constexpr std::array<int, treeRowCount> treeRowY{620, 550, 480, 410, 340};

/// A note's bracket, from its anchor.
void DrawDurationBracket(double x, int y, int durationMs, double pxPerMs, bool red = false);

/// The bar that grows in the bracket while `nowMs` lies in the note.
void DrawDurationProgress(double x, int y, int durationMs, double pxPerMs, int startMs, int nowMs);

/// Lines from the start of the notes, `spacingPx` apart.
void DrawOneSecondGrid(double spacingPx);

/// "1 + 2 + 3 + 4 +" under a bar of a second a beat, with the first `syllables` of "e" and "a" between them.
void DrawCountingSymbols(int syllables, int shiftPx, double pxPerMs);

/// One of the pictures of the tree. Its notes are drawn from the time axis, so that the same tree serves as a still
/// picture, slides, widens, grows sixteenths, or follows the clock of a demonstration.
struct ValueTreeRec {
    double OriginX = 294;
    double PxPerMs = pxPerMs;
    std::array<bool, treeRowCount> Rows{true, true, true, true, false};
    /// How many of the eighths and of the pairs of sixteenths there are.
    int Eighths = 8;
    int SixteenthPairs = 0;
    bool Beamed = true;
    /// How many notes of each row have their bracket in red.
    std::array<int, treeRowCount> Red{};
    /// Colours each note by whether it has sounded, and grows the bar of the sounding ones.
    std::optional<int> ClockMs;
};

void DrawValueTree(const ValueTreeRec& tree);

/// The brackets under the notes of the loaded piece, and the bar of the one that sounds.
void DrawPieceDurationBars();

}  // namespace sonavo
