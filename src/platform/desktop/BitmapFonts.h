/// The GLUT bitmap fonts, copied once into textures. Without a graphics card a character drawn as a bitmap costs far
/// more than a textured quad, and the screens are full of text, twenty times a second.
#pragma once

#include <string_view>

#include "platform/Drawing.h"

namespace sonavo {

/// GLUT's handle of the font.
void* GlutFontOf(FontEnum font);

/// Copies the fonts through the back buffer, which the caller clears afterwards. Once it has worked, or has failed
/// often enough, later calls do nothing.
void CopyBitmapFonts();

/// Pixel for pixel what GLUT draws for the text at this baseline, in the current colour. False when the fonts could
/// not be copied, and the caller must draw the bitmaps.
bool DrawCopiedText(FontEnum font, std::string_view text, Point baseline, double depth);

}  // namespace sonavo
