/// The bars and chords of a melody, for the guitar and the band. Positions count as the notation reader's do.
#pragma once

#include <map>

#include "content/notation/AbcSong.h"

namespace sonavo::tools {

class Harmony {
public:
    explicit Harmony(const AbcSongRec& melody);

    /// `noSound` before the first chord.
    SoundEnum ChordAt(int position) const;
    bool ChangesAt(int position) const { return position > 0 && ChordAt(position) != ChordAt(position - 1); }

    /// Counted as if an incomplete first bar were whole.
    int FromBarLine(int position) const { return position + anacrusis_; }
    bool IsDownbeat(int position) const { return FromBarLine(position) % barLength_ == 0; }

    /// Where the last note begins, or the last chord if that is later. From there on the players only hold.
    int Close() const { return close_; }
    int End() const { return end_; }

private:
    std::map<int, SoundEnum> chords_;
    int anacrusis_;
    int barLength_;
    int close_ = 0;
    int end_;
};

}  // namespace sonavo::tools
