/// Runs scripts in the Festival speech synthesizer.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sonavo::tools {

/// A folder for the files of Festival scripts, removed with all that is in it.
class FestivalFolder {
public:
    explicit FestivalFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~FestivalFolder();
    FestivalFolder(const FestivalFolder&) = delete;
    FestivalFolder& operator=(const FestivalFolder&) = delete;

    std::filesystem::path File(std::string_view name) const { return folder_ / name; }

    /// Runs a Scheme script and returns what it printed.
    std::string Run(std::string_view script) const;

private:
    std::filesystem::path folder_;
};

/// The text as a Scheme string literal.
std::string SchemeString(std::string_view text);

}  // namespace sonavo::tools
