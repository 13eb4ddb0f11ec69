/// Single signs of the notation, for the note layers and for the lessons that lay out notes by hand.
///
/// (x, y) is a note's anchor: x is its place on the time axis and y its staff position + 300. The centre of the head
/// lies at (x + 18, y - 20). Durations count 1/64 of a whole note.
#pragma once

#include <vector>

#include "platform/Geometry.h"
#include "scoreview/NoteState.h"

namespace sonavo {

/// Makes the colour in which the signs of that state are printed the current one.
void SetNoteColor(NoteStateEnum state);

/// Head, stem, flags and dot. With a `beamState` other than 0 the flags are left out, so that a beam can join the stem.
void DrawNoteGlyph(int duration, NoteStateEnum state, int beamState, double x, double y);

void DrawRest(int duration, double x, int y, NoteStateEnum state);

/// Whether the character is a sharp ('^'), a flat ('_') or a natural ('='), which are drawn.
bool HasAccidentalSign(char accidental);

/// The sharp, flat or natural before a head; nothing for any other character.
void DrawAccidental(double x, int y, char accidental, NoteStateEnum state);

/// The mark of a note's `Dynamic` above its stem; nothing for a character that has no picture.
void DrawDecoration(double x, int y, char decoration, NoteStateEnum state);

/// The small marker of the sounding pitch; with the note's own y it lies in the middle of the head.
void DrawNoteDot(double x, int y);

/// Many markers at once, which costs hardly more than one.
void DrawNoteDots(std::vector<Point> anchors);

/// `count` short lines under or through a head, the first at height `y` and the others above it.
void DrawLedgerLines(double x, double y, int count);

/// The same for many notes at once, which costs hardly more than for one.
void AddLedgerLines(std::vector<Point>& ends, double x, double y, int count);
void DrawLedgerLines(std::vector<Point> ends);

/// The column that covers both staves in place of a hidden note.
void DrawHiddenNote(double x);

/// A beam in the current colour between the stems of the notes anchored at (x1, y1) and (x2, y2). Level 0 is the beam
/// of eighths, level 1 the second beam of sixteenths.
void DrawBeam(double x1, double y1, double x2, double y2, int level);

/// Lengthens the stem of the note at (x, y) up to a beam that passes through the anchor height `beamY`.
void DrawStemExtension(double x, int y, double beamY, NoteStateEnum state);

/// The arc under the heads of the notes anchored at (x1, y1) and (x2, y2).
void DrawSlur(int x1, int y1, int x2, int y2, NoteStateEnum state);

}  // namespace sonavo
