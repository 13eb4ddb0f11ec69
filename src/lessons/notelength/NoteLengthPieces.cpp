#include "lessons/notelength/NoteLengthPieces.h"

#include "engine/Players.h"
#include "frame/SoundBank.h"

namespace sonavo {
namespace {

PieceRec Rhythm(std::vector<int> lengths, std::vector<int> barLines, std::vector<NoteSpanRec> parts) {
    return {.Lengths = std::move(lengths),
            .BarLines = std::move(barLines),
            .BarsTakeRoom = true,
            .Parts = std::move(parts)};
}

}  // namespace

PieceRec QuartersInBarsPiece() { return Rhythm(EqualNotes(15, quarter), {4, 8, 12}, {{0, 3}, {4, 7}}); }

PieceRec FourQuartersPiece() {
    PieceRec piece = Rhythm(EqualNotes(4, quarter), {4}, {});
    piece.StaffPositions = {c4};
    return piece;
}

PieceRec ClappingPiece() {
    return Rhythm({quarter, quarter, quarter, quarter, quarter, quarter, half, quarter, half, quarter}, {4, 7, 10},
                  {{0, 3}, {4, 6}, {7, 9}});
}

PieceRec HalvesPiece() { return Rhythm(EqualNotes(10, half), {2, 4, 6, 8, 10}, {{0, 3}, {4, 6}, {7, 9}}); }

PieceRec QuartersPiece() { return Rhythm(EqualNotes(15, quarter), {}, {{0, 3}, {4, 7}}); }

PieceRec EighthsPiece() {
    PieceRec piece = Rhythm(EqualNotes(16, eighth), {8, 16}, {{0, 7}, {8, 15}});
    piece.StaffPositions = {c3};
    piece.Beams = BeamedPairs(0, 15);
    return piece;
}

PieceRec FarmSongPiece() {
    PieceRec piece =
        Rhythm({eighth, eighth, quarter, eighth, eighth, quarter, eighth, eighth, eighth, eighth, quarter, quarter},
               {6, 12}, {{0, 5}, {6, 11}});
    piece.StaffPositions = {g4};
    piece.Lyrics = {"Here", "a", "chick,", "there", "a", "chick,", "Ev-", "ry-", "where", "a", "chick-", "chick"};
    // Eighths that share a beat are beamed.
    piece.Beams = {{0, 1}, {3, 4}, {6, 7}, {8, 9}};
    // At a second a beat an eighth is narrower than a five-letter word: spread out, the words keep apart.
    piece.SpeedFactor = 1.4;
    return piece;
}

PieceRec TangoPiece() {
    std::vector<int> lengths;
    std::vector<std::string_view> lyrics;
    for (int bar = 0; bar < 3; ++bar) {
        lengths.insert(lengths.end(), {quarter, quarter, eighth, eighth, quarter});
        lyrics.insert(lyrics.end(), {"Walk,", "Walk,", "Tan-", "go,", "Close;"});
    }
    PieceRec piece = Rhythm(lengths, {5, 10, 15}, {{0, 4}, {5, 14}});
    piece.Lyrics = lyrics;
    return piece;
}

PieceRec SixteenthsPiece() {
    PieceRec piece = Rhythm(EqualNotes(16, sixteenth), {16}, {});
    piece.StaffPositions = {c2};
    piece.Beams = BeamedPairs(0, 15);
    return piece;
}

void PlayFluteTone(SoundEnum flute, SourceRoleEnum source) {
    constexpr double unmarkedGain = 0.5;
    PlayBufferOnSource(SoundSources[source], SoundBuffers[flute], unmarkedGain);
}

void Tone(SoundEnum flute, bool click) {
    if (click) PlayEffect(countNumClick);
    PlayFluteTone(flute);
}

void Hush() { StopSource(SoundSources[sourceMelody]); }

}  // namespace sonavo
