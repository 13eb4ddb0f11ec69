#include "platform/Drawing.h"

#include <GL/freeglut.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "platform/desktop/BitmapFonts.h"

namespace sonavo {
namespace {

constexpr float alphaCutOff = 0.1F;

Color CurrentColor;

/// Of the textures that hold their picture pixel for pixel.
std::unordered_map<Texture, Point> TextureSizes;

/// Switches a feature on for the length of a scope.
class Enabled {
public:
    explicit Enabled(GLenum feature, bool wanted = true) : feature_(wanted ? feature : 0) {
        if (feature_) glEnable(feature_);
    }
    ~Enabled() {
        if (feature_) glDisable(feature_);
    }
    Enabled(const Enabled&) = delete;
    Enabled& operator=(const Enabled&) = delete;

private:
    GLenum feature_;
};

void UseColor(Color color) { glColor4d(color.Red, color.Green, color.Blue, color.Alpha); }

void DrawShape(GLenum shape, std::span<const Point> points, double depth, double shift, GLenum smoothing = 0) {
    const Enabled smooth(smoothing, smoothing != 0);
    const Enabled fringeless(GL_ALPHA_TEST, smoothing != 0);
    const Enabled blending(GL_BLEND, smoothing != 0 || CurrentColor.Alpha < 1);
    UseColor(CurrentColor);
    glBegin(shape);
    for (const Point point : points) glVertex3d(point.X + shift, point.Y + shift, -depth);
    glEnd();
}

/// A line of odd width runs through the centres of pixels, one of even width between them.
double UseLineWidth(double width) {
    glLineWidth(static_cast<float>(width));
    return std::lround(width) % 2 == 1 ? 0.5 : 0;
}

std::array<Point, 4> CornersOf(Rect area) {
    return {{{area.X1, area.Y1}, {area.X2, area.Y1}, {area.X2, area.Y2}, {area.X1, area.Y2}}};
}

bool TexturesMayHaveAnySize() {
    static const bool allowed = std::atoi(reinterpret_cast<const char*>(glGetString(GL_VERSION))) >= 2;
    return allowed;
}

/// Filtering changes nothing in a picture that covers whole pixels at its own size, and is slow without a graphics
/// card.
void ChooseFilter(Texture texture, std::span<const Point, 4> corners) {
    const auto size = TextureSizes.find(texture);
    const Point origin = corners[0];
    const bool exact = size != TextureSizes.end() && origin.X == std::round(origin.X) &&
                       origin.Y == std::round(origin.Y) && corners[1].Y == origin.Y && corners[3].X == origin.X &&
                       std::abs(corners[2].X - origin.X) == size->second.X && corners[2].Y - origin.Y == size->second.Y;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, exact ? GL_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, exact ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

void ClearWindow(Color background) {
    CopyBitmapFonts();
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glAlphaFunc(GL_GREATER, alphaCutOff);
    glClearColor(static_cast<float>(background.Red), static_cast<float>(background.Green),
                 static_cast<float>(background.Blue), 1);
    // The window's own alpha stays 1, or a compositor would show the desktop through blended edges.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

void SwapBuffers() { glutSwapBuffers(); }

void SetColor(Color color) { CurrentColor = color; }

void DrawLine(Point from, Point to, double depth, double width) {
    const std::array ends{from, to};
    if (from.X == to.X || from.Y == to.Y) return DrawLines(ends, depth, width);
    DrawLineStrip(ends, depth, width);
}

void DrawLines(std::span<const Point> ends, double depth, double width) {
    DrawShape(GL_LINES, ends, depth, UseLineWidth(width));
}

void DrawLineStrip(std::span<const Point> points, double depth, double width) {
    DrawShape(GL_LINE_STRIP, points, depth, UseLineWidth(width), GL_LINE_SMOOTH);
}

void DrawOutline(Rect area, double depth, double width) {
    DrawShape(GL_LINE_LOOP, CornersOf(area), depth, UseLineWidth(width));
}

void FillRect(Rect area, double depth) { DrawShape(GL_QUADS, CornersOf(area), depth, 0); }

void FillPolygon(std::span<const Point> corners, double depth) { DrawShape(GL_TRIANGLE_FAN, corners, depth, 0); }

void DrawPoints(std::span<const Point> centers, double depth, double diameter) {
    glPointSize(static_cast<float>(diameter));
    DrawShape(GL_POINTS, centers, depth, 0.5, GL_POINT_SMOOTH);
}

void DrawBitmapText(FontEnum font, std::string_view text, Point baseline, double depth) {
    const Enabled blending(GL_BLEND, CurrentColor.Alpha < 1);
    UseColor(CurrentColor);
    if (DrawCopiedText(font, text, baseline, depth)) return;
    // A raster position outside the window would drop the whole text, so start inside and move from there.
    glRasterPos3d(1, 1, -depth);
    glBitmap(0, 0, 0, 0, static_cast<float>(std::round(baseline.X) - 1), static_cast<float>(std::round(baseline.Y) - 1),
             nullptr);
    for (const unsigned char character : text) glutBitmapCharacter(GlutFontOf(font), character);
}

int BitmapTextWidth(FontEnum font, std::string_view text) {
    int width = 0;
    for (const unsigned char character : text) width += glutBitmapWidth(GlutFontOf(font), character);
    return width;
}

Texture CreateTexture(int width, int height, ByteSpan rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (TexturesMayHaveAnySize()) {
        // GLU would stretch the picture to a power of two, which blurs it.
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        TextureSizes[texture] = {width, height};
    } else {
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    return texture;
}

void DeleteTexture(Texture texture) {
    glDeleteTextures(1, &texture);
    TextureSizes.erase(texture);
}

void DrawPicture(Texture texture, Rect area, double depth, Color tint) {
    // On whole pixels a picture at its own size is not resampled.
    const Rect snapped = area.Moved(std::round(area.X1) - area.X1, std::round(area.Y1) - area.Y1);
    DrawPicture(texture, CornersOf(snapped), depth, tint);
}

void DrawPicture(Texture texture, std::span<const Point, 4> corners, double depth, Color tint) {
    if (texture == 0) return;
    constexpr std::array<Point, 4> textureCorners{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    const Enabled texturing(GL_TEXTURE_2D), cutOut(GL_ALPHA_TEST), blending(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
    ChooseFilter(texture, corners);
    UseColor(tint);
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        glTexCoord2d(textureCorners[i].X, textureCorners[i].Y);
        glVertex3d(corners[i].X, corners[i].Y, -depth);
    }
    glEnd();
}

}  // namespace sonavo
