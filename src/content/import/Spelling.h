/// How an imported song's key and pitches are written.
#pragma once

#include <string>
#include <string_view>

namespace sonavo {

/// `sharps` is a key signature as MIDI files give it, negative for flats; one beyond six is spelled as its twin.
std::string_view AbcKeyName(int sharps);

/// The accidental if the key needs one, the letter and the octave marks.
std::string AbcPitch(int midiNote, int sharps);

}  // namespace sonavo
