/// Whole files in and out. Every file that the program writes goes through ReplaceFile.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/Bytes.h"

namespace sonavo {

using Path = std::filesystem::path;

/// Empty unless the path is a regular file that can be read to its end and has at most `maxSize` bytes.
std::optional<Bytes> ReadFile(const Path& path, std::uintmax_t maxSize = UINTMAX_MAX);
std::optional<std::string> ReadTextFile(const Path& path);

/// Empty unless the path is a regular file.
std::optional<std::uintmax_t> FileSize(const Path& path);

/// What the program writes is shared by all accounts of a computer, and so is world-writable.
enum class FileModeEnum { worldWritable, ordinary };

enum class WriteResultEnum { done, cannotCreate, cannotWrite, cannotClose };

/// Writes beside the target, checks, sets the mode and renames: an interruption leaves the old file or the new one.
[[nodiscard]] WriteResultEnum ReplaceFile(const Path& path, ByteSpan content,
                                          FileModeEnum mode = FileModeEnum::worldWritable);

/// `relative` below `folder`. A name that exists only in another letter case takes that spelling.
Path ResolveIgnoringCase(const Path& folder, const Path& relative);

}  // namespace sonavo
