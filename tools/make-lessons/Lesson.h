/// A lesson as its author describes it, and the source files that do so. See assets/lessons/README.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "content/notation/AbcSong.h"
#include "engine/Options.h"

namespace sonavo::tools {

constexpr int pitchC4 = 27;
constexpr int pitchA4 = 36;
constexpr int pitchC5 = 39;

struct PitchRangeRec {
    int Low;
    int High;
};

/// One line of music.
struct PhraseRec {
    std::string Music;
    std::string Words;
    /// The program draws the pitches anew for every run, from the natural notes of this range.
    std::optional<PitchRangeRec> Random;
    /// From each note to its partner, as the parts file spells it.
    std::string Interval = "n";
};

/// Who is heard in the lesson's sample.
struct CastRec {
    VoiceEnum Voice = VoiceEnum::mute;
    ClickEnum Clicks = ClickEnum::noClicks;
    bool Guitar = false;
    bool Band = false;
};

struct LessonRec {
    int Number = 0;
    /// The notation's header lines, all but the tempo.
    std::string Header;
    std::vector<PhraseRec> Phrases;
    /// The keyword of the exercise type.
    std::string Type;
    /// Notes in a part; 0 makes each phrase one.
    int PartSize = 0;
    std::string Style;
    std::optional<CastRec> Sample;
};

/// The file's name begins with the lesson's number.
LessonRec ReadLessonSource(const Path& file);

/// The phrase's notes and rests, as the high voice sings them.
std::vector<NoteRec> NotesOf(const LessonRec& lesson, const PhraseRec& phrase);

}  // namespace sonavo::tools
