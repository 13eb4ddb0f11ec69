#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "base/Paths.h"
#include "base/Wave.h"
#include "content/Accompaniment.h"
#include "content/Catalogue.h"
#include "content/LessonSong.h"
#include "content/import/FavoriteImport.h"
#include "engine/Options.h"
#include "engine/Pitch.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"
#include "screens/MenuTest.h"
#include "support/TestMidi.h"
#include "support/music/Performers.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

using testing::HasSubstr;

/// The maximum of a favourite that no song has been graded in.
constexpr int emptyFavoriteMax = 867;
/// In bytes, of the note that a song awaiting its grade leaves: a fingerprint of 16 hexadecimal digits.
constexpr std::uintmax_t noteSize = 16;

class FavoritesTest : public MenuTest {
protected:
    void OpenImport() {
        ChooseLesson(loadFavoriteLesson);
        WaitForScreen(screenMidiImport);
    }

    void TypeFileName(const Path& path) {
        Click(200, 287);
        for (std::size_t count = 0; count < TypedName.size(); ++count) {
            Press(Key::del);
            Press(Key::backspace);
        }
        Type(TypedName = path);
    }

    void Import(const Path& path) {
        OpenImport();
        TypeFileName(path);
        Click(60, 446);
        WaitForScreen(screenLessonSelection);
    }

    Path Put(const std::string& name, ByteSpan content) {
        PutFile(Folder / name, content);
        return Folder / name;
    }

    Path ScoreFile() const { return Resource("ResourceFiles/ScoreFile"); }

    /// Starts the import of the song into the first favourite, and leaves it while its grade is being worked out, as a
    /// kill would.
    void ImportUntilGrading(const Path& song);

    std::string SlotText(std::string_view name, int lesson = firstFavoriteLesson) {
        return ReadTextFile(LessonFolder(lesson) / name, largestLessonText).value_or("missing");
    }

    TemporaryFolder Folder;
    std::string TypedName;
};

TEST_F(FavoritesTest, AnEmptyFavoriteSaysSo) {
    ChooseLesson(firstFavoriteLesson);
    WaitForText("No MIDI File loaded");
    Press(Key::enter);
    WaitForScreen(screenUserSelection);
}

TEST_F(FavoritesTest, TheScaleByTheClicksOfTheExampleUnderAnyName) {
    // Window pixels from the top left: the page button, "Load Favorite Song" on page 15, the name field and Import.
    while (Shows("PreviousPage")) ClickText("PreviousPage");
    for (int page = 1; page < 15; ++page) Click(230, 402);
    Click(100, 254);
    WaitForScreen(screenMidiImport);
    Click(200, 287);
    Type(Put("my \"best\" $(song) `ls`.mid", ScaleMidi()).native());
    Click(60, 446);
    WaitForScreen(screenLessonSelection);
    const std::string notation = SlotText(notesFileName);
    for (const char* line : {"\nT: Scale\n", "\nQ: 1/4=100\n", "\nK:C\n", "\nCD EF GA Bc| \n"}) {
        EXPECT_THAT(notation, HasSubstr(line));
    }
    EXPECT_EQ(SlotText(partsFileName), "Song\n1.75\n0; 7; f; 27; 39; a; 36; n.\n");
    EXPECT_EQ(SlotText(chordsFileName), notation);
}

TEST_F(FavoritesTest, TabLeadsThroughTheSettingsToImport) {
    const TestTrack melody = TestTrack().Run(0, testQuarter, {60, 62, 64});
    OpenImport();
    ClickText("Favorite1");
    ClickText("Favorite6");
    ClickText("Song");
    ClickText("Rythm");
    TypeFileName(Put("two.mid", TestMidi({TestTrack().Note(0, testQuarter, 72), melody})));
    Type("\t2.5\t4\t1\t\n");
    WaitForScreen(screenLessonSelection);
    EXPECT_THAT(SlotText(notesFileName, lastLesson), HasSubstr("C2| D2 E2"));
    EXPECT_THAT(SlotText(partsFileName, lastLesson), testing::StartsWith("Rhythm\n2.5\n0; 0;"));
}

TEST_F(FavoritesTest, AClickClearsTheNameAndTabShowsTheNumbersAtZero) {
    const auto fieldText = [](Rect area) {
        for (const scripted::TextRec& text : scripted::ShownFrame().Texts) {
            if (area.Contains(text.Position)) return text.Text;
        }
        return std::string();
    };
    constexpr Rect nameField{30, 450, 470, 486}, upBeatField{30, 90, 350, 366}, trackField{470, 530, 350, 366};
    OpenImport();
    Click(200, 287);
    Type("/no/such/song.mid\n");
    Click(200, 287);
    EXPECT_EQ(fieldText(nameField), "");
    Press(Key::escape);
    EXPECT_EQ(fieldText(nameField), "/no/such/song.mid");
    Click(200, 287);
    Type("/other.mid\t2\t");
    EXPECT_EQ(fieldText(nameField), "/other.mid");
    EXPECT_EQ(fieldText(upBeatField), "0");
    Type("3\t");
    EXPECT_EQ(fieldText(upBeatField), "3");
    EXPECT_EQ(fieldText(trackField), "0");
}

