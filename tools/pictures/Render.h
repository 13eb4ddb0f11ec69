/// From SVG to pixels, and contact sheets for looking them over.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sonavo::tools {

struct BitmapRec {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;  ///< Top row first; the colours are not multiplied by alpha.
};

/// Draws SVG elements on a clear canvas. Clear pixels near a shape take its colour, so that filtering a texture
/// gives no dark fringe. Throws std::runtime_error for SVG that is not well formed.
BitmapRec RenderSvg(const std::string& elements, int width, int height);

/// A PNG file of the pictures, numbered from 0, on the window's background.
void WriteContactSheet(std::span<const BitmapRec> pictures, const std::string& path);

}  // namespace sonavo::tools
