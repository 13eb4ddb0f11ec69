/// The short pieces that the narrated lessons carry with them, and how one becomes the current song.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Options.h"
#include "engine/Song.h"

namespace sonavo {

/// Notes by their index, from 0, both included.
struct NoteSpanRec {
    int First = 0;
    int Last = 0;
};

constexpr int staffPosA4 = 230;

/// In a major key, with the quarter as its beat.
struct PieceRec {
    int Tempo = 60;
    int BeatsPerBar = 4;
    /// How many beats come before the first full bar.
    int Upbeat = 0;
    KeyEnum Key = keyC;
    /// One for each note, in 1/64 of a whole note.
    std::vector<int> Lengths;
    /// Of the heads: one for each note, or one for all.
    std::vector<int> StaffPositions = {staffPosA4};
    /// The notes that have a bar line before them. The number of notes stands for one at the end.
    std::vector<int> BarLines;
    /// Whether a bar line pushes the notes after it to the right, as it does in an exercise.
    bool BarsTakeRoom = false;
    std::vector<int> Accents;
    std::vector<int> Flats;
    std::vector<int> Rests;
    std::vector<NoteSpanRec> Beams;
    std::vector<NoteSpanRec> Slurs;
    /// One for each note, as far as they go.
    std::vector<std::string_view> Lyrics;
    /// A run goes through them in order, and ends with the last. Without any, the piece is one part.
    std::vector<NoteSpanRec> Parts;
    VoiceEnum Voice = VoiceEnum::mute;
    /// Spreads the notes out.
    double SpeedFactor = 1;
};

/// `count` notes of one length.
std::vector<int> EqualNotes(int count, int length);

/// Beams that join the notes from `first` to `last` two by two.
std::vector<NoteSpanRec> BeamedPairs(int first, int last);

/// Replaces the song and all options, and rewinds the time line: nothing of the song before is left. The piece is
/// played with rhythm clicks, and shown with the cat and all hints but those on pitch.
void LoadPiece(const PieceRec& piece);

}  // namespace sonavo