TEST_F(FavoritesTest, BadEntriesAreAskedForAgain) {
    OpenImport();
    Press(Key::enter);
    EXPECT_TRUE(Shows("MidiFileName must have at least 5 Characters"));
    const std::pair<const char*, const char*> steps[] = {
        {"\nabcd\n", "MidiFile name must have at least 5 characters"},
        {"a.mid\t5\t", "The TextStretchFactor must be between 0.3 and 5.0"},
        {"0.2\t", "TextStretchFactor set to default"},
        {"\n\t16\t", "UpBeat must be between 0 and 15."},
        {"\n\t127\t", "The MelodyTrackInputfield must be between 0 and 127"},
        {"255\t", "MelodyTrack must be between 1 and 254"},
        {"\n\n", "MelodyTrack changed to -1"},
    };
    for (const auto& [keys, answer] : steps) {
        Type(keys);
        ASSERT_TRUE(Shows(answer)) << ShownTexts();
    }
}

// Window pixels from the top left: the name field, the TextStretch field, Import and Cancel.
TEST_F(FavoritesTest, CancelLeadsBackToTheListWhateverTheFieldsHold) {
    const auto dismissImportsAlert = [] {
        Click(60, 446);
        ASSERT_TRUE(Shows("MidiFileName must have at least 5 Characters")) << ShownTexts();
        Press(Key::escape);
    };
    const std::pair<const char*, std::function<void()>> beforeCancel[] = {
        {"a click into the empty name field", [] { Click(200, 287); }},
        {"a name that is too short, being typed",
         [] {
             Click(200, 287);
             Type("abc");
         }},
        {"Import's alert dismissed, which opens the name field", dismissImportsAlert},
        {"the empty name field left for Import, and its alert dismissed",
         [&] {
             Click(200, 287);
             dismissImportsAlert();
         }},
        {"a TextStretch out of range, being typed",
         [] {
             Click(500, 367);
             for (int count = 0; count < 4; ++count) {
                 Press(Key::del);
                 Press(Key::backspace);
             }
             Type("9");
             ASSERT_TRUE(Shows("Type the TextStretchFactor (if desired)"));
         }},
    };
    for (const auto& [name, action] : beforeCancel) {
        SCOPED_TRACE(name);
        OpenImport();
        action();
        Click(60, 486);
        EXPECT_EQ(CurrentScreen, screenLessonSelection) << ShownTexts();
        CurrentScreen = screenLessonSelection;
        WaitForScreen(screenLessonSelection);
    }
    OpenImport();
    EXPECT_TRUE(Shows("1.75")) << ShownTexts();
}

TEST_F(FavoritesTest, AFileThatIsRefusedLeavesTheScreenAndTheSong) {
    Import(Put("scale.mid", ScaleMidi()));
    const std::string notation = SlotText(notesFileName);
    OpenImport();
    const std::pair<Path, const char*> cases[] = {
        {Put("take.wav", EncodeWave(std::vector<int16_t>(100))), "not a Midi or Karaoke file"},
        {Folder.Location(), "No file can be read"},
        {Put("drums.mid", TestMidi({TestTrack().Note(0, testQuarter, 36, 90, midiDrumChannel)})), "only drums"},
    };
    for (const auto& [path, reason] : cases) {
        TypeFileName(path);
        Click(60, 446);
        EXPECT_TRUE(Shows(reason)) << ShownTexts();
        Press(Key::escape);
    }
    EXPECT_EQ(CurrentScreen, screenMidiImport);
    EXPECT_EQ(SlotText(notesFileName), notation);
}

using FolderRec = std::map<std::string, Bytes>;

FolderRec ReadFolder(const Path& folder) {
    FolderRec files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename()] = *ReadFile(entry, largestInstalledFile);
    return files;
}

void PutFolder(const Path& folder, const FolderRec& files) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, content] : files) PutFile(folder / name, content);
}

std::vector<std::string> DraftsIn(const Path& folder) {
    std::vector<std::string> drafts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".part") || name.ends_with(".old")) drafts.push_back(name);
    }
    return drafts;
}

