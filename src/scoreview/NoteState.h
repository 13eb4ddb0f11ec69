/// How far the song has come with a note, which decides the note's colour.
#pragma once

#include <array>
#include <cstddef>

namespace sonavo {

/// Also the order in which the three pictures of a sign are stored.
enum class NoteStateEnum { future, current, past };

/// Picks from a table of three that is in that order.
template <typename Value>
constexpr Value ForState(const std::array<Value, 3>& table, NoteStateEnum state) {
    return table[static_cast<std::size_t>(state)];
}

/// Whether a layer colours its notes by their state, or prints them all as still to come.
enum class InkEnum { live, plain };

}  // namespace sonavo
