/// Puts a lesson's accompaniment on its sound source, stopped and ready to play. When that cannot be done for a
/// favourite, the result is false and the learner has been taken back to the lesson list with an alert.
///
///     BeginLoadingAccompaniment(...);
///     each frame:   if (const auto loaded = StepLoadingAccompaniment()) go on with *loaded;
///                   else draw AccompanimentProgress() (content/Accompaniment.h).
#pragma once

#include <optional>

namespace sonavo {

/// The rendering for this tempo and transposition.
void BeginLoadingAccompaniment(int lesson, int beatsPerMinute, int halfSteps);

/// For a song just loaded. A recording that the learner has put into a favourite's folder replaces the rendering.
void BeginLoadingOriginalAccompaniment(int lesson, int beatsPerMinute);

/// Renders a slice if need be. Empty while the rendering goes on.
std::optional<bool> StepLoadingAccompaniment();

/// A rendering is under way.
bool LoadingAccompaniment();

/// Gives up a rendering under way, as at the program's start.
void CancelLoadingAccompaniment();

/// Whatever is left of the rendering at once.
bool FinishLoadingAccompaniment();

/// Each as its Begin and Finish.
bool LoadAccompaniment(int lesson, int beatsPerMinute, int halfSteps);
bool LoadOriginalAccompaniment(int lesson, int beatsPerMinute);

}  // namespace sonavo
