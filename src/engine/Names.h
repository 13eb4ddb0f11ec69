/// What notes and chords are called.
#pragma once

#include <string>
#include <string_view>

namespace sonavo {

/// "C", "C#" or "Db", and so on, without the octave.
std::string PitchClassName(bool flat, int pitch);

/// With the octave, and black keys as sharps: "A1", "C#4".
std::string ScientificPitchName(int pitch);

/// "Do" is always C. Black keys are "Ra", "Me", ... as flats and "Di", "Ri", ... as sharps.
std::string FixedSolfegeName(bool flat, int pitch);

/// The label that `LabelMode` gives note `index` at that pitch. The notes before it must be in place.
std::string NoteLabelText(bool flat, int pitch, int index);

/// Labels all notes anew, after a change of `LabelMode`.
void RefreshNoteLabels();

/// Moves the root, and a bass note after "/". A text that does not start with a note name stays as it is.
std::string TransposeChordName(std::string_view name, int halfSteps, bool flat);

}  // namespace sonavo
