#include "scoreview/NotationTextures.h"

#include <span>

#include "frame/Textures.h"

namespace sonavo {
namespace {

enum ArchiveEnum {
    archiveNotes = 20,
    archiveRests,
    archiveStemsAndSlurs,
    archiveSigns,
    archiveClefs,
    archiveKeys,
    archiveDigits,
};

void LoadInAllStates(std::span<StateTextures> signs, int width, int height) {
    for (StateTextures& sign : signs) LoadNextTextures(sign, width, height);
}

}  // namespace

void ResetNotationTextures() {
    NoteGlyphTextures = {};
    RestTextures = {};
    StemTextures = {};
    SlurTextures = {};
    HiddenNoteTexture = 0;
    AccidentalTextures = {};
    DecorationTextures = {};
    TrebleClefTexture = 0;
    BassClefTexture = 0;
    KeySignatureTextures = {};
    MeterDigitTextures = {};
}

void LoadNotationTextures() {
    OpenImageArchive(archiveNotes);
    LoadInAllStates(NoteGlyphTextures, glyphWidth, glyphHeight);

    OpenImageArchive(archiveRests);
    LoadInAllStates(RestTextures, glyphWidth, glyphHeight);

    OpenImageArchive(archiveStemsAndSlurs);
    LoadNextTextures(StemTextures, glyphWidth, 1);
    LoadNextTextures(SlurTextures, 48, 20);
    HiddenNoteTexture = LoadNextTexture(glyphWidth, 199);

    OpenImageArchive(archiveSigns);
    LoadInAllStates(AccidentalTextures, 20, 28);
    LoadInAllStates(DecorationTextures, 20, 30);

    OpenImageArchive(archiveClefs);
    TrebleClefTexture = LoadNextTexture(56, 146);
    BassClefTexture = LoadNextTexture(58, 84);

    OpenImageArchive(archiveKeys);
    LoadNextTextures(KeySignatureTextures, 100, 260);

    OpenImageArchive(archiveDigits);
    LoadNextTextures(MeterDigitTextures, 30, 40);
    CloseImageArchive();
}

}  // namespace sonavo
