#include "lessons/narration/Demonstration.h"

#include "engine/CountOff.h"
#include "engine/Run.h"
#include "engine/Schedulers.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"

namespace sonavo {
namespace {

enum class PhaseEnum { idle, countOffDue, countOff, runDue, run };

PhaseEnum Phase = PhaseEnum::idle;
DemonstrationRec Demonstration;

void Call(void (*hook)()) {
    if (hook) hook();
}

void BeginCounting() {
    BeginCountOff();
    Phase = PhaseEnum::countOff;
}

void Count() {
    if (IsSoundEventTick()) return ScheduleBeatClick(FrameClock.CaptureClockMs, Timeline.ClickCursor);
    const bool over = StepCountOff();
    if (!FrameIsLate()) Demonstration.DrawCountOff();
    if (!over) return;
    EndCountOff();
    Phase = PhaseEnum::runDue;
}

void PlayDueSounds() {
    Call(Demonstration.OnSounds);
    ScheduleRunSounds();
}

void BeginRun() {
    ClearSongMarks();
    StartTake();
    RewindView(Demonstration.ScrollDistancePx);
    Phase = PhaseEnum::run;
    Call(Demonstration.OnStart);
    PlayDueSounds();
}

void Run() {
    if (IsSoundEventTick()) return PlayDueSounds();
    const bool roomLeft = TakeTick(Demonstration.Hearing);
    Call(Demonstration.OnTick);
    if (Phase != PhaseEnum::run) return;
    if (!FrameIsLate()) Demonstration.DrawRun();
    if (roomLeft && (!PartHasEnded() || AdvancePart())) return;
    // One more block, which reaches the end of the last note.
    TakeTick(Demonstration.Hearing);
    EndDemonstration();
}

}  // namespace

void StartDemonstration(const DemonstrationRec& demonstration) {
    Demonstration = demonstration;
    Phase = demonstration.WithCountOff ? PhaseEnum::countOffDue : PhaseEnum::runDue;
}

void EndDemonstration() {
    Phase = PhaseEnum::idle;
    StopRun();
    Call(Demonstration.OnEnd);
}

bool DemonstrationRunning() { return Phase != PhaseEnum::idle; }

void StepDemonstration() {
    switch (Phase) {
        case PhaseEnum::idle: return;
        case PhaseEnum::countOffDue: return BeginCounting();
        case PhaseEnum::countOff: return Count();
        case PhaseEnum::runDue: return BeginRun();
        case PhaseEnum::run: return Run();
    }
}

void AbandonDemonstration() { Phase = PhaseEnum::idle; }

}  // namespace sonavo