// What the disk holds when an import over a favourite is killed at each step, and what the next start opens: the song
// that stayed, with the maximum and the scores that a whole import of it leaves.
TEST_F(FavoritesTest, AnImportKilledAtAnyStepLeavesTheOldSongOrTheNewWhole) {
    const Path slot = LessonFolder(firstFavoriteLesson);
    const Path note = UngradedNotePath(firstFavoriteLesson);
    const int user = CurrentUser.CurrentUserId;
    constexpr int oldSongsScore = 50;
    Import(Put("scale.mid", ScaleMidi()));
    const FolderRec oldSong = ReadFolder(slot);
    const int oldMax = GetLessonMaxScore(firstFavoriteLesson);
    StoreUserLessonScore(firstFavoriteLesson, user, TessituraEnum::high, oldSongsScore);
    const Bytes oldScores = *ReadFile(ScoreFile(), largestRecordFile);
    const Path newFile = Put("three.mid", TestMidi({TestTrack().Run(0, testQuarter, {60, 62, 64})}));
    Import(newFile);
    const FolderRec newSong = ReadFolder(slot);
    const int newMax = GetLessonMaxScore(firstFavoriteLesson);
    const Bytes newScores = *ReadFile(ScoreFile(), largestRecordFile);
    ASSERT_NE(newMax, oldMax);
    // The note that the import leaves for the new song until it is graded.
    ASSERT_EQ(ImportFavorite(newFile, firstFavoriteLesson, {}), std::nullopt);
    const Bytes newSongsNote = *ReadFile(note, largestNote);
    FolderRec halfWritten{*newSong.find(std::string(accompanimentFileName))};
    halfWritten["ABC-Chords.txt.part"] = Bytes(10, 'X');
    const FolderRec halfRemoved{*oldSong.find(std::string(notesFileName))};
    FolderRec markedByAnEarlierVersion = newSong;
    markedByAnEarlierVersion[std::string(folderMarkName)] = {};
    struct KillRec {
        const char* Step;
        bool Note;
        std::optional<FolderRec> Folder, Draft, SetAside;
        const Bytes& Scores;
        const FolderRec& Found;
    };
    const KillRec kills[] = {
        {"while the note is written", false, oldSong, {}, {}, oldScores, oldSong},
        {"while the new song is written", true, oldSong, halfWritten, {}, oldScores, oldSong},
        {"once it is written", true, oldSong, newSong, {}, oldScores, oldSong},
        {"between the two renames", true, {}, newSong, oldSong, oldScores, oldSong},
        {"after the new song took the old one's place", true, newSong, {}, oldSong, oldScores, newSong},
        {"while the old song is removed", true, newSong, {}, halfRemoved, oldScores, newSong},
        {"while the new song is graded", true, newSong, {}, {}, oldScores, newSong},
        {"once its grade is stored", true, newSong, {}, {}, newScores, newSong},
        {"by an earlier version, which marked the folder", false, markedByAnEarlierVersion, {}, {}, oldScores, newSong},
        {"while a start turned that mark into a note", true, markedByAnEarlierVersion, {}, {}, oldScores, newSong},
    };
    for (const KillRec& kill : kills) {
        SCOPED_TRACE(kill.Step);
        for (const Path& folder : {slot, DraftPath(slot), SetAsidePath(slot)}) std::filesystem::remove_all(folder);
        if (kill.Folder) PutFolder(slot, *kill.Folder);
        if (kill.Draft) PutFolder(DraftPath(slot), *kill.Draft);
        if (kill.SetAside) PutFolder(SetAsidePath(slot), *kill.SetAside);
        PutFile(kill.Note ? note : DraftPath(note), newSongsNote);
        PutFile(ScoreFile(), kill.Scores);
        PutFile(DraftPath(ScoreFile()), "half a record");
        StartAgainAtLessonList();
        EXPECT_EQ(ReadFolder(slot), kill.Found);
        EXPECT_THAT(DraftsIn(Resource("")), testing::IsEmpty());
        EXPECT_FALSE(exists(note));
        const bool keptOld = &kill.Found == &oldSong;
        EXPECT_EQ(GetLessonMaxScore(firstFavoriteLesson), keptOld ? oldMax : newMax);
        EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, user), keptOld ? oldSongsScore : 0);
        EXPECT_EQ(GetLessonBestScore(firstFavoriteLesson).Score, keptOld ? oldSongsScore : 0);
        ChooseLesson(firstFavoriteLesson);
        WaitForScreen(screenLessonOverview);
        EXPECT_THAT(SlotText(notesFileName), HasSubstr(keptOld ? "CD EF GA Bc|" : "C2 D2 E2"));
    }
}

TEST_F(FavoritesTest, AnAccompanimentThatFailsLeadsBackToTheList) {
    Import(Put("scale.mid", ScaleMidi()));
    const Path folder = LessonFolder(firstFavoriteLesson);
    PutFile(folder / accompanimentFileName, "damaged");
    ChooseLesson(firstFavoriteLesson);
    WaitForText("The accompaniment of this song could not be made");
    EXPECT_EQ(CurrentScreen, screenLessonSelection);
    Press(Key::escape);

    PutFile(folder / "WaveAccompaniment.wav", "damaged");
    ChooseLesson(firstFavoriteLesson);
    WaitForText("cannot be played");
    Press(Key::escape);

    PutFile(folder / "WaveAccompaniment.wav", EncodeWave(std::vector<int16_t>(1234)));
    ChooseLesson(firstFavoriteLesson);
    WaitForScreen(screenLessonOverview);
    EXPECT_EQ(scripted::BufferContent(SoundBuffers[accompaniment]).Samples.size(), 1234u);
}

/// How far the bar of a loading page is filled, in pixels; -1 when the window shows none.
double LoadingBarFill() {
    if (!Shows("Loading ...")) return -1;
    for (const scripted::ShapeRec& shape : scripted::ShownFrame().Shapes) {
        if (shape.Kind == scripted::ShapeEnum::rectangle && shape.Points[0].Y == 270) {
            return std::abs(shape.Points[1].X - shape.Points[0].X);
        }
    }
    return 0;
}

