/// Puts a small song into memory without any lesson file.
#pragma once

#include <vector>

#include "engine/Song.h"

namespace sonavo {

constexpr int restPitch = -1;

struct TestNoteRec {
    int Pitch = restPitch;
    int Duration = quarterNoteLength;
    char Dynamic = ' ';
};

/// In C major and 4/4, with a C chord in every bar and parts of `partLength` notes (0: one part), under the options
/// that most lessons have.
void SetTestSong(const std::vector<TestNoteRec>& notes, int tempo = 60, int partLength = 0);

}  // namespace sonavo
