/// Drawing into the window. Depth runs from 0 (nearest) to 16; of two things at one depth, the first drawn stays.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/Bytes.h"
#include "platform/Geometry.h"

namespace sonavo {

/// Starts a frame: the background everywhere, and nothing at any depth.
void ClearWindow(Color background);
/// Shows the frame.
void SwapBuffers();

/// The colour of the lines, shapes and texts that follow.
void SetColor(Color color);

/// Level and upright lines are crisp; slanted ones are smoothed.
void DrawLine(Point from, Point to, double depth, double width = 1);
/// Many crisp lines at once, one for each two points.
void DrawLines(std::span<const Point> ends, double depth, double width = 1);
/// A smoothed curve through the points.
void DrawLineStrip(std::span<const Point> points, double depth, double width = 1);
void DrawOutline(Rect area, double depth, double width = 1);
void FillRect(Rect area, double depth);
/// The polygon must be convex.
void FillPolygon(std::span<const Point> corners, double depth);
/// Round points.
void DrawPoints(std::span<const Point> centers, double depth, double diameter);

enum class FontEnum {
    regular,  ///< 9 by 15, every character as wide as the next
    narrow,   ///< Helvetica 12
    large,    ///< Times Roman 24
};

void DrawBitmapText(FontEnum font, std::string_view text, Point baseline, double depth);
int BitmapTextWidth(FontEnum font, std::string_view text);

/// A picture on the graphics card; 0 is none.
using Texture = uint32_t;

/// From RGBA pixels, top row first.
Texture CreateTexture(int width, int height, ByteSpan rgba);
void DeleteTexture(Texture texture);

/// Cut out where the alpha is 0.1 or less, blended along the edges, multiplied by the tint. An area whose X1 exceeds
/// its X2 mirrors the picture. Texture 0 draws nothing.
void DrawPicture(Texture texture, Rect area, double depth, Color tint = {1, 1, 1});
/// The same on any four corners: bottom left, bottom right, top right, top left.
void DrawPicture(Texture texture, std::span<const Point, 4> corners, double depth, Color tint = {1, 1, 1});

}  // namespace sonavo