/// The loading bar's fill in each frame of the screen that shows it, until the window leaves that screen. Each frame
/// is handed to `look` as well.
std::vector<double> BarFillsUntilLeaving(ScreenEnum screen, const std::function<void()>& look = {}) {
    std::vector<double> fills;
    EXPECT_TRUE(RunUntil(
        [&] {
            if (const double fill = LoadingBarFill(); fill >= 0 && CurrentScreen == screen) {
                if (look) look();
                fills.push_back(fill);
            }
            return CurrentScreen != screen;
        },
        60'000));
    return fills;
}

void ExpectFillingFrameByFrame(const std::vector<double>& fills, std::size_t leastFrames) {
    ASSERT_GE(fills.size(), leastFrames);
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_GT(fills.back(), fills.front());
}

TEST_F(FavoritesTest, ASongThatMustBeRenderedOpensBehindABarThatFillsFrameByFrame) {
    TestTrack tune = TestTrack().Tempo(120);
    for (int beat = 0; beat < 48; ++beat) tune.Note(beat * testQuarter, testQuarter, 60 + beat % 8);
    Import(Put("tune.mid", TestMidi({tune})));
    const Path cache = LessonFolder(firstFavoriteLesson) / AccompanimentCacheName(120, 0);
    // Each frame follows the last at once, so that only a slow one lets the click come back before the end.
    scripted::FrameCostMs = 40;
    ChooseLesson(firstFavoriteLesson);
    const std::vector<double> fills = BarFillsUntilLeaving(screenLessonLoader, [&] {
        EXPECT_TRUE(Shows(LessonTitles[firstFavoriteLesson]));
        EXPECT_FALSE(exists(cache)) << "the cache file comes whole at the end";
    });
    WaitForScreen(screenLessonOverview);
    // 24 seconds of song and its ending, three seconds a frame; the click itself takes the first three frames.
    ExpectFillingFrameByFrame(fills, 5);
    EXPECT_TRUE(exists(cache));
}

TEST_F(FavoritesTest, ALongSongIsGradedAtItsImportBehindABarThatFillsFrameByFrame) {
    TestTrack tune = TestTrack().Tempo(120);
    for (int beat = 0; beat < 4 * 60; ++beat) tune.Note(beat * testQuarter, testQuarter, 60 + beat % 8);
    OpenImport();
    TypeFileName(Put("tune.mid", TestMidi({tune})));
    scripted::FrameCostMs = 40;
    Click(60, 446);
    const std::vector<double> fills = BarFillsUntilLeaving(screenMidiImport);
    WaitForScreen(screenLessonSelection);
    // Two minutes of song, five seconds of the take a frame.
    ExpectFillingFrameByFrame(fills, 20);
    EXPECT_GT(GetLessonMaxScore(firstFavoriteLesson), 2000);
}

void FavoritesTest::ImportUntilGrading(const Path& song) {
    OpenImport();
    TypeFileName(song);
    Click(60, 446);
    scripted::FrameCostMs = 40;
    if (!RunUntil([] { return LoadingBarFill() > 0; }, 10'000)) throw std::runtime_error("the grading did not begin");
    RunFor(200);
    if (!Shows("Loading ...")) throw std::runtime_error("the grading is over too soon");
}

TEST_F(FavoritesTest, AnImportKilledWhileItsSongIsGradedIsGradedAtTheNextStart) {
    const int user = CurrentUser.CurrentUserId;
    // Five minutes, as long as a take, so that its grading is seen.
    const Path song = Put("sparse.mid", SparseTune(600));
    Import(song);
    const int wholeMax = GetLessonMaxScore(firstFavoriteLesson);
    StoreUserLessonScore(firstFavoriteLesson, user, TessituraEnum::high, wholeMax / 2);
    Import(Put("scale.mid", ScaleMidi()));
    ASSERT_NE(GetLessonMaxScore(firstFavoriteLesson), wholeMax);
    StoreUserLessonScore(firstFavoriteLesson, user, TessituraEnum::high, 5);
    const std::pair<const char*, bool> slots[] = {{"over another song", false}, {"into an empty slot", true}};
    for (const auto& [name, empty] : slots) {
        SCOPED_TRACE(name);
        if (empty) {
            std::filesystem::remove_all(LessonFolder(firstFavoriteLesson));
            std::filesystem::create_directory(LessonFolder(firstFavoriteLesson));
            StartLessonAfresh(firstFavoriteLesson, emptyFavoriteMax);
        }
        ImportUntilGrading(song);
        StartAgainAtLessonList();
        EXPECT_EQ(GetLessonMaxScore(firstFavoriteLesson), wholeMax);
        EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, user), 0);
        EXPECT_FALSE(FavoriteAwaitsGrade(firstFavoriteLesson));
        EXPECT_THAT(SlotText(notesFileName), HasSubstr("V:1"));
    }
}

std::string DebugLog() { return ReadTextFile(ResourcePath("ResourceFiles/debug.txt"), largestLog).value_or("missing"); }

bool EndedWithAStop(int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; }

// A song whose files were damaged between its import and a start is not graded: the start goes on to the user list,
// its scores stay as they were, and it is opening the lesson that stops, as for any damaged lesson. A text far too
// large for a song, which another account may leave, is such damage, and no start reads it.
TEST_F(FavoritesTest, ADamagedSongStopsNoStart) {
    const int user = CurrentUser.CurrentUserId;
    const Path favorite = LessonFolder(firstFavoriteLesson);
    const struct {
        const char* When;
        std::function<void()> Apply;
        /// The start tries to grade the song, and says why it cannot.
        bool Graded;
    } moments[] = {
        {"after its import was cut short", [&] { ImportUntilGrading(Put("sparse.mid", SparseTune(600))); }, false},
        {"in a score file created afresh", [&] { StartLessonAfresh(firstFavoriteLesson, emptyFavoriteMax); }, true},
    };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"notes that are no song", [&] { PutFile(favorite / notesFileName, "damaged"); }},
        {"notes too large", [&] { PutSparseFile(favorite / notesFileName); }},
        {"chords too large", [&] { PutSparseFile(favorite / chordsFileName); }},
        {"parts too large", [&] { PutSparseFile(favorite / partsFileName); }},
    };
    for (const auto& [when, moment, graded] : moments) {
        for (const auto& [damage, apply] : damages) {
            SCOPED_TRACE(std::string(damage) + " " + when);
            Import(Put("scale.mid", ScaleMidi()));
            StoreUserLessonScore(firstFavoriteLesson, user, TessituraEnum::high, 5);
            moment();
            const int max = GetLessonMaxScore(firstFavoriteLesson), score = GetUserBestScore(firstFavoriteLesson, user);
            apply();
            for (int start = 1; start <= 2; ++start) {
                StartAgainAtLessonList();
                EXPECT_EQ(GetLessonMaxScore(firstFavoriteLesson), max) << "start " << start;
                EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, user), score);
                EXPECT_THAT(DebugLog(), testing::Not(HasSubstr("stopNumber")));
                EXPECT_EQ(
                    DebugLog().find("Favorite Song1 is not graded: its song cannot be loaded") != std::string::npos,
                    graded);
            }
            EXPECT_EXIT((ChooseLesson(firstFavoriteLesson), WaitForScreen(screenLessonOverview)), EndedWithAStop, "");
            EXPECT_THAT(DebugLog(), HasSubstr("stopNumber="));
        }
    }
}

