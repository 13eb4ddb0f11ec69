/// The options that are typed as numbers: what each accepts, and what a new value changes.
#pragma once

#include <string>
#include <string_view>

namespace sonavo {

/// Digits, after a sign that may only open the text.
bool AcceptsUnsignedEntry(char character, std::string_view text);
bool AcceptsSignedEntry(char character, std::string_view text);

// Each puts the entry in force, or a default in place of an unusable one, and reports that in the message bar. The
// result is what the field shows afterwards.
std::string CommitTempo(const std::string& entry);
std::string CommitTranspose(const std::string& entry);
std::string CommitPitchSensitivity(const std::string& entry);
std::string CommitReplayPitchSensitivity(const std::string& entry);
std::string CommitBeatAccuracy(const std::string& entry);

}  // namespace sonavo
