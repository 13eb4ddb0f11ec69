#include "fuzz/Targets.h"

#include <sstream>
#include <stdexcept>

#include "base/DebugLog.h"
#include "base/FatalStop.h"
#include "base/ImageArchive.h"
#include "base/Paths.h"
#include "base/Random.h"
#include "base/Wave.h"
#include "content/Catalogue.h"
#include "content/LessonSong.h"
#include "content/MidiCopy.h"
#include "content/PartsFile.h"
#include "content/StandardOptions.h"
#include "content/import/AbcToParts.h"
#include "content/import/FavoriteImport.h"
#include "content/notation/AbcReader.h"
#include "content/notation/TextScanner.h"
#include "engine/Preparation.h"
#include "frame/Screens.h"
#include "frame/Textures.h"
#include "scoreview/Score.h"
#include "support/TestBank.h"
#include "support/TestFiles.h"
#include "support/TestMidi.h"
#include "synth/player/Playback.h"
#include "synth/song/Grooming.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

struct Stopped {};

constexpr int lesson = firstFavoriteLesson;
constexpr int pictureSize = 4;

constexpr std::string_view notation =
    "X:1\nT:Tune\nC:Anon\nS:Us\nM:3/4\nL:1/8\nQ:1/4=90\nK:Eb\n"
    "G2|\"Cm\"(3c'de L^f>g (A,/B/)_C-|::C2 z2 \"G7/B\"=E2\\\n[|C2 D2 E2|]\nw:a-b c_ * d~e f\\-g\nF2 G4|";
constexpr std::string_view parts =
    "IntervalFirst\n1.5\n0; 10; s; 27; 39; a; 36; u 12.\n11; 15; c; 3; 51; x; 50; r 5.\n";
constexpr std::string_view onePart = "Song\n1.0\n0; 0; f; 27; 39; a; 36; n.\n";

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<Bytes> MidiSeeds() {
    TestTrack words = TestTrack().Text(0, metaText, "@KMIDI KARAOKE FILE").Tempo(90).Meter(3, 2).Signature(-2);
    for (int tick = 0; tick < 2000; tick += 400) words.Text(tick, tick % 800 ? metaLyric : metaText, "/la-");
    TestTrack band = TestTrack().Event(0, {0xF0, 2, 0x7E, 0xF7}).Event(0, {0xC0, 1}).Event(20, {0xE0, 0, 80});
    for (const uint8_t controller : {1, 5, 7, 10, 64, 65, 91, 93, 99, 98, 101, 100, 6}) {
        band.Event(10, {midiControlChange, controller, 70});
    }
    band.Run(0, 60, {60, 62, 64, 65}).Note(100, 900, 67).Note(30, 50, 36, 100, midiDrumChannel);
    return {ScaleMidi(), TestMidi({words, band}), TestMidi({band}, midiSingleTrack)};
}

Bytes SeedBank() {
    using namespace synth;
    return MakeBank(
        {{.Zones = {Sine(), Sine({{genKeyRange, KeyRange(60, 64)}})}}, {.Bank = percussionBank, .Zones = {Sine()}}});
}

/// Its first seconds are enough, and a song may honestly last for hours.
void Play(ByteSpan midi, ByteSpan bankBytes) {
    using namespace synth;
    std::istringstream file{std::string(AsText(bankBytes))};
    auto song = ReadMidiFile(midi);
    auto bank = LoadSoundFontFile(file);
    const auto events = song ? GroomEventList(std::move(*song)) : std::nullopt;
    if (!events || !bank) return;
    Instruments instruments(file, std::move(*bank), false);
    std::size_t samples = 0;
    std::ignore = PlayMidiEvents(*events, instruments, {}, [&](auto block) {
        samples += block.size();
        return samples < sampleRate / 2;
    });
}

void LoadAndDraw() {
    ApplyStandardOptions(lesson);
    LoadLessonSong(lesson);
    Options.Transpose = RandomInt(25) - 12;
    TransposeSong();
    ComputeNoteTimes();
    DrawScorePreview(View, ScoreInForce(), 0, 0, 0);
    BeginFrame();
}

/// The parts writer counts the elements as the notation reader does, so what it writes fits the song.
void WriteParts(ByteSpan notesText) {
    const std::string written = ConvertAbcToExerciseParts(AsText(notesText), ExerciseTypeEnum::song, 1.75);
    int elementCount = 0;
    try {
        elementCount = ReadAbcMelody(AsText(notesText), TessituraEnum::high).ElementCount();
    } catch (const FormatError&) {
        return;
    }
    try {
        ReadExerciseParts(written, elementCount);
    } catch (const FormatError& error) {
        if (error.StopNumber != stopPartsTooMany) throw std::logic_error("the parts written do not fit the song");
    }
}

void ReadLesson(ByteSpan notesText, ByteSpan partsText) {
    PutFile(LessonFolder(lesson) / notesFileName, notesText);
    PutFile(LessonFolder(lesson) / chordsFileName, notesText);
    PutFile(LessonFolder(lesson) / partsFileName, partsText);
    LoadAndDraw();
}

void CopyMidi(ByteSpan input) {
    const auto midi = ParseMidiFile(input);
    if (midi && !ParseMidiFile(TransposeMidi(*midi, {RandomInt(25) - 12, 500, true}))) {
        throw std::logic_error("the copy is no MIDI file");
    }
}

