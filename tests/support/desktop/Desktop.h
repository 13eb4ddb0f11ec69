/// The shipped program in a real window under Xvfb, with a private PulseAudio for its speakers and microphone.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "support/desktop/Process.h"

namespace sonavo {

/// Polls in real time; false when the time ran out first.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, int timeoutMs = 30'000);

class Desktop {
public:
    /// Installs a copy of the bundle under a path with blanks and quotes, and starts the X server.
    Desktop();

    /// Without this the computer has no sound devices at all.
    void StartSoundServer();
    /// Returns when the window is open.
    void StartProgram();
    /// The exit code, or empty when the program still runs after that time.
    std::optional<int> WaitForExit(int timeoutMs = 10'000);
    void KillProgram();

    Path Resource(const Path& relative) const;

    // In pixels from the window's top left corner.

    void Click(int x, int y);
    /// As 0xRRGGBB, read from the X server's frame buffer.
    uint32_t Pixel(int x, int y) const;
    /// The pixels of an area, row by row: enough to tell whether it has changed, or is as it was before.
    std::vector<uint32_t> Pixels(int x, int y, int width, int height) const;
    /// In UTF-8; "\n" is Return.
    void Type(const std::string& text);
    /// Returns once the loader has given way to a screen with a message bar. A program that ended before it fails
    /// with its exit code and the last line of its log, which tells a stop's reason.
    void WaitForFirstScreen();

    /// Plays the samples into the microphone, cutting off any that still sound, and returns at once.
    void SoundIntoMicrophone(std::span<const int16_t> samples);
    /// From now on the microphone hears the speakers.
    void PutMicrophoneAtSpeakers();
    void StartRecordingSpeakers();
    std::vector<int16_t> SpeakerRecording() const;

private:
    Path Bundle() const;
    void Run(const std::vector<std::string>& command);

    TemporaryFolder folder_;
    std::optional<Process> display_;
    std::optional<Process> soundServer_;
    std::optional<Process> recorder_;
    std::optional<Process> player_;
    std::optional<Process> program_;
};

}  // namespace sonavo