// A users file that is missing or damaged brings a new score file, and so does a score file lost on its own. The songs
// in the favourites are graded among its records before anybody can sing them, as their imports graded them, and an
// empty favourite keeps its maximum.
TEST_F(FavoritesTest, AScoreFileCreatedAfreshGivesEachFavoriteTheMaximumOfItsSong) {
    Import(Put("scale.mid", ScaleMidi()));
    const FolderRec scale = ReadFolder(LessonFolder(firstFavoriteLesson));
    const int scaleMax = GetLessonMaxScore(firstFavoriteLesson);
    Import(Put("sparse.mid", SparseTune()));
    const int sparseMax = GetLessonMaxScore(firstFavoriteLesson);
    ASSERT_NE(scaleMax, sparseMax);
    PutFolder(LessonFolder(firstFavoriteLesson + 1), scale);
    const Path usersFile = Resource("ResourceFiles/UsersFile");
    const Bytes users = *ReadFile(usersFile, largestRecordFile), scores = *ReadFile(ScoreFile(), largestRecordFile);
    const std::pair<int, int> maxima[] = {{firstFavoriteLesson, sparseMax},
                                          {firstFavoriteLesson + 1, scaleMax},
                                          {firstFavoriteLesson + 2, emptyFavoriteMax}};
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"the users file cut short", [&] { PutFile(usersFile, Bytes(users.size() - 1)); }},
        {"the score file deleted", [&] { std::filesystem::remove(ScoreFile()); }},
        {"the score file cut short", [&] { PutFile(ScoreFile(), Bytes(scores.begin(), scores.end() - 1)); }},
    };
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        PutFile(usersFile, users);
        PutFile(ScoreFile(), scores);
        apply();
        scripted::SwitchOnNewMachine();
        StartProgram();
        // First use comes only where the users went.
        if (CurrentScreen == screenFirstUse) Type("Alto\n\n\n");
        WaitForScreen(screenUserSelection);
        for (const auto& [favorite, max] : maxima) EXPECT_EQ(GetLessonMaxScore(favorite), max) << "at that start";
        StartAgainAtLessonList();
        for (const auto& [favorite, max] : maxima) EXPECT_EQ(GetLessonMaxScore(favorite), max) << "at the next start";
    }
}

