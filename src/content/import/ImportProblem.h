/// Why a file cannot become a favourite song.
#pragma once

namespace sonavo {

/// The steps of the conversion throw these.
enum class ImportProblemEnum {
    cannotRead,
    notMidi,
    cutShort,
    timeCode,
    coarseTiming,
    oddMeter,
    noNotes,
    onlyDrums,
    noSuchTrack,
    noMelody,
    tooLong,
    /// FolderThatBlocksImport names the folder.
    lockedFolder,
    cannotWrite,
};

}  // namespace sonavo
