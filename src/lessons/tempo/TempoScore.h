/// The loaded piece as the tempo lesson shows it: standing, during the count-off and while it plays.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/Song.h"
#include "lessons/narration/Demonstration.h"

namespace sonavo {

/// The frames and instructions of the two exercises.
constexpr Color exerciseBlue{0, 0, 0.8};

/// What is shown beside the notes.
struct TempoViewRec {
    /// The tempo is labelled with this entry of `tempoMarkings`.
    std::optional<int> Marking;
    bool TempoHidden = false;
    /// The counting syllables and the band under the current part.
    bool Counting = true;
    bool NowBar = true;
    bool WalkingDistance = false;
};

inline TempoViewRec TempoView;

void DrawTempoScene();

/// The same once the piece has been played through: the notes stay, the words are gone.
void DrawPlayedTempoScene();

/// The title and the message bar of a run.
struct RunLabelsRec {
    std::string Title;
    std::string Message;
    MessageIconEnum Icon = iconListen;
    /// Draws what belongs to the topic's own buttons; may be null.
    void (*DrawButtonLabels)() = nullptr;
};

/// Shows the loaded piece in `TempoView`.
DemonstrationRec TempoDemonstration(RunLabelsRec labels);

/// Marks the notes as loud, or takes the marks away.
void SetAccents(std::span<const int> notes, bool accented = true);
/// The same in a song of its own.
void SetAccents(SongTablesRec& tables, std::span<const int> notes, bool accented);
void SetBarLines(std::span<const int> notes, bool present = true);

}  // namespace sonavo