// An earlier version marked a song that waited for its grade in its own folder. The mark goes only once the note that
// takes its place is written: a start that cannot write the note leaves the mark, and a later start grades the song.
TEST_F(FavoritesTest, AnEarlierVersionsMarkStaysUntilItsNoteIsWritten) {
    const Path slot = LessonFolder(firstFavoriteLesson), note = UngradedNotePath(firstFavoriteLesson);
    Import(Put("sparse.mid", SparseTune()));
    FolderRec marked = ReadFolder(slot);
    marked[std::string(folderMarkName)] = {};
    const int markedMax = GetLessonMaxScore(firstFavoriteLesson);
    Import(Put("scale.mid", ScaleMidi()));
    const int oldMax = GetLessonMaxScore(firstFavoriteLesson);
    ASSERT_NE(markedMax, oldMax);
    std::filesystem::remove_all(slot);
    PutFolder(slot, marked);
    // Too little room for the note, which is written before the mark goes.
    {
        const FullDisk full(noteSize / 2);
        StartAgainAtLessonList();
    }
    EXPECT_EQ(GetLessonMaxScore(firstFavoriteLesson), oldMax);
    EXPECT_TRUE(exists(slot / folderMarkName));
    StartAgainAtLessonList();
    EXPECT_EQ(GetLessonMaxScore(firstFavoriteLesson), markedMax);
    EXPECT_FALSE(exists(slot / folderMarkName));
    EXPECT_FALSE(exists(note));
}

// An import that is refused leaves no note that could grade the song in the favourite afresh at the next start, which
// would clear its scores: the song may be the very one that was imported again. It makes no difference whether the
// import saw beforehand that it could not write, or found it out once its note was written.
TEST_F(FavoritesTest, ARefusedImportOverTheSameSongKeepsItsScores) {
    const int user = CurrentUser.CurrentUserId;
    const Path song = Put("scale.mid", ScaleMidi());
    Import(song);
    StoreUserLessonScore(firstFavoriteLesson, user, TessituraEnum::high, 50);
    const Bytes scores = *ReadFile(ScoreFile(), largestRecordFile);
    const Path draft = DraftPath(LessonFolder(firstFavoriteLesson));
    const std::pair<const char*, std::function<std::shared_ptr<void>()>> locks[] = {
        {"Resources locked", [&] { return std::make_shared<UnwritableFolder>(Resource("")); }},
        // Root cannot set aside a draft that is immutable; another account has room for the note but not for the song.
        {"a save that fails once its note is written",
         [&]() -> std::shared_ptr<void> {
             if (geteuid() != 0) return std::make_shared<FullDisk>(noteSize);
             PutFile(draft / "stuck", "");
             return std::make_shared<UnwritableFolder>(draft);
         }},
    };
    for (const auto& [lock, apply] : locks) {
        SCOPED_TRACE(lock);
        {
            // Choosing the import saves the users file, which the lock must not keep out.
            OpenImport();
            TypeFileName(song);
            const auto locked = apply();
            Click(60, 446);
            EXPECT_TRUE(Shows("The Favorite-Lesson has not been changed.")) << ShownTexts();
            EXPECT_FALSE(exists(UngradedNotePath(firstFavoriteLesson)));
            EXPECT_EQ(ReadFile(ScoreFile(), largestRecordFile), scores);
            Press(Key::escape);
        }
        std::filesystem::remove_all(draft);
        StartAgainAtLessonList();
        EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, user), 50);
        EXPECT_EQ(ReadFile(ScoreFile(), largestRecordFile), scores);
    }
}

// The alert names the folder that keeps the import out, and a start names it in the log.
TEST_F(FavoritesTest, AnImportThatCannotWriteNamesTheFolderInTheWay) {
    const std::pair<Path, const char*> folders[] = {
        {Resource(""), "\"Resources\""},
        {Resource("ResourceFiles"), "\"ResourceFiles\""},
        {LessonFolder(firstFavoriteLesson), "\"Lesson114\""},
    };
    for (const auto& [folder, name] : folders) {
        SCOPED_TRACE(name);
        OpenImport();
        TypeFileName(Put("scale.mid", ScaleMidi()));
        {
            // The records are saved in one of these folders, so the lock lasts no longer than the import.
            const UnwritableFolder locked(folder);
            Click(60, 446);
        }
        EXPECT_TRUE(Shows(std::string("This account cannot write in Sonavo's folder ") + name + ".")) << ShownTexts();
        Press(Key::escape);
        Click(60, 486);
        WaitForScreen(screenLessonSelection);
    }
    const UnwritableFolder locked(Resource(""));
    StartAgainAtLessonList();
    EXPECT_THAT(DebugLog(), HasSubstr("The folder Resources cannot be written by this account, so no song can be "
                                      "imported."));
}

// A folder whose permissions changed after an import was cut short: its song is graded once, and the scores sung on
// it stay at the next start. The log names the folder.
TEST_F(FavoritesTest, ScoresSungOnASongStayWhenItsFolderCannotBeWritten) {
    const int user = CurrentUser.CurrentUserId;
    const Path song = Put("sparse.mid", SparseTune(600));
    Import(song);
    const int wholeMax = GetLessonMaxScore(firstFavoriteLesson);
    Import(Put("scale.mid", ScaleMidi()));
    ImportUntilGrading(song);
    const UnwritableFolder locked(LessonFolder(firstFavoriteLesson));

    StartAgainAtLessonList();
    EXPECT_EQ(GetLessonMaxScore(firstFavoriteLesson), wholeMax);
    StoreUserLessonScore(firstFavoriteLesson, user, TessituraEnum::high, wholeMax / 2);
    StartAgainAtLessonList();
    EXPECT_EQ(GetLessonMaxScore(firstFavoriteLesson), wholeMax);
    EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, user), wholeMax / 2);
    EXPECT_THAT(DebugLog(), HasSubstr("Lesson114"));
}

