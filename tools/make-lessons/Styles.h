/// The styles in which the band accompanies: who plays, and in what pattern.
#pragma once

#include <string_view>
#include <vector>

namespace sonavo::tools {

enum class RoleEnum { bass, harmony, drum };

struct PlayerRec {
    RoleEnum Role;
    /// A General MIDI program, or a drum's key.
    int Instrument;
    int Velocity;
    /// One character to a step, repeated from the first bar line on. '-' holds and '.' is silent.
    /// - bass: '1', '3' and '5' are root, third and fifth.
    /// - harmony: '1' to '4' are the chord's notes from the bottom up, and 'c' is all of them.
    /// - drum: 'x' is a stroke.
    std::string_view Pattern;
};

struct StyleRec {
    std::string_view Name;
    /// In sixty-fourths.
    int Step;
    std::vector<PlayerRec> Players;
};

/// Throws when there is none of this name.
const StyleRec& FindStyle(std::string_view name);

}  // namespace sonavo::tools
