/// The three texts of a lesson's folder.
#pragma once

#include "make-lessons/Lesson.h"

namespace sonavo::tools {

/// At the lesson's standard tempo. A phrase that is to be sung and has no words gets its solfege syllables.
std::string NotesText(const LessonRec& lesson);

/// `melody` is the notes text as the program reads it.
std::string ChordsText(const LessonRec& lesson, const AbcSongRec& melody);
std::string PartsText(const LessonRec& lesson, const AbcSongRec& melody);

}  // namespace sonavo::tools
