#include "support/ScriptedPlatform.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "base/Rounding.h"
#include "platform/Microphone.h"

namespace sonavo {
namespace {

using namespace scripted;

/// Even a tick that does nothing takes a moment, so that a program that spins still reaches a test's deadline.
constexpr double tickCostMs = 0.05;

enum class PlayEnum { stopped, playing, paused };

struct SourceRec {
    SoundBuffer Buffer = 0;
    double Gain = 1;
    PlayEnum State = PlayEnum::stopped;
    /// The sample reached at SinceMs; of a stopped source, where it will start.
    int Position = 0;
    double SinceMs = 0;
};

struct MicrophoneRec {
    bool Alive = false;
    bool Recording = false;
    double StartMs = 0;
    int64_t Recorded = 0;
    int64_t Read = 0;
    int RingSamples = 0;
};

/// The machine the program runs on, as it is switched on.
struct MachineRec {
    double Now = 0;
    double TimerDueMs = 0;
    void (*OnTimer)() = nullptr;
    void (*OnInput)(const InputRec&) = nullptr;

    Color CurrentColor;
    FrameRec BackFrame;
    FrameRec FrontFrame;
    int FrameCount = 0;
    std::set<Texture> Textures;

    std::map<SoundBuffer, PcmRec> Buffers;
    std::vector<SourceRec> Sources;

