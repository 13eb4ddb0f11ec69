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

double Now = 0;
double TimerDueMs = 0;
void (*OnTimer)();
void (*OnInput)(const InputRec&);

Color CurrentColor;
FrameRec BackFrame;
FrameRec FrontFrame;
int FrameCount = 0;
std::set<Texture> Textures;
Texture LastTexture = 0;

enum class PlayEnum { stopped, playing, paused };

struct SourceRec {
    SoundBuffer Buffer = 0;
    double Gain = 1;
    PlayEnum State = PlayEnum::stopped;
    /// The sample reached at SinceMs; of a stopped source, where it will start.
    int Position = 0;
    double SinceMs = 0;
};

std::map<SoundBuffer, PcmRec> Buffers;
SoundBuffer LastBuffer = 0;
std::vector<SourceRec> Sources;

struct MicrophoneRec {
    bool Alive = false;
    bool Recording = false;
    double StartMs = 0;
    int64_t Recorded = 0;
    int64_t Read = 0;
    int RingSamples = 0;
} Microphone;
bool MicrophonePluggedIn = true;

/// For what the real platform would let pass in silence, or punish only on some machines.
void Require(bool condition, const char* misuse) {
    if (!condition) throw std::logic_error(misuse);
}

int FramesOf(SoundBuffer buffer) {
    return buffer == 0 ? 0 : static_cast<int>(Buffers.at(buffer).Samples.size()) / Buffers.at(buffer).Channels;
}

int PositionOf(const SourceRec& source) {
    if (source.State != PlayEnum::playing || source.Buffer == 0) return source.Position;
    return source.Position + Trunc((Now - source.SinceMs) * Buffers.at(source.Buffer).Rate / 1000);
}

SourceRec& SourceOf(SoundSource name) {
    SourceRec& source = Sources.at(name - 1);
    if (source.State == PlayEnum::playing && PositionOf(source) >= FramesOf(source.Buffer)) {
        source = {source.Buffer, source.Gain};
    }
    return source;
}

bool Changeable(SoundBuffer buffer) {
    return Buffers.contains(buffer) && std::ranges::count(Sources, buffer, &SourceRec::Buffer) == 0;
}

void Record() {
    if (!Microphone.Alive || !Microphone.Recording) return;
    Microphone.Recorded = static_cast<int64_t>((Now - Microphone.StartMs) * sampleRate / 1000);
    Microphone.Read = std::max(Microphone.Read, Microphone.Recorded - Microphone.RingSamples);
}

void AddShape(ShapeEnum kind, std::span<const Point> points, double depth) {
    BackFrame.Shapes.push_back({kind, {points.begin(), points.end()}, CurrentColor, depth});
}

}  // namespace

double scripted::TimeMs() { return Now; }

void scripted::FireTimer() {
    Require(OnTimer, "no timer is armed");
    Now = std::max(Now + tickCostMs, TimerDueMs);
    std::exchange(OnTimer, nullptr)();
}

void scripted::SendInput(const InputRec& input) { OnInput(input); }

void scripted::PlugMicrophone(bool pluggedIn) {
    Record();
    MicrophonePluggedIn = pluggedIn;
    Microphone.Alive = Microphone.Alive && pluggedIn;
}

const FrameRec& scripted::ShownFrame() { return FrontFrame; }
int scripted::FramesShown() { return FrameCount; }
const PcmRec& scripted::BufferContent(SoundBuffer buffer) { return Buffers.at(buffer); }
int scripted::SourcePosition(SoundSource source) { return PositionOf(SourceOf(source)); }
int scripted::LiveTextures() { return static_cast<int>(Textures.size()); }
int scripted::LiveBuffers() { return static_cast<int>(Buffers.size()); }

// The window

void OpenWindow(const std::string& /*title*/, void (*onInput)(const InputRec&)) { OnInput = onInput; }

