#include "frame/Textures.h"

#include <string>
#include <utility>

#include "base/FatalStop.h"
#include "base/ImageArchive.h"
#include "base/Paths.h"

namespace sonavo {
namespace {

constexpr int stopCannotOpenArchive = 4253;
constexpr int stopEmptyArchive = 4254;
/// Plus the index of the wrong character.
constexpr int stopWrongMagic = 4261;
/// Plus the ImageFaultEnum value.
constexpr int stopBadEntry = 4269;
constexpr int stopNoTexture = 4275;

struct ArchiveRec {
    std::string Name;
    Bytes Content;
    ByteReader Reader{Content};
} Archive;

}  // namespace

void OpenImageArchive(int number) {
    const Path path = ResourcePath("images.prod/Images" + std::to_string(number));
    Archive.Name = "name=" + path.string();
    auto content = ReadFile(path, largestImageArchive);
    if (!content) FatalStop(0, stopCannotOpenArchive, Archive.Name);
    if (content->empty()) FatalStop(0, stopEmptyArchive, Archive.Name);
    Archive.Content = std::move(*content);
    Archive.Reader = ByteReader(Archive.Content);
    for (int i = 0; i < std::ssize(imageArchiveMagic); ++i) {
        if (Archive.Reader.Byte() != static_cast<uint8_t>(imageArchiveMagic[i]))
            FatalStop(0, stopWrongMagic + i, Archive.Name);
    }
}

Texture LoadNextTexture(int width, int height) {
    const auto entry = ReadImageEntry(Archive.Reader, width, height);
    if (const auto* fault = std::get_if<ImageFaultEnum>(&entry)) {
        FatalStop(0, stopBadEntry + static_cast<int>(*fault), Archive.Name);
    }
    const Texture texture = CreateTexture(width, height, std::get<Bytes>(entry));
    if (texture == 0) FatalStop(0, stopNoTexture, Archive.Name);
    return texture;
}

void LoadNextTextures(std::span<Texture> textures, int width, int height) {
    for (Texture& texture : textures) texture = LoadNextTexture(width, height);
}

void CloseImageArchive() { Archive = {}; }

void ReleaseTextures(std::span<Texture> textures) {
    for (Texture& texture : textures) {
        if (texture != 0) DeleteTexture(std::exchange(texture, 0));
    }
}

}  // namespace sonavo
