/// make-pictures: renders the pictures of a manifest into an archive, or onto a contact sheet.
#include <algorithm>
#include <iostream>
#include <set>
#include <stdexcept>

#include "base/Files.h"
#include "base/ImageArchive.h"
#include "pictures/Manifest.h"
#include "pictures/Render.h"
#include "pictures/Template.h"

namespace sonavo::tools {
namespace {

/// In bytes, of a drawing or a manifest: the largest has 3 kB.
constexpr std::uintmax_t largestPictureSource = 1 << 20;

std::set<Path> filesRead;

std::string Read(const Path& path) {
    const auto text = ReadTextFile(path, largestPictureSource);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    filesRead.insert(path);
    return *text;
}

void Write(const Path& path, ByteSpan content) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (ReplaceFile(path, content, FileModeEnum::readableByAll) != WriteResultEnum::done) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<BitmapRec> RenderManifest(const Path& manifest) {
    const SourceReader readSource = [&](const std::string& name) { return Read(manifest.parent_path() / name); };
    std::vector<BitmapRec> pictures;
    for (const EntryRec& entry : ParseManifest(Read(manifest))) {
        try {
            const std::string svg = ExpandSource(entry.Source, entry.Settings, readSource);
            pictures.push_back(RenderSvg(svg, entry.Width, entry.Height));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("picture " + std::to_string(pictures.size()) + ": " + error.what());
        }
    }
    return pictures;
}

void WriteArchive(std::span<const BitmapRec> pictures, const Path& path) {
    Bytes archive(imageArchiveMagic.begin(), imageArchiveMagic.end());
    for (const BitmapRec& picture : pictures) {
        std::ranges::copy(EncodeImageEntry(picture.Rgba), std::back_inserter(archive));
    }
    Write(path, archive);
}

std::string EscapeForMake(const Path& path) {
    std::string escaped;
    for (const char c : path.string()) {
        if (c == ' ' || c == '#') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

void WriteDependencies(const Path& stamp) {
    std::string rule = EscapeForMake(stamp) + ":";
    for (const Path& file : filesRead) rule += " " + EscapeForMake(file);
    Write(stamp.string() + ".d", AsBytes(rule + "\n"));
}

}  // namespace
}  // namespace sonavo::tools

int main(int argc, char** argv) {
    using namespace sonavo::tools;
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: make-pictures MANIFEST ARCHIVE [STAMP]\n       make-pictures MANIFEST SHEET.png\n";
        return 2;
    }
    try {
        const std::vector<BitmapRec> pictures = RenderManifest(std::filesystem::absolute(argv[1]));
        const sonavo::Path output = argv[2];
        if (output.extension() == ".png") {
            WriteContactSheet(pictures, output);
        } else {
            WriteArchive(pictures, output);
        }
        if (argc == 4) WriteDependencies(argv[3]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