void StartTimer(int delayMs, void (*onTimer)()) {
    TimerDueMs = Now + delayMs;
    OnTimer = onTimer;
}

int ElapsedMs() { return Trunc(Now); }
void SleepMs(int milliseconds) { Now += milliseconds; }

// Drawing

void ClearWindow(Color /*background*/) { BackFrame = {}; }

void SwapBuffers() {
    FrontFrame = std::exchange(BackFrame, {});
    ++FrameCount;
    Now += FrameCostMs;
}

void SetColor(Color color) { CurrentColor = color; }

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
    BackFrame.Texts.push_back({std::string(text), {baseline.X, baseline.Y - 1}, CurrentColor, font});
}

/// The large font's letters differ in width; 11 is their mean.
int BitmapTextWidth(FontEnum font, std::string_view text) {
    const int characterWidth = font == FontEnum::large ? 11 : font == FontEnum::narrow ? 6 : 9;
    return static_cast<int>(text.size()) * characterWidth;
}

Texture CreateTexture(int width, int height, ByteSpan rgba) {
    Require(std::ssize(rgba) == 4L * width * height, "a texture's pixels do not match its size");
    return *Textures.insert(++LastTexture).first;
}

void DeleteTexture(Texture texture) { Require(texture == 0 || Textures.erase(texture), "a stale texture is deleted"); }

void DrawPicture(Texture texture, Rect area, double depth, Color /*tint*/) {
    if (texture == 0) return;
    Require(Textures.contains(texture), "a stale texture is drawn");
    BackFrame.Pictures.push_back({texture, area, depth});
}

void DrawPicture(Texture texture, std::span<const Point, 4> corners, double depth, Color tint) {
    DrawPicture(texture, Rect{corners[0].X, corners[2].X, corners[0].Y, corners[2].Y}, depth, tint);
}

// The speakers

bool OpenSpeakers() { return true; }

SoundBuffer CreateBuffer() { return Buffers.try_emplace(++LastBuffer).first->first; }

bool FillBuffer(SoundBuffer buffer, const PcmRec& sound) {
    if (!Changeable(buffer)) return false;
    Buffers[buffer] = sound;
    return true;
}

bool DeleteBuffer(SoundBuffer buffer) { return Changeable(buffer) && Buffers.erase(buffer); }

SoundSource CreateSource() {
    Sources.emplace_back();
    return static_cast<SoundSource>(Sources.size());
}

bool AttachBuffer(SoundSource name, SoundBuffer buffer) {
    SourceRec& source = SourceOf(name);
    if (source.State != PlayEnum::stopped || (buffer != 0 && !Buffers.contains(buffer))) return false;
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
    source.SinceMs = Now;
    return true;
}

bool PlaySource(SoundSource name) {
    SourceRec& source = SourceOf(name);
    if (source.State == PlayEnum::playing) source.Position = 0;
    source.State = PlayEnum::playing;
    source.SinceMs = Now;
    PlayedSounds.push_back({Now, name, source.Buffer, source.Gain, source.Position});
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
    Microphone = {.Alive = MicrophonePluggedIn, .RingSamples = ringSamples};
    return Microphone.Alive;
}

void StartMicrophone() {
    Microphone.Recording = true;
    Microphone.StartMs = Now;
}

void StopMicrophone() {
    Record();
    Microphone.Recording = false;
}

int MicrophoneSamplesWaiting() {
    Record();
    return static_cast<int>(Microphone.Recorded - Microphone.Read);
}

void ReadMicrophone(std::span<int16_t> block) {
    Require(std::ssize(block) <= MicrophoneSamplesWaiting(), "more samples are read than were recorded");
    for (int16_t& sample : block) {
        const double timeMs = Microphone.StartMs + SamplesToMs(static_cast<double>(Microphone.Read++));
        sample = static_cast<int16_t>(RoomSound ? std::clamp(RoomSound(timeMs), -32768.0, 32767.0) : 0);
    }
}

}  // namespace sonavo
