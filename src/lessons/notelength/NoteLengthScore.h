/// The loaded piece as the note-length lesson shows it, standing, during the count-off and while it plays.
#pragma once

#include <string_view>

#include "frame/MessageBar.h"
#include "lessons/narration/Demonstration.h"

namespace sonavo {

/// What a demonstration adds to the piece's notes.
enum class DemoFigureEnum { none, halfNotes, wholeNote, valueTree };

struct NoteLengthDemoRec {
    std::string_view Title;
    std::string_view Message;
    DemoFigureEnum Figure = DemoFigureEnum::none;
    /// The two-second ruler, raised over the figure's whole note where it has one.
    bool TimeScale = true;
    /// The learner claps: the microphone is heard, and the loudness and the claps' timing are shown.
    bool Clapping = false;
    /// Above the bar of clicks; empty for the title followed by " Count Off".
    std::string_view CountOffTitle;
    MessageIconEnum Icon = iconListen;
};

/// What is drawn of the loaded piece besides its notes.
struct SceneRec {
    bool Lyrics = false;
    bool Counting = true;
};

inline SceneRec Scene;

/// The staves and the loaded piece with the brackets of its notes, as it stands.
void DrawNoteLengthScene();

/// Counts off a bar and plays the loaded piece under the demonstration's title and figure.
DemonstrationRec NoteLengthDemonstration(const NoteLengthDemoRec& demo);

}  // namespace sonavo
