/// The pictures that a narrated lesson holds only while it runs, an image archive at a time.
#pragma once

#include <vector>

#include "platform/Drawing.h"

namespace sonavo {

/// Pictures of one size that follow each other in an archive.
struct PictureRunRec {
    int Width = 0;
    int Height = 0;
    int Count = 1;
};

struct PictureSetRec {
    int Archive = 0;
    /// From the archive's first picture, as far as the lesson needs them.
    std::vector<PictureRunRec> Layout;
    /// Those that are loaded.
    std::vector<Texture> Textures;

    int Count() const;
    bool IsLoaded() const { return std::ssize(Textures) == Count(); }
};

/// Loads the set's next picture, if it lacks any. True once it is complete.
bool LoadPictureStep(PictureSetRec& set);
void LoadPictures(PictureSetRec& set);
void ReleasePictures(PictureSetRec& set);

/// Drops a set that is only partly loaded, and closes its archive.
void AbandonPictureLoading();
void ReleaseAllPictures();
/// As at the program's start: no set holds a picture, and none of an earlier start is touched.
void ResetPictures();

/// Behind Purrin and his balloons, in front of the notes.
constexpr double pictureDepth = 7;

/// Entries count from 0. One that is not loaded is not drawn.
void DrawSetPicture(const PictureSetRec& set, int entry, Rect area, double depth = pictureDepth);
/// At its own size, by its bottom left corner.
void DrawSetPicture(const PictureSetRec& set, int entry, Point place, double depth = pictureDepth);

/// What the tempo and the note-length lesson share: the talking figure and the rings that point things out.
inline PictureSetRec FigurePictures{
    27, {{415, 147}, {190, 210, 30}, {152, 207}, {124, 95}, {217, 436}, {193, 59}, {152, 207}, {85, 82}}};
inline PictureSetRec ExtraFigurePictures{14, {{190, 210, 3}}};

// The rings of `FigurePictures`.
void DrawNoteRing(int x, int y);
void DrawMeterRing(int x, int y);
void DrawDigitRing(int x, int y);
void DrawTempoRing();

}  // namespace sonavo
