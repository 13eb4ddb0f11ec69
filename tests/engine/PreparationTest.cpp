#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Names.h"
#include "engine/Options.h"
#include "engine/Pitch.h"
#include "engine/Preparation.h"
#include "engine/View.h"
#include "support/music/TestSong.h"

namespace sonavo {
namespace {

using testing::ElementsAre;

template <typename Field>
std::vector<Field> Column(Field NoteRec::*field) {
    std::vector<Field> column;
    for (int index = 0; index < Tables.NoteCount; ++index) column.push_back(Tables.Notes[index].*field);
    return column;
}

std::string Row(std::string NoteRec::*field) {
    std::string row;
    for (const std::string& text : Column(field)) row.append(text).append("|");
    return row;
}

void TransposeBy(int halfSteps) {
    Options.Transpose = halfSteps;
    TransposeSong();
}

TEST(StaffPositions, GoThereAndBackAndTheSungScaleLiesTwoLettersLower) {
    for (int pitch = -12; pitch < 76; ++pitch) EXPECT_EQ(StaffPositionToPitch(PitchToStaffPosition(pitch)), pitch);
    EXPECT_EQ(PitchToStaffPosition(0), 20);
    EXPECT_EQ(PitchToStaffPosition(pitchC4), 180);
    EXPECT_EQ(PitchToStaffPosition(pitchA4), 230);

    EXPECT_NEAR(FrequencyToStaffPosition(261.626), 160, 0.01);
    EXPECT_NEAR(FrequencyToStaffPosition(PitchFrequency(pitchC4 + 4.5)), 185, 0.01) << "between E and F";
    for (const double outside : {0., 6., 54.9, 1319.}) EXPECT_EQ(FrequencyToStaffPosition(outside), 0);
}

TEST(Labels, EveryModeNamesTheSameTune) {
    SetTestSong({{34}, {restPitch}, {33}, {32}, {35}, {39}});  // G, rest, F#, F, G#, C
    Song.SongKey = keyG;
    const std::pair<LabelModeEnum, const char*> cases[] = {
        {LabelModeEnum::lyrics, "||||||"},
        {LabelModeEnum::pitchNotation, "G4||F#4|F4|G#4|C5|"},
        {LabelModeEnum::solfege, "So||Fi|Fa|Si|Do|"},
        {LabelModeEnum::degrees, "^1||^7|^b7|^#1|^4|"},
        {LabelModeEnum::relSolfege, "Do||Ti|Te|Di|Fa|"},
        {LabelModeEnum::halfStepChanges, "||-1|-1|+3|+4|"},
    };
    for (const auto& [mode, row] : cases) {
        LabelMode = mode;
        RefreshNoteLabels();
        EXPECT_EQ(Row(&NoteRec::Label), row);
    }

    Song.SongMinor = true;
    LabelMode = LabelModeEnum::degrees;
    RefreshNoteLabels();
    EXPECT_EQ(Tables.Notes[0].Label, "^b3") << "G in E minor";
}

TEST(Transposition, MovesKeyHeadsSyllablesChordsBandsAndCues) {
    SetTestSong({{27}, {32}, {33}, {restPitch}});  // C, F, F#
    for (int index = 0; index < 3; ++index)
        Tables.Notes[index].Lyric = FixedSolfegeName(false, Tables.Notes[index].Pitch);
    Tables.Chords[0].ChordText = "C7/E";
    KeepLoadedSong();

    TransposeBy(5);
    EXPECT_EQ(Song.SongKey, keyF);
    EXPECT_EQ(View.NotesStartX, 164);
    EXPECT_THAT(Column(&NoteRec::Pitch), ElementsAre(32, 37, 38, 0));
    EXPECT_THAT(Column(&NoteRec::StaffPos), ElementsAre(210, 240, 240, 0));
    EXPECT_THAT(Column(&NoteRec::Accidental), ElementsAre(' ', ' ', '=', ' '));
    EXPECT_EQ(Row(&NoteRec::Lyric), "Fa|Te|Ti||");
    EXPECT_EQ(Tables.Chords[0].ChordText, "F7/A");
    EXPECT_EQ(Tables.Chords[0].ChordSound, ChordNameToSound("F"));
    EXPECT_NEAR(Tables.Notes[0].BandLow, 339.29, 0.01);
    EXPECT_EQ(Tables.CountOffNote.Pitch, 32);
    EXPECT_EQ(Tables.ExerciseParts[0].LastPitch, 38);

    TransposeBy(0);
    EXPECT_EQ(Song.SongKey, keyC);
    EXPECT_THAT(Column(&NoteRec::Accidental), ElementsAre(' ', ' ', '^', ' '));
    EXPECT_EQ(Row(&NoteRec::Lyric), "Do|Fa|Fi||");
}

TEST(Transposition, WhatIsWrittenAlwaysReadsAsWhatSounds) {
    std::vector<TestNoteRec> chromatic;
    for (int pitch = 3; pitch < 15; ++pitch) chromatic.push_back({pitch});
    SetTestSong(chromatic);
    Tables.Notes[0].Lyric = "Do";
    Tables.Notes[1].Lyric = "you";
    KeepLoadedSong();
    for (int halfSteps = -12; halfSteps <= 12; ++halfSteps) {
        TransposeBy(halfSteps);
        EXPECT_EQ(Tables.Notes[0].Lyric, "Do") << "words stay";
        for (int index = 0; index < Tables.NoteCount; ++index) {
            const NoteRec& note = Tables.Notes[index];
            const int alteration = note.Accidental == ' ' ? KeyAlteration(Song.SongKey, StaffLetter(note.StaffPos))
                                                          : (note.Accidental == '^') - (note.Accidental == '_');
            EXPECT_EQ(StaffPositionToPitch(note.StaffPos) + alteration, 3 + index + halfSteps) << halfSteps;
        }
    }
}

TEST(Timing, FollowsANewTempoWithoutGaps) {
    SetTestSong({{27, 16}, {29, 12}, {31, 36}, {32, 16}});
    Options.Tempo = 35;
    ApplyTempo();
    ComputeNoteTimes();
    EXPECT_THAT(Column(&NoteRec::StartMs), ElementsAre(0, 1714, 3000, 6857));
    EXPECT_THAT(Column(&NoteRec::LengthMs), ElementsAre(1714, 1286, 3857, 1714));
    EXPECT_EQ(Tables.Chords[1].StartMs, 6857);
    EXPECT_EQ(Tables.CountEvents[Tables.Notes[2].CountIndex].TimeMs, 3000);
    // A counting position lasts until the next, so that the rounding of their times leaves no gaps.
    std::vector<int> countLengths;
    for (int index = 0; index < 5; ++index) countLengths.push_back(Tables.CountEvents[index].DurationMs);
    EXPECT_THAT(countLengths, ElementsAre(429, 428, 429, 428, 429));
    EXPECT_EQ(View.ViewSpanMs, 30732);
}

TEST(Bands, ASlurredNoteMayGlideToTheNextButNoFurther) {
    SetTestSong({{36}, {38}, {48}});
    Tables.Notes[0].SlurMark = markFirst;
    Tables.Notes[1].SlurMark = markLast;
    Options.PitchSensitivitySetting = 100;
    ApplyPitchSensitivity();
    EXPECT_DOUBLE_EQ(Tables.Notes[0].BandLow, PitchFrequency(35));
    EXPECT_DOUBLE_EQ(Tables.Notes[0].BandHigh, PitchFrequency(39));
    EXPECT_DOUBLE_EQ(Tables.Notes[1].BandHigh, PitchFrequency(39));
}

}  // namespace
}  // namespace sonavo
