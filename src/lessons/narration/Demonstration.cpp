#include "lessons/narration/Demonstration.h"

#include "engine/CountOffStage.h"
#include "engine/Run.h"
#include "engine/Schedulers.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"

namespace sonavo {
namespace {

enum class PhaseEnum { idle, countOff, runDue, run };

struct DemonstrationStateRec {
    PhaseEnum Phase = PhaseEnum::idle;
    DemonstrationRec Demonstration;
};

DemonstrationStateRec Current;

void Call(void (*hook)()) {
    if (hook) hook();
}

void Count() {
    if (IsSoundEventTick() && CountOffClicking()) return ServeCountOffClicks();
    if (StepCountOffStage()) Current.Phase = PhaseEnum::runDue;
}

void PlayDueSounds() {
    Call(Current.Demonstration.OnSounds);
    ScheduleRunSounds();
}

void BeginRun() {
    ClearSongMarks();
    StartTake();
    RewindView(Current.Demonstration.ScrollDistancePx);
    Current.Phase = PhaseEnum::run;
    Call(Current.Demonstration.OnStart);
    PlayDueSounds();
}

void Run() {
    if (IsSoundEventTick()) return PlayDueSounds();
    const bool roomLeft = TakeTick(Current.Demonstration.Hearing);
    Call(Current.Demonstration.OnTick);
    if (Current.Phase != PhaseEnum::run) return;
    if (!FrameIsLate()) Current.Demonstration.DrawRun();
    if (roomLeft && (!PartHasEnded() || AdvancePart())) return;
    // One more block, which reaches the end of the last note.
    TakeTick(Current.Demonstration.Hearing);
    EndDemonstration();
}

}  // namespace

void StartDemonstration(const DemonstrationRec& demonstration) {
    Current = {.Phase = PhaseEnum::runDue, .Demonstration = demonstration};
    if (!demonstration.WithCountOff) return;
    BeginCountOffStage({.DrawCountOff = demonstration.DrawCountOff});
    Current.Phase = PhaseEnum::countOff;
}

void EndDemonstration() {
    Current.Phase = PhaseEnum::idle;
    StopRun();
    Call(Current.Demonstration.OnEnd);
}

bool DemonstrationRunning() { return Current.Phase != PhaseEnum::idle; }

void StepDemonstration() {
    switch (Current.Phase) {
        case PhaseEnum::idle: return;
        case PhaseEnum::countOff: return Count();
        case PhaseEnum::runDue: return BeginRun();
        case PhaseEnum::run: return Run();
    }
}

void AbandonDemonstration() { Current = {}; }

}  // namespace sonavo
