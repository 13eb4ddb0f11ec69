/// The pieces that the note-length lesson shows, plays and has the learner clap.
#pragma once

#include "frame/Sound.h"
#include "frame/SoundEnum.h"
#include "lessons/narration/Piece.h"
#include "lessons/narration/PieceNotation.h"

namespace sonavo {

/// Fifteen quarters in bars of four.
PieceRec QuartersInBarsPiece();
/// Four quarters of a second on middle C: the clock of the half-note and whole-note demonstrations.
PieceRec FourQuartersPiece();
/// Quarters and halves, for the learner to clap.
PieceRec ClappingPiece();
/// Ten half notes.
PieceRec HalvesPiece();
/// Fifteen quarters without bar lines.
PieceRec QuartersPiece();
/// Sixteen eighths, beamed in pairs.
PieceRec EighthsPiece();
/// A line of the farm song, with its words.
PieceRec FarmSongPiece();
/// The steps of the tango, with their words.
PieceRec TangoPiece();
/// Sixteen sixteenths, beamed in pairs.
PieceRec SixteenthsPiece();

/// A flute tone that the narration plays beside a picture, as loud as a note without a dynamic mark.
void PlayFluteTone(SoundEnum flute, SourceRoleEnum source = sourceMelody);

/// A flute tone on the melody source, with a click at its start where the narration counts it.
void Tone(SoundEnum flute, bool click = false);

/// Ends the tone on the melody source.
void Hush();

}  // namespace sonavo
