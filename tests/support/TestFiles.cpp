#include "support/TestFiles.h"

#include <cstdlib>
#include <stdexcept>

namespace sonavo {

namespace fs = std::filesystem;

Path BuiltResources() { return BUILT_RESOURCES; }

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "sonavo-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    location_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(location_, ignored);
}

void LinkResources(const Path& folder) {
    fs::create_directories(folder / "ResourceFiles");
    for (const auto& entry : fs::recursive_directory_iterator(BuiltResources())) {
        const Path copy = folder / entry.path().lexically_relative(BuiltResources());
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
}

void PutFile(const Path& path, ByteSpan content) {
    fs::create_directories(path.parent_path());
    if (ReplaceFile(path, content) != WriteResultEnum::done) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sonavo
