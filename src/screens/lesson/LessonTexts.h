/// What the program says about each lesson: its introduction, its description and the caption of its sample.
#pragma once

#include <string>
#include <vector>

namespace sonavo {

/// The lines of a text panel from the top. A line holds up to 86 characters; an empty one leaves a gap.
using TextLines = std::vector<std::string>;

/// Up to 15 lines for the lesson overview: what the lesson trains and which options help.
TextLines LessonIntroductionText(int lesson);

/// Up to 12 lines for the information screen: how the exercise works, or where the song comes from.
TextLines LessonDescription(int lesson);

struct LessonSampleRec {
    int LengthMs;
    bool Recorded;  ///< The lesson comes with a sample, so a missing file is a damaged installation.
    TextLines Lines;
};

/// The settings with which the lesson's sample performance was made.
LessonSampleRec DescribeLessonSample(int lesson);

}  // namespace sonavo
