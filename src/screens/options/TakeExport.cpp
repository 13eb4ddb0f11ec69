#include "screens/options/TakeExport.h"

#include <span>

#include "base/Wave.h"
#include "engine/Take.h"
#include "frame/MessageBar.h"

namespace sonavo {

void ExportTakeWav(const Path& path) {
    const Bytes wave = EncodeWave(std::span(Take.RecordingBuffer).first(Take.TakeSampleCount));
    if (ReplaceFile(path, wave) == WriteResultEnum::done) {
        SetAlertLines("File exported successfully to " + path.string());
    } else {
        SetAlertLines("The recording could not be exported to " + path.string(),
                      "The folder in which Sonavo was started may be write-protected or full.",
                      "Your recording is still here.");
    }
}

}  // namespace sonavo
