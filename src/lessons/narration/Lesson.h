/// Runs a narrated lesson: loads it, moves through its topics step by step, serves its buttons, and ends it.
///
/// One lesson runs at a time. Its screen is `EnterNarratedLesson` with the lesson's record, and
/// `DisplayNarratedLesson`.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "frame/MessageBar.h"
#include "frame/Widget.h"
#include "lessons/narration/Cue.h"
#include "lessons/narration/Pictures.h"

namespace sonavo {

enum class ArrivalEnum { byScript, byPreviousPage, byNextPage };

/// The first step of a script. A topic that counts steps of its own, such as a demonstration, starts there too.
inline constexpr int scriptFirstStep = 1;

/// What PreviousPage and NextPage move by.
struct TopicRec {
    std::string_view Name;
    int StartStep = 0;
    /// Sets the topic up, with all sound and the capture stopped; may be null. The learner can come from either side
    /// at any moment, so it should rely on nothing that the topic before would have left.
    void (*Enter)(ArrivalEnum arrival) = nullptr;
    /// One script step. It is not called while a demonstration runs, nor in a tick that serves a click.
    void (*Display)() = nullptr;
};

struct NarratedLessonRec {
    std::span<const TopicRec> Topics;
    /// Every clip that a cue names is loaded before the first topic, and so are these pictures.
    Script (*Cues)() = nullptr;
    std::vector<PictureSetRec*> Pictures;
    /// The one of them that holds the talking figure, from its second picture on.
    const PictureSetRec* Figures = &FigurePictures;
    /// The bookmark of a learner who has heard the lesson to its end.
    int NextLesson = 0;
    std::string_view LoadingTitle = "Sonavo";
    void (*DrawMessageBar)(MessageIconEnum icon, std::string_view title) = DrawMessageBarMedium;
    /// Whether the arrow and function keys raise the alert that other stray keys do.
    bool SpecialKeysAlert = true;
};

/// The record has to outlive the visit.
void EnterNarratedLesson(const NarratedLessonRec& lesson);
void DisplayNarratedLesson();
/// As at the program's start: no lesson runs, and no clip or picture of an earlier start is held.
void ResetNarration();

const NarratedLessonRec& CurrentNarratedLesson();

struct TopicChangeRec {
    int Topic = 1;
    ArrivalEnum Arrival = ArrivalEnum::byScript;
    bool operator==(const TopicChangeRec&) const = default;
};

/// How far the lesson that runs has got. Put back whenever a lesson is entered.
struct NarrationRec {
    const NarratedLessonRec* Lesson = nullptr;
    bool Loading = false;
    /// From 1.
    int LessonTopic = 1;
    /// The same throughout a tick; after each call of a topic's `Display` it goes up by one. A topic that is entered by
    /// a button or from a demonstration runs its first step twice.
    int ScriptStep = 0;
    /// Where the script goes on after this tick, if not at the next step.
    std::optional<int> NextStep;
    std::optional<TopicChangeRec> TopicChange;
    bool operator==(const NarrationRec&) const = default;
};

inline NarrationRec Narration;

std::string_view LessonTopicName();

// These four take effect when the tick ends, so the caller finishes its picture as usual.
void JumpToStep(int step);
void GoToTopic(int topic);
void GoToNextTopic();
/// Moves the learner's bookmark on and returns to the list of lessons.
void CompleteLesson();

/// Buttons that are drawn and answer beside the three of the navigation, until the topic is left.
void SetTopicWidgets(const std::vector<WidgetRec*>& widgets);
void DrawLessonWidgets();

}  // namespace sonavo
