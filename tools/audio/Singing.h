/// A singer of solfege syllables and English words, exactly in tune at any pitch.
#pragma once

#include <span>
#include <string>

#include "audio/Signal.h"

namespace sonavo::tools {

enum class SingerEnum { male, female };

/// In solfege "Do", "Me" and "Re" are not the English words; other texts are English in both.
enum class DictionEnum { english, solfege };

struct SungNoteRec {
    /// One syllable. A closing hyphen joins it to the next ("twin-", "kle"); no letters continue the one before.
    std::string Text;
    int Pitch;
    double Start;  ///< seconds; the vowel starts here, and its consonants before it if there is time
    double Length;
    double Gain = 1;
};

/// The notes come in order of time and do not overlap. At gain 1 their vowels have `speechLoudness`.
Signal Sing(std::span<const SungNoteRec> notes, DictionEnum diction, SingerEnum singer = SingerEnum::male);

}  // namespace sonavo::tools