/// Up to the end of the file's last note.
double QuartersOf(const Path& song) {
    const Bytes file = *ReadFile(song, largestMidiFile);
    const MidiFileRec midi = *ParseMidiFile(file);
    int64_t end = 0;
    for (const ByteSpan track : midi.Tracks) {
        MidiTrackWalker walker(track);
        while (const auto message = walker.Next()) {
            if (message->EndsNote()) end = std::max(end, walker.Tick());
        }
    }
    return static_cast<double>(end) / midi.Division;
}

// Silence on the rests of a line that nobody can sing would have been a high score.
TEST_F(FavoritesTest, TheGuessTakesTheTuneAndSilenceThroughItIsNotPraised) {
    for (const auto& [kind, midi] : UnsingableFirstSongs()) {
        SCOPED_TRACE(kind);
        Import(Put("song.mid", midi));
        EXPECT_THAT(SlotText(notesFileName), HasSubstr("V:1\nC2 D2 E2 F2| G2 A2 B2 c2|"));
        ChooseLesson(firstFavoriteLesson);
        WaitForScreen(screenLessonOverview);
        ClickText("Start");
        WaitForScreen(screenScoreOverview, 400'000);
        RunFor(300);
        EXPECT_TRUE(Shows("Low score: try again -- Okay ?")) << ShownTexts();
        for (const char* praise : {"HighScore:", "Peronal Record", "Congratulations!"}) EXPECT_FALSE(Shows(praise));
        EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, CurrentUser.CurrentUserId), 0);
        CurrentScreen = screenLessonSelection;
        WaitForScreen(screenLessonSelection);
    }
}

TEST_F(FavoritesTest, RealSongsAreSungToTheirScorePageInStepWithTheirAccompaniment) {
    scripted::RoomSound = Singer();
    for (const Path& song : RealMidiFiles()) {
        SCOPED_TRACE(song);
        Import(song);
        ChooseLesson(firstFavoriteLesson);
        WaitForScreen(screenLessonOverview);
        // A rendering rings on for two seconds and a little.
        const double renderedMs = SamplesToMs(scripted::BufferContent(SoundBuffers[accompaniment]).Samples.size());
        EXPECT_THAT(renderedMs - QuartersOf(song) * Song.MsPerBeat,
                    testing::AllOf(testing::Ge(1900), testing::Le(3000)));
        ClickText("Start");
        WaitForScreen(screenExercise);
        Options.PlayAccompaniment = true;
        ASSERT_TRUE(RunUntil([] { return Timeline.CurrentNote > Tables.NoteCount * 9 / 10; }, 400'000));
        EXPECT_NEAR(SamplesToMs(scripted::SourcePosition(SoundSources[sourceAccompaniment])), Timeline.NowMs,
                    3 * tickMs);
        WaitForScreen(screenScoreOverview, 400'000);
        EXPECT_GT(Totals.PitchHitCount * tickMs, 0.75 * Tables.Notes[Tables.NoteCount].StartMs);
        CurrentScreen = screenLessonSelection;
        WaitForScreen(screenLessonSelection);
    }
}

/// Eight half-second notes up the C scale.
Bytes HalfSecondScale() {
    return TestMidi({TestTrack().Tempo(120).Run(0, testQuarter, {60, 62, 64, 65, 67, 69, 71, 72})});
}

TEST_F(FavoritesTest, AnImportedSongIsGradedByWhatItCanEarnAndStartsWithoutAScore) {
    const int bass = AddUser("Bass", TessituraEnum::low);
    StoreUserLessonScore(firstFavoriteLesson, bass, TessituraEnum::low, 700);
    StoreUserLessonScore(firstFavoriteLesson, CurrentUser.CurrentUserId, TessituraEnum::high, 500);
    SetUserSkipIntroduction(firstFavoriteLesson, bass, true);

    Import(Put("scale.mid", HalfSecondScale()));
    const int most = GetLessonMaxScore(firstFavoriteLesson);
    // A tick is 46 ms, so four seconds of song have some 86 ticks, and each is a hit when sung exactly.
    EXPECT_THAT(most, testing::AllOf(testing::Ge(70), testing::Le(86)));
    for (const int user : {bass, CurrentUser.CurrentUserId}) EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, user), 0);
    EXPECT_EQ(GetLessonBestScore(firstFavoriteLesson).Score, 0);
    EXPECT_TRUE(GetUserSkipIntroduction(firstFavoriteLesson, bass));
    LoadScoreFile();
    EXPECT_EQ(GetLessonMaxScore(firstFavoriteLesson), most);
    EXPECT_EQ(GetLessonBestScore(firstFavoriteLesson).UserId, 0);
    EXPECT_EQ(GetLessonMaxScore(firstFavoriteLesson + 1), emptyFavoriteMax) << "the other slots keep theirs";

    scripted::RoomSound = Singer();
    ChooseLesson(firstFavoriteLesson);
    WaitForScreen(screenLessonOverview);
    ClickText("Start");
    WaitForScreen(screenScoreOverview, 60'000);
    RunFor(300);
    EXPECT_EQ(GradeLessonScore(Totals.PitchHitCount, firstFavoriteLesson), topGrade)
        << Totals.PitchHitCount << " of " << most;
    EXPECT_TRUE(Shows("You set a new HighScore: Excellent -- Screaming and jumping")) << ShownTexts();

    CurrentScreen = screenLessonSelection;
    WaitForScreen(screenLessonSelection);
    Import(Put("tune.mid", SparseTune()));
    EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, CurrentUser.CurrentUserId), 0);
    EXPECT_EQ(GetLessonBestScore(firstFavoriteLesson).Score, 0);
    EXPECT_GT(GetLessonMaxScore(firstFavoriteLesson), 10 * most) << "a long song can earn much more";

    // Twelve minutes, of which a take holds five.
    TestTrack twelveMinutes;
    twelveMinutes.Tempo(120);
    for (int beat = 0; beat < 24 * 60; ++beat) twelveMinutes.Note(beat * testQuarter, testQuarter, 67);
    Import(Put("long.mid", TestMidi({twelveMinutes})));
    // A hit for each tick of the five minutes, and one for each onset in them, two to a second.
    constexpr int mostInATake = lastTakeTick + 1 + 5 * 60 * 2;
    EXPECT_THAT(GetLessonMaxScore(firstFavoriteLesson),
                testing::AllOf(testing::Ge(mostInATake - 5), testing::Le(mostInATake)));
}

