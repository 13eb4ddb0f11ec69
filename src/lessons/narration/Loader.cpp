#include "lessons/narration/Loader.h"

#include <algorithm>

#include "frame/FrameClock.h"
#include "frame/Screens.h"
#include "frame/SoundBank.h"
#include "frame/Text.h"
#include "lessons/narration/Page.h"
#include "lessons/narration/Voice.h"
#include "scoreview/Figures.h"

namespace sonavo {
namespace {

constexpr int clipsPerStep = 4;

constexpr LabelRec labels[] = {
    {"The introductory lesson contains a lot of animations. Depending on your computers ", 130, 620},
    {"performance this may take a while to load. Please be patient.", 130, 600},
    {"loading animation images ...", 130, 560},
};

struct LoaderRec {
    std::vector<PictureSetRec*> PicturesLeft;
    std::vector<ClipRec> ClipsLeft;
    int StepsDone = 0;
    int StepCount = 0;
};

LoaderRec Loader;

std::vector<ClipRec> ClipsOf(const Script& script) {
    std::vector<ClipRec> clips;
    for (const CueTable cues : script) {
        for (const NarrationCueRec& cue : cues) {
            const bool listed = std::ranges::count(clips, cue.Clip.Name, &ClipRec::Name) > 0;
            if (!cue.Clip.Name.empty() && !listed) clips.push_back(cue.Clip);
        }
    }
    return clips;
}

void LoadSomething() {
    if (!Loader.PicturesLeft.empty()) {
        if (LoadPictureStep(*Loader.PicturesLeft.back())) Loader.PicturesLeft.pop_back();
        return;
    }
    for (int count = 0; count < clipsPerStep && !Loader.ClipsLeft.empty(); ++count) {
        LoadClip(Loader.ClipsLeft.back());
        Loader.ClipsLeft.pop_back();
    }
}

void DrawWaitingPage() {
    const bool atSounds = Loader.PicturesLeft.empty();
    SetAlertLines("", "Please wait - loading animation images",
                  atSounds ? "Please wait - loading animation sounds" : "");
    BeginPage(CurrentNarratedLesson().LoadingTitle);
    DrawTutorFrame(TutorFrame());
    SetColor(white);
    FillRect({100, 940, 230, 650}, backdropDepth);
    DrawLabels(labels);
    if (atSounds) DrawText("loading animation sounds ...", 130, 540);
    DrawWaitingBar(Loader.StepsDone, Loader.StepCount);
    EndPage(iconRelax, "Please wait: Initializing");
}

}  // namespace

void BeginLoader(const NarratedLessonRec& lesson) {
    Loader = {.PicturesLeft = lesson.Pictures, .ClipsLeft = ClipsOf(lesson.Cues())};
    Loader.StepCount = (static_cast<int>(Loader.ClipsLeft.size()) + clipsPerStep - 1) / clipsPerStep;
    for (const PictureSetRec* pictures : Loader.PicturesLeft) Loader.StepCount += pictures->Count();

    PlayLoadingTune();
}

bool StepLoader() {
    LoadSomething();
    ++Loader.StepsDone;
    DrawWaitingPage();
    // A grid that has only just begun has its next tick at once.
    RestartTickGrid();
    if (!Loader.PicturesLeft.empty() || !Loader.ClipsLeft.empty()) return false;
    SetAlertLines({});
    return true;
}

}  // namespace sonavo
