/// Loads pictures from the image archives. One archive is open at a time; a damaged one is a fatal stop.
#pragma once

#include <span>

#include "platform/Drawing.h"

namespace sonavo {

/// Opens "images.prod/Images" plus the number, in place of any that is still open.
void OpenImageArchive(int number);
Texture LoadNextTexture(int width, int height);
/// Fills the table with the next pictures, all of one size.
void LoadNextTextures(std::span<Texture> textures, int width, int height);
void CloseImageArchive();

/// Deletes those that are loaded and leaves every entry 0.
void ReleaseTextures(std::span<Texture> textures);

}  // namespace sonavo
