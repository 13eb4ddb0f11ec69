#include "support/desktop/Desktop.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/Wave.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

/// In bytes: 16-bit mono at 44.1 kHz for 50 minutes, longer than any test listens.
constexpr std::uintmax_t largestSpeakerRecording = 256 << 20;
/// In bytes: Xvfb writes the number of its display and a line end.
constexpr std::uintmax_t largestDisplayFile = 64;
/// In bytes: a few lines about a window, such as xdotool writes.
constexpr std::uintmax_t largestCommandOutput = 4096;

/// Without a window manager the window lies exactly where it asked to.
constexpr int windowCorner = 25;

void Require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what + " failed");
}

void Run(const std::vector<std::string>& command) {
    Require(Process(command, "/dev/null").WaitForExit(60'000) == 0, command.front());
}

std::string NullSink(const std::string& name) {
    return "--load=module-null-sink sink_name=" + name + " rate=44100 channels=1 norewinds=1";
}

Bytes ReadAt(std::ifstream& file, std::size_t offset, std::size_t count) {
    Bytes bytes(count);
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    return bytes;
}

/// As the build assembles the bundle and root copies it with `cp -a`: the built files, with their owner and modes, and
/// the folders of the records opened to every account by the build's own script. The files are linked where the file
/// system allows: the program replaces a file rather than write into it, so the originals are safe.
void InstallBundle(const Path& bundle) {
    const Path resources = bundle / "Resources";
    fs::create_directories(bundle);
    fs::create_directory(resources, BuiltResources());
    for (const auto& entry : fs::recursive_directory_iterator(BuiltResources())) {
        const Path copy = resources / entry.path().lexically_relative(BuiltResources());
        std::error_code otherFileSystem;
        if (entry.is_directory()) {
            fs::create_directory(copy, entry.path());
        } else if (fs::create_hard_link(entry.path(), copy, otherFileSystem); otherFileSystem) {
            fs::copy_file(entry.path(), copy);
        }
    }
    fs::create_directory(resources / "ResourceFiles");
    fs::create_directory(bundle / "bin");
    fs::copy_file(BUILT_PROGRAM, bundle / "bin/sonavo");
    Run({SHARE_SCRIPT, bundle});
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        usleep(5000);
    }
    return true;
}

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Desktop::Desktop() {
    // Every account reaches the bundle, the frame recorder, the sound server's socket and the tests' songs here, and
    // nothing in the checkout, which may lie in a home that only its owner enters.
    fs::permissions(folder_.Location(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
    InstallBundle(Bundle());
    fs::copy_file(FRAME_RECORDER, FrameRecorder());
    fs::current_path(folder_.Location());

    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) setenv(name, folder_.Location().c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + (folder_ / "sound").native()).c_str(), 1);
    setenv("ALSOFT_DRIVERS", "pulse", 1);
    display_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1200x820x24", "-nolisten",
                                              "tcp", "-noreset", "-fbdir", folder_.Location()},
                     folder_ / "display");
    Require(
        Eventually([&] { return ReadTextFile(folder_ / "display", largestDisplayFile).value_or("").ends_with('\n'); }),
        "Xvfb");
    setenv("DISPLAY", (":" + std::to_string(std::stoi(*ReadTextFile(folder_ / "display", largestDisplayFile)))).c_str(),
           1);
}

AccountRec Desktop::AddAccount(uid_t id) {
    // Whatever the modes of the checkout here, the account reaches nothing of it, nor of what the build made.
    const Path checkout = Path(SHARE_SCRIPT).parent_path().parent_path();
    const Path build = Path(BUILT_PROGRAM).parent_path().parent_path();
    const AccountRec account{.User = id,
                             .Group = id,
                             .Home = folder_ / ("home" + std::to_string(id)),
                             .Unreachable = {checkout, build, BuiltResources()}};
    fs::create_directory(account.Home);
    Require(chown(account.Home.c_str(), account.User, account.Group) == 0,
            "giving a home to account " + std::to_string(id));
    fs::permissions(account.Home, fs::perms::owner_all);
    return account;
}

Path Desktop::Bundle() const { return folder_ / "Alto's \"singing\" lessons"; }

