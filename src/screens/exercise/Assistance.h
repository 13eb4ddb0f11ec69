/// What the learner hears before singing a part: the part itself, one of its notes, or a reference note. Listening runs
/// along the part's own stretch of the time line, which is then rewound, and leaves nothing in the take.
#pragma once

#include <string>

namespace sonavo {

/// Starts playing the current part's assistance.
void BeginAssistance();

/// Serves a sound event.
void ScheduleAssistance();

/// Lets one block pass.
void PassAssistanceTick();

bool AssistanceIsOver();

/// Puts the song and the time line back as they were, and has the next display call made on the beat.
void EndAssistance();

/// For the message bar.
std::string AssistanceTitle();

/// "1 note", "2 notes".
std::string NoteCountText(int count);

}  // namespace sonavo
