/// Keeps a rendered accompaniment for each tempo and transposition in the lesson's folder.
///
///     BeginAccompaniment(lesson, tempo, transposition);
///     each frame:   if (StepAccompaniment() == AccompanimentEnum::rendering) draw AccompanimentProgress();
///     when ready:   PreparedAccompaniment() is the file.
#pragma once

#include <optional>
#include <string>

#include "base/Files.h"

namespace sonavo {

std::string AccompanimentCacheName(int beatsPerMinute, int halfSteps);

/// A take ends after this much of the song.
constexpr double takeSeconds = 300;

/// The seconds of a rendering that a take can use at this tempo: the count-off of the song in force, and a take, as far
/// as a rendering can be read back.
double AccompanimentSeconds(int beatsPerMinute);

enum class AccompanimentEnum {
    rendering,
    ready,
    /// A favourite's MIDI file cannot be rendered. For a lesson of the course that is a damaged installation, and a
    /// fatal stop.
    failed,
};

/// A cached file is ready at once; otherwise the rendering begins, and any other under way is given up.
AccompanimentEnum BeginAccompaniment(int lesson, int beatsPerMinute, int halfSteps);

/// Renders the next slice, three seconds of sound, unless the rendering is over.
AccompanimentEnum StepAccompaniment();

/// From 0 to 1.
double AccompanimentProgress();

/// The cache file, once the preparation is ready.
const Path& PreparedAccompaniment();
/// Once the prepared file is loaded: one that was rendered outside its lesson's folder is not kept.
void DiscardRunRenderings();

/// Gives up a rendering under way. Nothing of it is left, and the cache stays as it was.
void CancelAccompaniment();

/// All at once: the cached file, rendered first if need be. Empty when it has failed.
std::optional<Path> PrepareAccompaniment(int lesson, int beatsPerMinute, int halfSteps);

/// Whether the file is one of the renderings that the cache keeps, or the copy of the song made for one.
bool IsAccompanimentRendering(const Path& file);

}  // namespace sonavo