// The loader splits LD_PRELOAD at blanks, so the file's name has none.
Path Desktop::FrameRecorder() const { return folder_ / "frame_recorder.so"; }

Path Desktop::Resource(const Path& relative) const { return ResolveIgnoringCase(Bundle() / "Resources", relative); }

void Desktop::StartSoundServer() {
    const Path socket = folder_ / "sound";
    // Without shared memory the samples go over the socket: the server's memfd blocks have been seen to abort it.
    soundServer_.emplace(std::vector<std::string>{
        "pulseaudio", "-n", "--exit-idle-time=-1", "--log-level=0", "--disable-shm=yes", NullSink("speakers"),
        NullSink("mic"), "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket.native()});
    Require(Eventually([&] { return std::filesystem::exists(socket); }), "pulseaudio");
    Run({"pactl", "set-default-sink", "speakers"});
    Run({"pactl", "set-default-source", "mic.monitor"});
}

void Desktop::StartProgram(const StartRec& start) {
    // Written by the program's account.
    PutFile(FrameTimesFile(start.Program), "");
    PutFile(WindowFile(start.Program), "");
    setenv("LD_PRELOAD", FrameRecorder().c_str(), 1);
    setenv("FRAME_TIMES", FrameTimesFile(start.Program).c_str(), 1);
    setenv("FRAME_WINDOW", WindowFile(start.Program).c_str(), 1);
    ProgramOf(start.Program).emplace(std::vector<std::string>{Bundle() / "bin/sonavo"}, Path{}, start.Account);
    unsetenv("LD_PRELOAD");
    // Another program's window may lie where this one opens, so its own first frame tells that it is open.
    Require(Eventually([&] { return FramesShownSince(0, start.Program) > 0 || WaitForExit(0, start.Program); }, 60'000),
            "the program's first frame");
    // The keyboard follows the pointer.
    Run({"xdotool", "mousemove", "40", "40"});
}

std::optional<int> Desktop::WaitForExit(int timeoutMs, ProgramEnum program) {
    return ProgramOf(program)->WaitForExit(timeoutMs);
}

void Desktop::KillProgram(ProgramEnum program) { ProgramOf(program)->Kill(); }

Path Desktop::FrameTimesFile(ProgramEnum program) const {
    return folder_ / (program == ProgramEnum::first ? "frames.txt" : "frames of the second program.txt");
}

Path Desktop::WindowFile(ProgramEnum program) const {
    return folder_ / (program == ProgramEnum::first ? "window.txt" : "window of the second program.txt");
}

int Desktop::FramesShownSince(double timeMs, ProgramEnum program) const {
    std::istringstream lines(ReadTextFile(FrameTimesFile(program), largestFrameTimes).value_or(""));
    int count = 0;
    for (double frameMs = 0; lines >> frameMs;) count += frameMs > timeMs ? 1 : 0;
    return count;
}

void Desktop::AwaitScreenTakesInput(ProgramEnum program) {
    Require(Eventually([&] { return IsUnderPointer(program); }), "the program's window under the pointer");
    const double nowMs = NowMs();
    constexpr int framesUntilTheScreenTakesInput = 2;
    Require(Eventually([&] { return FramesShownSince(nowMs, program) >= framesUntilTheScreenTakesInput; }),
            "the frames before a click or key");
}

bool Desktop::IsUnderPointer(ProgramEnum program) const {
    const std::string own = ReadTextFile(WindowFile(program), largestCommandOutput).value_or("");
    std::istringstream location(OutputOf({"xdotool", "getmouselocation", "--shell"}).value_or(""));
    for (std::string line; std::getline(location, line);) {
        if (line.starts_with("WINDOW=")) return !own.empty() && line.substr(line.find('=') + 1) + '\n' == own;
    }
    return false;
}

std::optional<std::string> Desktop::OutputOf(const std::vector<std::string>& command) const {
    const Path output = folder_ / "output.txt";
    if (Process(command, output).WaitForExit(60'000) != 0) return std::nullopt;
    return ReadTextFile(output, largestCommandOutput);
}

void Desktop::Click(int x, int y, ProgramEnum program) {
    Run({"xdotool", "mousemove", std::to_string(x + windowCorner), std::to_string(y + windowCorner)});
    AwaitScreenTakesInput(program);
    Run({"xdotool", "click", "1"});
}

void Desktop::Type(const std::string& text, ProgramEnum program) {
    // The keyboard follows the pointer.
    AwaitScreenTakesInput(program);
    std::string keys = text;
    std::ranges::replace(keys, '\n', '\r');
    // xdotool reads the text in the characters of its locale, and the tests write theirs in UTF-8.
    Run({"env", "LC_ALL=C.UTF-8", "xdotool", "type", keys});
}

uint32_t Desktop::Pixel(int x, int y) const { return Pixels(x, y, 1, 1).front(); }

std::vector<uint32_t> Desktop::Pixels(int x, int y, int width, int height) const {
    // The frame buffer is an X window dump: a header of big-endian words, a colour table, four bytes a pixel.
    constexpr std::size_t rowBytesField = 48, colorCountField = 76, colorBytes = 12, pixelBytes = 4;
    std::ifstream dump(folder_ / "Xvfb_screen0", std::ios::binary);
    const auto field = [&](std::size_t offset) { return ByteReader(ReadAt(dump, offset, 4)).Big<uint32_t>(); };
    const std::size_t origin = field(0) + field(colorCountField) * colorBytes + (x + windowCorner) * pixelBytes;
    const std::size_t rowBytes = field(rowBytesField);
    std::vector<uint32_t> pixels;
    for (int row = y; row < y + height; ++row) {
        const Bytes bytes = ReadAt(dump, origin + (row + windowCorner) * rowBytes, width * pixelBytes);
        for (ByteReader reader(bytes); !reader.AtEnd();) pixels.push_back(reader.Little<uint32_t>() & 0xFFFFFF);
    }
    return pixels;
}

void Desktop::WaitForFirstScreen(ProgramEnum program) {
    constexpr int startUpMs = 60'000;
    const auto ended = [&] { return WaitForExit(0, program).has_value(); };
    // A window that has just opened over another program's may still show the other one's picture, until the frames
    // drawn since it lies on top have come into it.
    Require(Eventually([&] { return ended() || IsUnderPointer(program); }, startUpMs), "the program's window");
    const double onTopMs = NowMs();
    constexpr int framesUntilItsOwnPicture = 2;
    const auto barIsShownOrProgramEnded = [&] {
        if (ended()) return true;
        if (FramesShownSince(onTopMs, program) < framesUntilItsOwnPicture) return false;
        // The window is black until its first frame, which may arrive between the two reads.
        const uint32_t bar = Pixel(15, 720), above = Pixel(15, 660);
        return bar != 0 && above != 0 && bar != above;
    };
    Require(Eventually(barIsShownOrProgramEnded, startUpMs), "the start-up");
    if (const auto exitCode = WaitForExit(0, program)) {
        std::string log = ReadOwnTextFile(Resource("ResourceFiles/debug.txt"), largestLog).value_or("");
        while (log.ends_with('\n')) log.pop_back();
        throw std::runtime_error("the program ended with exit code " + std::to_string(*exitCode) +
                                 " before its first screen; its log ends: " + log.substr(log.rfind('\n') + 1));
    }
}

void Desktop::SoundIntoMicrophone(std::span<const int16_t> samples) {
    player_.reset();
    PutFile(folder_ / "voice.wav", EncodeWave(samples));
    player_.emplace(std::vector<std::string>{"paplay", "-d", "mic", "--latency-msec=30", folder_ / "voice.wav"});
}

void Desktop::PutMicrophoneAtSpeakers() { Run({"pactl", "set-default-source", "speakers.monitor"}); }

void Desktop::StartRecordingSpeakers() {
    recorder_.emplace(std::vector<std::string>{"parec", "-d", "speakers.monitor", "--format=s16le", "--rate=44100",
                                               "--channels=1", "--latency-msec=30"},
                      folder_ / "speakers.raw");
}

std::vector<int16_t> Desktop::SpeakerRecording() const {
    return DecodeSamples(ReadFile(folder_ / "speakers.raw", largestSpeakerRecording).value_or(Bytes{}));
}

}  // namespace sonavo
