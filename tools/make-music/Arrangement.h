/// Reads the arrangements in assets/music, whose README describes the notation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/Midi.h"

namespace sonavo::tools {

/// One sound file that is made from an arrangement.
struct MusicClipRec {
    std::string Name;
    int Tempo = 120;
    int FromBeat = 0;
    double Seconds = 0;
    /// Takes the place of the first part's instrument, unless negative.
    int LeadProgram = -1;
};

struct SungSyllableRec {
    MidiNoteRec Note;
    std::string Text;
};

struct ArrangementRec {
    std::vector<MusicClipRec> Clips;
    /// The band's instruments, by channel.
    std::vector<int> Programs;
    std::vector<MidiNoteRec> Notes;
    std::vector<SungSyllableRec> Voice;
};

/// Throws at anything outside the notation, and at a bar of the wrong length.
ArrangementRec ReadArrangement(std::string_view text);

}  // namespace sonavo::tools
