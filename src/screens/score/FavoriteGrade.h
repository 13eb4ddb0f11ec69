/// Grades a favourite against its own song, as a built-in lesson is graded against its own.
#pragma once

namespace sonavo {

/// For a song just imported into the favourite: its maximum becomes what a take that performs every note exactly
/// earns under the lesson's standard options, and the scores of the song before it are gone. Every record in memory is
/// left as it was.
void GradeImportedFavorite(int lesson);

}  // namespace sonavo
