/// How far the song has come with a note, which decides the note's colour.
#pragma once

namespace sonavo {

/// Also the order in which the three pictures of a sign are stored.
enum class NoteStateEnum { future, current, past };

/// Whether a layer colours its notes by their state, or prints them all as still to come.
enum class InkEnum { live, plain };

}  // namespace sonavo
