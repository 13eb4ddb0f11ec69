#include "platform/desktop/BitmapFonts.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace sonavo {
namespace {

/// Every character of a font has a cell of its own, with its origin this far from the cell's corner, so that the
/// overhangs and descenders of the large font fit.
constexpr int cellSize = 40;
constexpr int originX = 8;
constexpr int originY = 10;
constexpr int cellsAcross = 16;
constexpr int characterCount = 256;
constexpr int sheetSize = cellSize * cellsAcross;

constexpr std::array fonts{FontEnum::regular, FontEnum::narrow, FontEnum::large};
/// A window that is not shown yet may not be read back; it is tried again for a second's frames.
constexpr int mostAttempts = 20;

/// The lit pixels of a character, in its cell.
struct InkRec {
    int X1 = 0;
    int X2 = 0;
    int Y1 = 0;
    int Y2 = 0;
};

struct SheetRec {
    GLuint Texture = 0;
    std::array<int, characterCount> Advances{};
    std::array<InkRec, characterCount> Ink{};
};

int Attempts = 0;
bool Copied = false;
std::array<SheetRec, fonts.size()> Sheets;

int CellX(int character) { return character % cellsAcross * cellSize; }
int CellY(int character) { return character / cellsAcross * cellSize; }

/// White on black, at the bottom left of the back buffer.
void DrawCharacters(FontEnum font) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4d(1, 1, 1, 1);
    for (int character = 1; character < characterCount; ++character) {
        glRasterPos2i(CellX(character) + originX, CellY(character) + originY);
        glutBitmapCharacter(GlutFontOf(font), character);
    }
}

/// The lit pixels become opaque white, the others clear.
std::vector<uint8_t> ReadSheet() {
    std::vector<uint8_t> lit(static_cast<std::size_t>(sheetSize) * sheetSize);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, sheetSize, sheetSize, GL_RED, GL_UNSIGNED_BYTE, lit.data());
    std::vector<uint8_t> rgba(lit.size() * 4, 0xFF);
    for (std::size_t i = 0; i < lit.size(); ++i) rgba[4 * i + 3] = lit[i] >= 0x80 ? 0xFF : 0;
    return rgba;
}

bool IsLit(const std::vector<uint8_t>& rgba, int x, int y) {
    return rgba[4 * (static_cast<std::size_t>(y) * sheetSize + x) + 3] != 0;
}

/// Only these pixels are drawn: a character's whole cell would cost ten times as much.
InkRec FindInk(const std::vector<uint8_t>& rgba, int character) {
    InkRec ink{cellSize, 0, cellSize, 0};
    for (int y = 0; y < cellSize; ++y) {
        for (int x = 0; x < cellSize; ++x) {
            if (!IsLit(rgba, CellX(character) + x, CellY(character) + y)) continue;
            ink = {std::min(ink.X1, x), std::max(ink.X2, x + 1), std::min(ink.Y1, y), std::max(ink.Y2, y + 1)};
        }
    }
    return ink.X1 < ink.X2 ? ink : InkRec{};
}

GLuint UploadSheet(const std::vector<uint8_t>& rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sheetSize, sheetSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return texture;
}

bool CanCopy() {
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    // Older drivers want textures of a power of two.
    const bool anySize = std::atoi(reinterpret_cast<const char*>(glGetString(GL_VERSION))) >= 2;
    return anySize && viewport[2] >= sheetSize && viewport[3] >= sheetSize;
}

bool CopyFonts() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        DrawCharacters(fonts[i]);
        const std::vector<uint8_t> rgba = ReadSheet();
        for (int character = 0; character < characterCount; ++character) {
            Sheets[i].Advances[character] = glutBitmapWidth(GlutFontOf(fonts[i]), character);
            Sheets[i].Ink[character] = FindInk(rgba, character);
        }
        // A window that cannot be read back gives a sheet without letters.
        if (Sheets[i].Ink['M'].X2 == 0) return false;
        Sheets[i].Texture = UploadSheet(rgba);
    }
    return true;
}

}  // namespace

void* GlutFontOf(FontEnum font) {
    if (font == FontEnum::narrow) return GLUT_BITMAP_HELVETICA_12;
    return font == FontEnum::large ? GLUT_BITMAP_TIMES_ROMAN_24 : GLUT_BITMAP_9_BY_15;
}

void CopyBitmapFonts() {
    if (Copied || Attempts == mostAttempts) return;
    ++Attempts;
    Copied = CanCopy() && CopyFonts();
    if (Copied) return;
    for (SheetRec& sheet : Sheets) {
        if (sheet.Texture != 0) glDeleteTextures(1, &sheet.Texture);
        sheet.Texture = 0;
    }
}

bool DrawCopiedText(FontEnum font, std::string_view text, Point baseline, double depth) {
    if (!Copied) return false;
    const SheetRec& sheet = Sheets[static_cast<std::size_t>(font)];
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    // The sheet's alpha is all or nothing, and the colour's own alpha must not cut a faint text away.
    glAlphaFunc(GL_GREATER, 0);
    glBindTexture(GL_TEXTURE_2D, sheet.Texture);
    // The character's origin lies at (originX, originY) in its cell.
    double x = std::round(baseline.X) - originX;
    const double y = std::round(baseline.Y) - originY;
    glBegin(GL_QUADS);
    for (const unsigned char character : text) {
        const InkRec& ink = sheet.Ink[character];
        const auto corner = [&](int cornerX, int cornerY) {
            glTexCoord2d(static_cast<double>(CellX(character) + cornerX) / sheetSize,
                         static_cast<double>(CellY(character) + cornerY) / sheetSize);
            glVertex3d(x + cornerX, y + cornerY, -depth);
        };
        if (ink.X2 != 0) {
            corner(ink.X1, ink.Y1);
            corner(ink.X2, ink.Y1);
            corner(ink.X2, ink.Y2);
            corner(ink.X1, ink.Y2);
        }
        x += sheet.Advances[character];
    }
    glEnd();
    glPopAttrib();
    return true;
}

}  // namespace sonavo