void Import(ByteSpan input) {
    PutFile(ResourceDir / "song.mid", input);
    if (ImportFavorite(ResourceDir / "song.mid", lesson, {.UpBeat = RandomInt(2) * RandomInt(16)})) return;
    try {
        LoadAndDraw();
    } catch (const Stopped&) {
        throw std::logic_error("an imported song does not open");
    }
}

/// The seed bank's sound is left out of the input, where nearly every mutation would be wasted on it.
constexpr std::size_t seedSoundBytes = 2 * synth::sineHeader.End;

std::size_t SoundStart(ByteSpan bank) { return std::min(AsText(bank).find("smpl"), bank.size()) + 8; }

std::vector<Bytes> BankSeeds() {
    Bytes bank = SeedBank();
    const auto sound = bank.begin() + static_cast<std::ptrdiff_t>(SoundStart(bank));
    bank.erase(sound, sound + seedSoundBytes);
    return {bank};
}

void ReadBank(ByteSpan input) {
    static const Bytes song = MidiSeeds().back();
    Bytes bank(input.begin(), input.end());
    const auto start = static_cast<std::ptrdiff_t>(std::min(SoundStart(bank), bank.size()));
    bank.insert(bank.begin() + start, seedSoundBytes, 0x55);
    Play(song, bank);
}

void PlayMidi(ByteSpan input) {
    static const Bytes bank = SeedBank();
    Play(input, bank);
}

std::vector<Bytes> ArchiveSeeds() {
    ByteWriter archive;
    archive.Text(imageArchiveMagic);
    for (const uint8_t grey : {0, 200}) {
        archive.Append(EncodeImageEntry(Bytes(bytesPerPixel * pictureSize * pictureSize, grey)));
    }
    return {archive.Finish()};
}

void ReadArchive(ByteSpan input) {
    PutFile(ResourceDir / "images.prod/Images0", input);
    OpenImageArchive(0);
    for (int picture = 0; picture < 2; ++picture) DeleteTexture(LoadNextTexture(pictureSize, pictureSize));
}

/// Record files have a fixed size, so the input is repeated to fill one.
void PutRecords(const Path& name, ByteSpan input, std::size_t size) {
    Bytes file(size);
    for (std::size_t i = 0; i < size && !input.empty(); ++i) file[i] = input[i % input.size()];
    PutFile(ResourceDir / "ResourceFiles" / name, file);
}

void ReadUsers(ByteSpan input) {
    PutRecords("UsersFile", input, 78240);
    LoadUsersFile();
    for (const UserRec& user : std::span(UserTable).first(userSlotCount)) {
        if (user.Id == 0) continue;
        std::ignore = TessituraName(user.Tessitura);
        GetUserLessonScore(GetUserBookmarkLesson(user.Id), user.Id);
    }
    DeleteUser(UserTable[0].Id);
    AddUser("Alto", TessituraEnum::high);
}

void ReadScores(ByteSpan input) {
    PutRecords("ScoreFile", input, 8296);
    // A damaged file is kept beside the repaired one, which would pile up over a run.
    if (const auto kept = LoadScoreFile().Kept) std::filesystem::remove(*kept);
    for (int each = 1; each <= lessonCount; ++each) std::ignore = TessituraName(GetLessonBestScore(each).Tessitura);
    StoreUserLessonScore(2, 1, TessituraEnum::low, 80);
    ForgetUserScores(1);
}

std::vector<Bytes> RecordSeeds() { return {BytesOf({"\4Alto\0\1\0\3\0\2", 11})}; }

// clang-format off
const FuzzTargetRec targets[] = {
    {"midi-copy", CopyMidi, MidiSeeds},
    {"midi-import", Import, MidiSeeds},
    {"midi-synth", PlayMidi, MidiSeeds},
    {"soundfont", ReadBank, BankSeeds},
    {"notation", [](ByteSpan input) { WriteParts(input); ReadLesson(input, AsBytes(onePart)); },
                 [] { return std::vector<Bytes>{BytesOf(notation)}; }},
    {"parts", [](ByteSpan input) { ReadLesson(AsBytes(notation), input); },
              [] { return std::vector{BytesOf(parts), BytesOf(onePart)}; }},
    {"wave", [](ByteSpan input) { DecodeWave(input); },
             [] { return std::vector<Bytes>{EncodeWave(std::array<int16_t, 4>{1, 2, 3, 4})}; }},
    {"image-archive", ReadArchive, ArchiveSeeds},
    {"users", ReadUsers, RecordSeeds},
    {"scores", ReadScores, RecordSeeds},
};
// clang-format on

}  // namespace

std::span<const FuzzTargetRec> FuzzTargets() {
    static const TemporaryFolder folder;
    ResourceDir = folder.Location();
    PutFile(LessonFolder(loadFavoriteLesson) / emptySampleFileName, "");
    PutFile(LessonFolder(lesson) / sampleFileName, "");
    CreateDebugLog(folder / "debug.txt");
    ExitHandler = [](int) { throw Stopped{}; };
    return targets;
}

bool Feed(const FuzzTargetRec& target, ByteSpan input) {
    SeedRandom(static_cast<uint32_t>(input.size()));
    CurrentUser.CurrentTessitura = static_cast<TessituraEnum>(1 + RandomInt(3));
    try {
        target.Read(input);
        return true;
    } catch (const Stopped&) {
        return false;
    }
}

}  // namespace sonavo
