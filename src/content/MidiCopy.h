/// The copy of an accompaniment's MIDI file that the synthesizer plays: transposed, and at one steady tempo.
#pragma once

#include "base/Files.h"
#include "base/MidiFile.h"

namespace sonavo {

struct MidiChangesRec {
    int HalfSteps = 0;
    double MsPerBeat = 500;
    /// The synthesizer starts at the first note. With this set, an inaudible one is put at the very beginning.
    bool KeepLeadingSilence = false;
};

Bytes TransposeMidi(const MidiFileRec& midi, const MidiChangesRec& changes);

/// The value of a failure is its stop number.
enum class MidiCopyResultEnum {
    done = 0,
    cannotOpen = 11512,
    cannotCreate = 11516,
    wrongHeaderId = 11518,
    missingTrack = 11520,
    wrongHeaderLength = 11536,
};

struct MidiCopyRec {
    MidiCopyResultEnum Result = MidiCopyResultEnum::done;
    /// What was written, for the synthesizer to play without reading it back.
    Bytes Copy;
};

/// The copy of `file`, a lesson's song that is empty when it cannot be read, written to `outPath`.
[[nodiscard]] MidiCopyRec TransposeMidiFile(const std::optional<Bytes>& file, const Path& outPath,
                                            const MidiChangesRec& changes);

}  // namespace sonavo