// The score file holds one maximum for every voice, and a start grades a song without knowing whose it is.
TEST_F(FavoritesTest, ASongIsGradedAlikeWhoeverImportsIt) {
    const Path song = *RealMidiFiles().begin();
    std::set<int> maxima;
    for (const TessituraEnum voice : {TessituraEnum::high, TessituraEnum::medium, TessituraEnum::low}) {
        CurrentUser.CurrentTessitura = voice;
        Import(song);
        maxima.insert(GetLessonMaxScore(firstFavoriteLesson));
    }
    EXPECT_EQ(maxima.size(), 1u) << testing::PrintToString(maxima);
}

// Silence on its many rests, and a tone beside its notes, once earned the top grade.
TEST_F(FavoritesTest, SilenceAndAStrayToneInAnImportedSongGetTheLowestGradeOnThePanelAndThePage) {
    Import(Put("tune.mid", SparseTune()));
    ChooseLesson(firstFavoriteLesson);
    WaitForScreen(screenLessonOverview);
    ClickText("Start");
    WaitForText("Sing ");
    const double startMs = scripted::TimeMs();
    scripted::RoomSound = [startMs](double timeMs) {
        const double sinceMs = timeMs - startMs;
        return sinceMs >= 20'000 && sinceMs < 21'000 ? 20000 * VoiceSample(PitchFrequency(30.5), timeMs) : 0;
    };
    RunFor(46'000);
    std::string panel;
    for (const auto& text : scripted::ShownFrame().Texts) {
        if (text.Text.starts_with("PitchHit = ")) panel = text.Text.substr(11);
    }
    Press(Key::enter);
    WaitForScreen(screenScoreOverview);
    RunFor(300);
    EXPECT_EQ(panel, "0");
    EXPECT_EQ(Totals.PitchHitCount + Totals.OnBeatScore + Totals.NoteOkCount, 0);
    EXPECT_LE(Totals.LoudnessCount, 22) << "the tone's own ticks";
    EXPECT_TRUE(Shows("Low score: try again -- Okay ?")) << ShownTexts();
    for (const char* praise : {"HighScore:", "Peronal Record", "Congratulations!"}) EXPECT_FALSE(Shows(praise));
    EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, CurrentUser.CurrentUserId), 0);
}

// The keyboard gives an accented letter as its one Latin-1 byte, which the field keeps and draws, while the file system
// spells the file's name in UTF-8.
TEST_F(FavoritesTest, ANameWithAccentedLettersImportsAsItIsTyped) {
    const std::pair<std::string, std::string> names[] = {
        {"caf\xE9.mid", "café.mid"},
        {"F\xFCr Elise.mid", "Für Elise.mid"},
        {"Canci\xF3n.mid", "Canción.mid"},
    };
    for (const auto& [typed, spelt] : names) {
        SCOPED_TRACE(spelt);
        Put(spelt, ScaleMidi());
        std::filesystem::remove(LessonFolder(firstFavoriteLesson) / notesFileName);
        OpenImport();
        TypeFileName(Folder.Location() / typed);
        EXPECT_TRUE(Shows(typed)) << ShownTexts();
        Click(60, 446);
        ASSERT_TRUE(RunUntil([] { return CurrentScreen == screenLessonSelection; })) << ShownTexts();
        EXPECT_THAT(SlotText(notesFileName), HasSubstr("\nT: Scale\n"));
    }
}

}  // namespace
}  // namespace sonavo
