/// The software synthesizer: a MIDI file and a SoundFont in, a mono 16-bit WAV file out.
#pragma once

#include <memory>
#include <optional>

#include "base/Files.h"

namespace sonavo {

/// The program's instrument bank, below its resource folder.
constexpr const char* soundFontName = "Sounds/Instruments.sf2";

enum class RenderResultEnum { done, badMidiFile, badBank, cannotWrite };

/// Names the bank for all renderings to come. The file is first opened when one starts.
void ConfigureSynth(const Path& soundFont);

/// A rendering done a slice at a time, so that the window can be drawn in between. The same input always gives the same
/// bytes, however it is sliced. The silence before the first note is cut. The file appears under its name only when
/// the rendering is done; one given up before leaves nothing. A bank or a MIDI file that cannot even be opened means a
/// damaged installation, and is a fatal stop.
class MidiRendering {
public:
    /// With `maxSeconds`, a song that goes on longer is cut there; a shorter one ends as it would without.
    MidiRendering(const Path& midiFile, const Path& wavFile, std::optional<double> maxSeconds = std::nullopt);
    /// A MIDI file held in memory.
    MidiRendering(ByteSpan midiFile, const Path& wavFile, std::optional<double> maxSeconds = std::nullopt);
    ~MidiRendering();
    MidiRendering(const MidiRendering&) = delete;
    MidiRendering& operator=(const MidiRendering&) = delete;

    /// Renders at least `seconds` of sound more, or to the end. True once the rendering is over, well or not.
    bool Step(double seconds);
    /// Known once `Step` has returned true, or at once for a file that cannot be rendered.
    std::optional<RenderResultEnum> Result() const { return result_; }
    /// From 0 to 1, by the time of the song's last event.
    double Progress() const;

private:
    void OpenBank();
    void Begin(ByteSpan midiFile, const Path& wavFile, std::optional<double> maxSeconds);

    struct StateRec;
    std::unique_ptr<StateRec> state_;
    std::optional<RenderResultEnum> result_;
};

/// Renders to completion and keeps nothing afterwards. Unless the result is `done`, nothing has been written.
[[nodiscard]] RenderResultEnum RenderMidiFile(const Path& midiFile, const Path& wavFile,
                                              std::optional<double> maxSeconds = std::nullopt);

}  // namespace sonavo
