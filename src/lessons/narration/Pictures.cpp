#include "lessons/narration/Pictures.h"

#include <set>

#include "frame/Textures.h"

namespace sonavo {
namespace {

enum RingEnum { ringNote = 31, ringTempo = 32, ringMeter = 35, ringDigit = 36 };

struct HeldPicturesRec {
    std::set<PictureSetRec*> HeldSets;
    /// The set whose archive is open.
    PictureSetRec* LoadingSet = nullptr;
};

HeldPicturesRec Held;

const PictureRunRec& SizeOf(const PictureSetRec& set, int entry) {
    auto run = set.Layout.begin();
    for (; entry >= run->Count; ++run) entry -= run->Count;
    return *run;
}

bool Holds(const PictureSetRec& set, int entry) { return entry >= 0 && entry < std::ssize(set.Textures); }

void CloseArchive() {
    CloseImageArchive();
    Held.LoadingSet = nullptr;
}

}  // namespace

int PictureSetRec::Count() const {
    int count = 0;
    for (const PictureRunRec& run : Layout) count += run.Count;
    return count;
}

bool LoadPictureStep(PictureSetRec& set) {
    if (set.IsLoaded()) return true;
    if (Held.LoadingSet != &set) {
        AbandonPictureLoading();
        OpenImageArchive(set.Archive);
        Held.LoadingSet = &set;
        Held.HeldSets.insert(&set);
    }
    const PictureRunRec& size = SizeOf(set, static_cast<int>(set.Textures.size()));
    set.Textures.push_back(LoadNextTexture(size.Width, size.Height));
    if (set.IsLoaded()) CloseArchive();
    return set.IsLoaded();
}

void LoadPictures(PictureSetRec& set) {
    while (!set.IsLoaded()) LoadPictureStep(set);
}

void ReleasePictures(PictureSetRec& set) {
    if (Held.LoadingSet == &set) CloseArchive();
    ReleaseTextures(set.Textures);
    set.Textures.clear();
    Held.HeldSets.erase(&set);
}

void AbandonPictureLoading() {
    if (Held.LoadingSet) ReleasePictures(*Held.LoadingSet);
}

void ReleaseAllPictures() {
    while (!Held.HeldSets.empty()) ReleasePictures(**Held.HeldSets.begin());
}

void ResetPictures() {
    for (PictureSetRec* set : Held.HeldSets) set->Textures.clear();
    Held = {};
}

void DrawSetPicture(const PictureSetRec& set, int entry, Rect area, double depth) {
    if (Holds(set, entry)) DrawPicture(set.Textures[entry], area, depth);
}

void DrawSetPicture(const PictureSetRec& set, int entry, Point place, double depth) {
    if (!Holds(set, entry)) return;
    const PictureRunRec& size = SizeOf(set, entry);
    DrawPicture(set.Textures[entry], Rect::At(place.X, place.Y, size.Width, size.Height), depth);
}

void DrawNoteRing(int x, int y) { DrawSetPicture(FigurePictures, ringNote, Point{x, y}); }

void DrawMeterRing(int x, int y) { DrawSetPicture(FigurePictures, ringMeter, Rect::At(x, y, 138, 188)); }

void DrawDigitRing(int x, int y) { DrawSetPicture(FigurePictures, ringDigit, Rect::At(x, y, 78, 75)); }

void DrawTempoRing() { DrawSetPicture(FigurePictures, ringTempo, Point{-10, 567}); }

}  // namespace sonavo
