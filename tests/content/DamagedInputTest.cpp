/// Good files, damaged at random. Their worth is under the sanitizers: whatever comes in is refused or loads.
#include "ContentTest.h"
#include "base/Random.h"
#include "content/MidiCopy.h"
#include "content/PartsFile.h"
#include "content/import/FavoriteImport.h"
#include "content/notation/AbcReader.h"
#include "engine/Preparation.h"

namespace sonavo {
namespace {

constexpr int rounds = 1500;

/// Bytes of the file itself make likelier damage than any byte does.
Bytes Damage(ByteSpan file) {
    Bytes damaged(file.begin(), file.end());
    const auto anyPlace = [&] { return damaged.begin() + RandomInt(static_cast<int>(damaged.size())); };
    for (int count = RandomInt(6); count >= 0; --count) {
        const uint8_t byte = RandomInt(3) == 0 ? RandomInt(256) : *anyPlace();
        switch (RandomInt(8)) {
            case 0: damaged.erase(anyPlace()); break;
            case 1: damaged.insert(anyPlace(), 1 + RandomInt(12), byte); break;
            default: *anyPlace() = byte;
        }
    }
    return damaged;
}

class DamagedInputTest : public ContentTest {
protected:
    static void LoadAndChangeOptions() {
        Load(firstFavoriteLesson);
        Options.Transpose = RandomInt(25) - 12;
        TransposeSong();
        ComputeNoteTimes();
    }
};

TEST_F(DamagedInputTest, LessonTexts) {
    const std::string notation =
        "T:Tune\nM:3/4\nL:1/8\nQ:1/4=90\nK:Eb\nG2|\"Cm\"(3c'de L^f>g (A,/B/)_C-|::C2 z2 =E2\\\n[|C2 D2 E2|]\n"
        "w:a-b c_ * d~e f\\-g\nF2 G4|";
    const std::string parts = "IntervalFirst\n1.5\n0; 10; s; 27; 39; a; 36; u 12.\n11; 15; c; 3; 51; x; 50; r 5.\n";
    int loaded = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::string damagedNotation(AsText(Damage(AsBytes(notation))));
        const std::string damagedParts = round % 4 == 0 ? std::string(AsText(Damage(AsBytes(parts)))) : parts;
        CurrentUser.CurrentTessitura = static_cast<TessituraEnum>(RandomInt(4));
        AbcSongRec song;
        const int refusal = RefusalOf([&] {
            song = ReadAbcMelody("L:1/4\n" + damagedNotation, CurrentUser.CurrentTessitura);
            ReadExerciseParts(damagedParts, song.ElementCount());
        });
        if (refusal != 0 || song.Header.Tempo == 0) continue;
        PutLesson(firstFavoriteLesson, damagedNotation, damagedParts);
        LoadAndChangeOptions();
        ++loaded;
    }
    EXPECT_GT(loaded, rounds / 10);
}

TEST_F(DamagedInputTest, MidiFiles) {
    TestTrack words = TestTrack().Text(0, metaText, "@KMIDI KARAOKE FILE").Tempo(90).Meter(3, 2).Signature(-2);
    for (int tick = 0; tick < 2000; tick += 400) words.Text(tick, tick % 800 ? metaLyric : metaText, "/la-");
    const TestTrack melody = TestTrack().Run(0, 160, {60, 62, 64, 65}).Note(400, 2000, 67).Run(900, 120, {70, 72, 59});
    const Bytes file = TestMidi({words, melody});
    int loaded = 0;
    for (int round = 0; round < rounds; ++round) {
        const Bytes damaged = Damage(file);
        if (const auto midi = ParseMidiFile(damaged)) {
            EXPECT_TRUE(ParseMidiFile(TransposeMidi(*midi, {RandomInt(25) - 12, 500, true}))->IsComplete());
        }
        PutFile(Folder / "song.mid", damaged);
        if (ImportFavorite(Folder / "song.mid", firstFavoriteLesson, {.UpBeat = RandomInt(16)})) continue;
        LoadAndChangeOptions();
        ++loaded;
    }
    EXPECT_GT(loaded, rounds / 10);
}

}  // namespace
}  // namespace sonavo
