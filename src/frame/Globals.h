/// What every screen reads: which screen is shown, for which lesson, to whom.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sonavo {

constexpr std::string_view VersionText = "Sonavo version 1.0";

enum ScreenEnum : int16_t {
    screenStartup = 0,
    screenFatalAlert = 1,
    screenFirstUse = 2,
    screenUserSelection = 3,
    screenAbout = 4,
    screenLessonSelection = 6,
    screenFavoriteInfo = 8,
    screenGeneralIntro = 9,
    screenTempoIntro = 10,
    screenNoteLengthIntro = 11,
    screenLessonLoader = 12,
    screenExerciseOptions = 13,
    screenLessonOverview = 15,
    screenExerciseInfo = 16,
    screenLessonSample = 17,
    screenExercise = 18,  ///< The run of any lesson.
    screenMidiImport = 131,
    screenStatistics = 138,
    screenScoreOverview = 139,
    screenReplayOptions = 140,
    screenReplay = 141,
    screenQuit = 142,
};

/// A screen is left by assigning this.
inline ScreenEnum CurrentScreen = screenStartup;

constexpr int lessonCount = 122;
/// 1..lessonCount, or 0 for none.
inline int CurrentLesson = 0;

/// A voice range. Lessons are written for the high voice; medium sings them one octave lower, low two.
enum class TessituraEnum : uint16_t { none, low, medium, high };

/// Who is at the program, from the choice on the user list.
struct CurrentUserRec {
    int CurrentUserIndex = 0;  ///< Into `UserTable`.
    int CurrentUserId = 0;
    std::string CurrentUserName;
    TessituraEnum CurrentTessitura = TessituraEnum::high;

    bool operator==(const CurrentUserRec&) const = default;
};

inline CurrentUserRec CurrentUser;

}  // namespace sonavo
