/// The pictures of the notation, loaded at start-up and kept for the whole run.
#pragma once

#include <array>

#include "platform/Drawing.h"

namespace sonavo {

constexpr int glyphWidth = 50;
constexpr int glyphHeight = 67;

/// The lengths that have a note and a rest picture, in the pictures' order.
constexpr std::array glyphDurations{4, 6, 8, 12, 16, 24, 32, 48, 64};

constexpr int maxKeyAccidentals = 7;

/// One picture for each `NoteStateEnum`.
using StateTextures = std::array<Texture, 3>;

inline std::array<StateTextures, glyphDurations.size()> NoteGlyphTextures{};
inline std::array<StateTextures, glyphDurations.size()> RestTextures{};
inline StateTextures StemTextures{};
inline StateTextures SlurTextures{};
inline Texture HiddenNoteTexture = 0;
inline std::array<StateTextures, 3> AccidentalTextures{};  ///< Sharp, flat, natural.
inline std::array<StateTextures, 2> DecorationTextures{};  ///< Loud, soft.
inline Texture TrebleClefTexture = 0;
inline Texture BassClefTexture = 0;
inline std::array<Texture, 2 * maxKeyAccidentals + 1> KeySignatureTextures{};  ///< From seven flats to seven sharps.
inline std::array<Texture, 10> MeterDigitTextures{};

/// None of the pictures loaded, as before start-up.
void ResetNotationTextures();

/// One step of the start-up.
void LoadNotationTextures();

}  // namespace sonavo
