/// The shipped program in a real window under Xvfb, with a private PulseAudio for its speakers and microphone.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "support/desktop/Process.h"

namespace sonavo {

/// In bytes: a line of a dozen characters for each frame that the program shows, many hours of them.
constexpr std::uintmax_t largestFrameTimes = 16 << 20;

/// Polls in real time; false when the time ran out first.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, int timeoutMs = 30'000);

/// Milliseconds on the monotonic clock, as the frame times are.
double NowMs();

/// Which of two programs on the installation a call means. The second one's window opens where the first one's is, on
/// top of it: while it runs, the frame buffer shows it and the clicks and keys land in it.
enum class ProgramEnum { first, second };

struct StartRec {
    ProgramEnum Program = ProgramEnum::first;
    /// Without one, the program runs as the tests do.
    std::optional<AccountRec> Account;
};

class Desktop {
public:
    /// Installs the bundle as the build assembles it and root copies it, under a path with blanks and quotes, and
    /// starts the X server.
    Desktop();

    /// An account that owns nothing of the bundle and cannot enter the checkout, with a home of its own. Only root can
    /// add one.
    AccountRec AddAccount(uid_t id);

    /// Without this the computer has no sound devices at all.
    void StartSoundServer();
    /// Returns when the program has shown its first frame, or has ended before it. Every frame it shows is recorded.
    void StartProgram(const StartRec& start = {});
    /// The exit code, or empty when the program still runs after that time.
    std::optional<int> WaitForExit(int timeoutMs = 10'000, ProgramEnum program = ProgramEnum::first);
    void KillProgram(ProgramEnum program = ProgramEnum::first);

    Path Resource(const Path& relative) const;

    /// Milliseconds on the monotonic clock, a line for each frame that the program has shown since its start.
    Path FrameTimesFile(ProgramEnum program = ProgramEnum::first) const;
    int FramesShownSince(double timeMs, ProgramEnum program = ProgramEnum::first) const;

    // In pixels from the window's top left corner, of the window on top.

    /// Once the screen takes input, as a learner clicks only on a screen that is there: see AwaitScreenTakesInput.
    void Click(int x, int y, ProgramEnum program = ProgramEnum::first);
    /// As 0xRRGGBB, read from the X server's frame buffer.
    uint32_t Pixel(int x, int y) const;
    /// The pixels of an area, row by row: enough to tell whether it has changed, or is as it was before.
    std::vector<uint32_t> Pixels(int x, int y, int width, int height) const;
    /// In UTF-8; "\n" is Return. Once the screen takes input, as Click.
    void Type(const std::string& text, ProgramEnum program = ProgramEnum::first);
    /// Returns once the loader has given way to a screen with a message bar. A program that ended before it fails
    /// with its exit code and the last line of its log, which tells a stop's reason.
    void WaitForFirstScreen(ProgramEnum program = ProgramEnum::first);

    /// Plays the samples into the microphone, cutting off any that still sound, and returns at once.
    void SoundIntoMicrophone(std::span<const int16_t> samples);
    /// From now on the microphone hears the speakers.
    void PutMicrophoneAtSpeakers();
    void StartRecordingSpeakers();
    std::vector<int16_t> SpeakerRecording() const;

private:
    /// Returns once the program's window lies under the pointer, so that the input lands in it, and has shown two
    /// frames from now on. A screen forgets the input that came before its first frame, and whatever changed the screen
    /// has been seen by now: the frame being drawn may still be the old screen's, the next one is the new screen's.
    void AwaitScreenTakesInput(ProgramEnum program);
    /// The second program's window covers the first one's.
    bool IsUnderPointer(ProgramEnum program) const;
    /// The number of the window that the program draws its frames in, as the X server knows it.
    Path WindowFile(ProgramEnum program) const;
    /// What the command writes; empty when it fails.
    std::optional<std::string> OutputOf(const std::vector<std::string>& command) const;
    Path Bundle() const;
    Path FrameRecorder() const;
    std::optional<Process>& ProgramOf(ProgramEnum program) { return programs_[static_cast<std::size_t>(program)]; }

    TemporaryFolder folder_;
    std::optional<Process> display_;
    std::optional<Process> soundServer_;
    std::optional<Process> recorder_;
    std::optional<Process> player_;
    std::array<std::optional<Process>, 2> programs_;
};

}  // namespace sonavo
