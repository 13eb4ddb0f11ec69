#include "make-lessons/Harmony.h"

#include <span>
#include <stdexcept>

#include "base/Rounding.h"

namespace sonavo::tools {

Harmony::Harmony(const AbcSongRec& melody)
    : anacrusis_(melody.Anacrusis),
      barLength_(melody.Header.MeterNumerator * wholeNoteLength / melody.Header.MeterDenominator),
      end_(Nearest(melody.Elements.back().BeatPos)) {
    for (const NoteRec& note : std::span(melody.Elements).first(melody.ElementCount())) {
        const int position = Nearest(note.BeatPos);
        if (!note.IsRest() && !note.ContinuesTie()) close_ = position;
        if (note.ChordText.empty()) continue;
        if (note.ChordSound == noSound) throw std::runtime_error("the guitar has no chord " + note.ChordText);
        chords_[position] = note.ChordSound;
        close_ = position;
    }
}

SoundEnum Harmony::ChordAt(int position) const {
    const auto after = chords_.upper_bound(position);
    return after == chords_.begin() ? noSound : std::prev(after)->second;
}

}  // namespace sonavo::tools
