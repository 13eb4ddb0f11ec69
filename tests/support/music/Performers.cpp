#include "support/music/Performers.h"

#include "engine/Pitch.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"

namespace sonavo {
namespace {

double PeakFor(const NoteRec& note) {
    return note.Dynamic == loudDynamic ? 28000 : note.Dynamic == softDynamic ? 12000 : 20000;
}

/// Calls `sound` with the note that is due at a time and with how long it has been, and scales the result.
SoundFunction Performer(MannerRec manner, auto sound) {
    return [=](double timeMs) -> double {
        const double songMs =
            FrameClock.CaptureClockMs + (timeMs - FrameClock.FrameStartTime) - Timeline.TimeShiftMs - manner.LateMs;
        int index = Timeline.CurrentNote;
        while (index > 0 && songMs < Tables.Notes[index].StartMs) --index;
        while (index < Tables.NoteCount && songMs >= Tables.Notes[index + 1].StartMs) ++index;

        const NoteRec& note = Tables.Notes[index];
        if (index >= Tables.NoteCount || songMs < 0 || note.IsRest() || (manner.Omits && manner.Omits(index))) return 0;
        return PeakFor(note) * sound(note, songMs - note.StartMs, timeMs);
    };
}

}  // namespace

SoundFunction Singer(MannerRec manner) {
    return Performer(manner, [halfSteps = manner.CentsOff / 100](const NoteRec& note, double, double timeMs) {
        return VoiceSample(PitchFrequency(note.Pitch + halfSteps), timeMs);
    });
}

SoundFunction Clapper(MannerRec manner) {
    return Performer(
        manner, [](const NoteRec& note, double ageMs, double) { return note.ContinuesTie() ? 0 : ClapSample(ageMs); });
}

}  // namespace sonavo