    MicrophoneRec Microphone;
    bool MicrophonePluggedIn = true;
} Machine;

/// Never handed out twice in a process, so that a name kept from an earlier machine is refused rather than taken for a
/// new one.
Texture LastTexture = 0;
SoundBuffer LastBuffer = 0;

/// For what the real platform would let pass in silence, or punish only on some machines.
void Require(bool condition, const char* misuse) {
    if (!condition) throw std::logic_error(misuse);
}

int FramesOf(SoundBuffer buffer) {
    return buffer == 0
               ? 0
               : static_cast<int>(Machine.Buffers.at(buffer).Samples.size()) / Machine.Buffers.at(buffer).Channels;
}

int PositionOf(const SourceRec& source) {
    if (source.State != PlayEnum::playing || source.Buffer == 0) return source.Position;
    return source.Position + Trunc((Machine.Now - source.SinceMs) * Machine.Buffers.at(source.Buffer).Rate / 1000);
}

SourceRec& SourceOf(SoundSource name) {
    SourceRec& source = Machine.Sources.at(name - 1);
    if (source.State == PlayEnum::playing && PositionOf(source) >= FramesOf(source.Buffer)) {
        source = {source.Buffer, source.Gain};
    }
    return source;
}

bool Changeable(SoundBuffer buffer) {
    return Machine.Buffers.contains(buffer) && std::ranges::count(Machine.Sources, buffer, &SourceRec::Buffer) == 0;
}

void Record() {
    if (!Machine.Microphone.Alive || !Machine.Microphone.Recording) return;
    Machine.Microphone.Recorded = static_cast<int64_t>((Machine.Now - Machine.Microphone.StartMs) * sampleRate / 1000);
    Machine.Microphone.Read =
        std::max(Machine.Microphone.Read, Machine.Microphone.Recorded - Machine.Microphone.RingSamples);
}

void AddShape(ShapeEnum kind, std::span<const Point> points, double depth) {
    Machine.BackFrame.Shapes.push_back({kind, {points.begin(), points.end()}, Machine.CurrentColor, depth});
}

}  // namespace

void scripted::SwitchOnNewMachine() {
    Machine = {};
    FrameCostMs = usualFrameCostMs;
    RoomSound = {};
    PlayedSounds.clear();
}

double scripted::TimeMs() { return Machine.Now; }

void scripted::FireTimer() {
    Require(Machine.OnTimer, "no timer is armed");
    Machine.Now = std::max(Machine.Now + tickCostMs, Machine.TimerDueMs);
    std::exchange(Machine.OnTimer, nullptr)();
}

void scripted::SendInput(const InputRec& input) { Machine.OnInput(input); }

void scripted::PlugMicrophone(bool pluggedIn) {
    Record();
    Machine.MicrophonePluggedIn = pluggedIn;
    Machine.Microphone.Alive = Machine.Microphone.Alive && pluggedIn;
}

const FrameRec& scripted::ShownFrame() { return Machine.FrontFrame; }
int scripted::FramesShown() { return Machine.FrameCount; }
const PcmRec& scripted::BufferContent(SoundBuffer buffer) { return Machine.Buffers.at(buffer); }
int scripted::SourcePosition(SoundSource source) { return PositionOf(SourceOf(source)); }
int scripted::LiveTextures() { return static_cast<int>(Machine.Textures.size()); }
int scripted::LiveBuffers() { return static_cast<int>(Machine.Buffers.size()); }

// The window

void OpenWindow(const std::string& /*title*/, void (*onInput)(const InputRec&)) { Machine.OnInput = onInput; }

void StartTimer(int delayMs, void (*onTimer)()) {
    Machine.TimerDueMs = Machine.Now + delayMs;
    Machine.OnTimer = onTimer;
}

int ElapsedMs() { return Trunc(Machine.Now); }
void SleepMs(int milliseconds) { Machine.Now += milliseconds; }

// Drawing

void ClearWindow(Color /*background*/) { Machine.BackFrame = {}; }

void SwapBuffers() {
    Machine.FrontFrame = std::exchange(Machine.BackFrame, {});
    ++Machine.FrameCount;
    Machine.Now += FrameCostMs;
}

void SetColor(Color color) { Machine.CurrentColor = color; }

void DrawLine(Point from, Point to, double depth, double /*width*/) {
    AddShape(ShapeEnum::line, std::array{from, to}, depth);
}

void DrawLines(std::span<const Point> ends, double depth, double /*width*/) { AddShape(ShapeEnum::line, ends, depth); }

void DrawLineStrip(std::span<const Point> points, double depth, double /*width*/) {
    AddShape(ShapeEnum::curve, points, depth);
}

void DrawOutline(Rect area, double depth, double /*width*/) {
    AddShape(ShapeEnum::outline, std::array{Point{area.X1, area.Y1}, Point{area.X2, area.Y2}}, depth);
}

void FillRect(Rect area, double depth) {
    AddShape(ShapeEnum::rectangle, std::array{Point{area.X1, area.Y1}, Point{area.X2, area.Y2}}, depth);
}

void FillPolygon(std::span<const Point> corners, double depth) { AddShape(ShapeEnum::polygon, corners, depth); }

void DrawPoints(std::span<const Point> centers, double depth, double /*diameter*/) {
    AddShape(ShapeEnum::points, centers, depth);
}

void DrawBitmapText(FontEnum font, std::string_view text, Point baseline, double /*depth*/) {
    Machine.BackFrame.Texts.push_back({std::string(text), {baseline.X, baseline.Y - 1}, Machine.CurrentColor, font});
}

/// The large font's letters differ in width; 11 is their mean.
int BitmapTextWidth(FontEnum font, std::string_view text) {
    const int characterWidth = font == FontEnum::large ? 11 : font == FontEnum::narrow ? 6 : 9;
    return static_cast<int>(text.size()) * characterWidth;
}

Texture CreateTexture(int width, int height, ByteSpan rgba) {
    Require(std::ssize(rgba) == 4L * width * height, "a texture's pixels do not match its size");
    return *Machine.Textures.insert(++LastTexture).first;
}

void DeleteTexture(Texture texture) {
    Require(texture == 0 || Machine.Textures.erase(texture), "a stale texture is deleted");
}

void DrawPicture(Texture texture, Rect area, double depth, Color /*tint*/) {
    if (texture == 0) return;
    Require(Machine.Textures.contains(texture), "a stale texture is drawn");
    Machine.BackFrame.Pictures.push_back({texture, area, depth});
}

void DrawPicture(Texture texture, std::span<const Point, 4> corners, double depth, Color tint) {
    DrawPicture(texture, Rect{corners[0].X, corners[2].X, corners[0].Y, corners[2].Y}, depth, tint);
}

// The speakers

bool OpenSpeakers() { return true; }

SoundBuffer CreateBuffer() { return Machine.Buffers.try_emplace(++LastBuffer).first->first; }

bool FillBuffer(SoundBuffer buffer, const PcmRec& sound) {
    if (!Changeable(buffer)) return false;
    Machine.Buffers[buffer] = sound;
    return true;
}

bool DeleteBuffer(SoundBuffer buffer) { return Changeable(buffer) && Machine.Buffers.erase(buffer); }

SoundSource CreateSource() {
    Machine.Sources.emplace_back();
    return static_cast<SoundSource>(Machine.Sources.size());
}

bool AttachBuffer(SoundSource name, SoundBuffer buffer) {
    SourceRec& source = SourceOf(name);
    if (source.State != PlayEnum::stopped || (buffer != 0 && !Machine.Buffers.contains(buffer))) return false;
    source.Buffer = buffer;
    return true;
}

SoundBuffer AttachedBuffer(SoundSource source) { return SourceOf(source).Buffer; }

bool SetSourceGain(SoundSource source, double gain) {
    SourceOf(source).Gain = gain;
    return gain >= 0;
}

bool SetSampleOffset(SoundSource name, int samples) {
    SourceRec& source = SourceOf(name);
    if (samples < 0 || samples >= FramesOf(source.Buffer)) return false;
    source.Position = samples;
    source.SinceMs = Machine.Now;
    return true;
}

bool PlaySource(SoundSource name) {
    SourceRec& source = SourceOf(name);
    if (source.State == PlayEnum::playing) source.Position = 0;
    source.State = PlayEnum::playing;
    source.SinceMs = Machine.Now;
    PlayedSounds.push_back({Machine.Now, name, source.Buffer, source.Gain, source.Position});
    return true;
}

void PauseSource(SoundSource name) {
    SourceRec& source = SourceOf(name);
    if (source.State == PlayEnum::playing) source = {source.Buffer, source.Gain, PlayEnum::paused, PositionOf(source)};
}

void StopSource(SoundSource name) {
    SourceRec& source = SourceOf(name);
    source = {source.Buffer, source.Gain};
}

bool SourceIsPlaying(SoundSource source) { return SourceOf(source).State == PlayEnum::playing; }

// The microphone

bool OpenMicrophone(int ringSamples) {
    Machine.Microphone = {.Alive = Machine.MicrophonePluggedIn, .RingSamples = ringSamples};
    return Machine.Microphone.Alive;
}

void StartMicrophone() {
    Machine.Microphone.Recording = true;
    Machine.Microphone.StartMs = Machine.Now;
}

void StopMicrophone() {
    Record();
    Machine.Microphone.Recording = false;
}

int MicrophoneSamplesWaiting() {
    Record();
    return static_cast<int>(Machine.Microphone.Recorded - Machine.Microphone.Read);
}

void ReadMicrophone(std::span<int16_t> block) {
    Require(std::ssize(block) <= MicrophoneSamplesWaiting(), "more samples are read than were recorded");
    for (int16_t& sample : block) {
        const double timeMs = Machine.Microphone.StartMs + SamplesToMs(static_cast<double>(Machine.Microphone.Read++));
        sample = static_cast<int16_t>(RoomSound ? std::clamp(RoomSound(timeMs), -32768.0, 32767.0) : 0);
    }
}

}  // namespace sonavo
