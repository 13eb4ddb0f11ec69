/// What the tests of the lesson content share: a resource folder of their own, and a compact view of a song.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "base/DebugLog.h"
#include "base/Paths.h"
#include "content/Catalogue.h"
#include "content/LessonSong.h"
#include "content/StandardOptions.h"
#include "content/notation/TextScanner.h"
#include "engine/Options.h"
#include "engine/Song.h"
#include "frame/Globals.h"
#include "support/TestFiles.h"
#include "support/TestMidi.h"
#include "synth/Synth.h"

namespace sonavo {

/// One value of each item, parted by blanks.
std::string Row(const auto& items, auto value) {
    std::ostringstream row;
    row.precision(4);
    const char* separator = "";
    for (const auto& item : items) row << std::exchange(separator, " ") << std::invoke(value, item);
    return row.str();
}

inline std::span<const NoteRec> SongNotes() { return std::span(Tables.Notes).first(Tables.NoteCount); }

/// The stop number with which a text is refused, or 0.
inline int RefusalOf(const std::function<void()>& read) {
    try {
        read();
        return 0;
    } catch (const FormatError& error) {
        return error.StopNumber;
    }
}

class ContentTest : public testing::Test {
protected:
    ContentTest() {
        ResourceDir = Folder / "Resources";
        ConfigureSynth(BuiltResources() / soundFontName);
        PutFile(LessonFolder(loadFavoriteLesson) / emptySampleFileName, "placeholder");
        // Where the records lie, and an import notes the song that awaits its grade.
        std::filesystem::create_directories(ResourceDir / "ResourceFiles");
        CurrentUser.CurrentTessitura = TessituraEnum::high;
        // As at a start: an accompaniment, for one, is as long as the count-off of the song in force.
        Song = {};
        Tables = {};
        ResetOptions();
    }

    /// The melody serves as the chord line too. The tempo is left to the option table.
    static void PutLesson(int lesson, const std::string& notation, const std::string& parts) {
        PutFile(NotationFolder(lesson) / notesFileName, "L:1/4\n" + notation);
        PutFile(NotationFolder(lesson) / chordsFileName, "L:1/4\n" + notation);
        PutFile(NotationFolder(lesson) / partsFileName, parts);
    }

    static void Load(int lesson) {
        ApplyStandardOptions(lesson);
        LoadLessonSong(lesson);
    }

    void ExpectStop(int stopNumber, const std::function<void()>& step) {
        const Path log = Folder / "debug.txt";
        EXPECT_EXIT((CreateDebugLog(log), step()), testing::ExitedWithCode(stopNumber % 250), "");
        EXPECT_THAT(*ReadTextFile(log, largestLog),
                    testing::HasSubstr("stopNumber=" + std::to_string(stopNumber) + " "));
    }

    TemporaryFolder Folder;
};

}  // namespace sonavo
