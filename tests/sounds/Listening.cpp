#include "Listening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "audio/SoundFile.h"
#include "base/Ogg.h"
#include "base/Wave.h"
#include "frame/SoundFileNames.h"
#include "support/TestFiles.h"

namespace sonavo::tools {
namespace {

/// Runs a command that leaves its result in the folder's "result.txt".
std::istringstream RunIn(const TemporaryFolder& folder, const std::string& command) {
    std::ostringstream line;
    line << "cd " << folder.Location() << " && " << command << " 2> log.txt";
    EXPECT_EQ(std::system(line.str().c_str()), 0) << ReadTextFile(folder / "log.txt", largestLog).value_or("");
    return std::istringstream(ReadTextFile(folder / "result.txt", largestLog).value_or(""));
}

/// Writes a dictionary and a language model in which all words are equally likely.
void WriteVocabulary(const TemporaryFolder& folder, const std::vector<std::string>& vocabulary) {
    std::string dictionary;
    std::string model =
        "\\data\\\nngram 1=" + std::to_string(vocabulary.size() + 2) + "\n\n\\1-grams:\n-1 </s>\n-99 <s>\n";
    for (const std::string& entry : vocabulary) {
        dictionary += entry + "\n";
        model += "-1 " + entry.substr(0, entry.find(' ')) + "\n";
    }
    PutFile(folder / "words.dict", dictionary);
    PutFile(folder / "words.lm", model + "\n\\end\\\n");
}

}  // namespace

Signal ReadBankSound(SoundEnum sound) {
    static const auto names = SoundFileNames();
    const Path file = BuiltResources() / names[sound];
    if (file.extension() == ".wav") return ReadWaveSignal(file);
    const PcmRec pcm = DecodeOgg(ReadFile(file, largestOggClip).value()).value();
    Signal signal(pcm.Samples.begin(), pcm.Samples.end());
    Scale(signal, 1.0 / 32768);
    return Resample(signal, pcm.Rate, sampleRate);
}

double WorstCents(const Signal& signal, int pitch, double fromSeconds, double toSeconds) {
    constexpr int midiA1 = 33;
    const TemporaryFolder folder;
    WriteSound(folder / "sound.wav", signal);
    auto track = RunIn(folder, "aubiopitch -i sound.wav -p yinfast -B 4096 -H 4096 -u midi > result.txt");
    double worst = 0, time = 0;
    for (double midi = 0; track >> time >> midi && time < toSeconds;) {
        if (time >= fromSeconds) worst = std::max(worst, 100 * std::abs(midi - midiA1 - pitch));
    }
    EXPECT_GE(time, toSeconds) << "the sound ends too soon";
    return worst;
}

std::vector<std::string> Recognize(const std::vector<Signal>& clips, const std::vector<std::string>& vocabulary) {
    constexpr double pause = 0.3;
    Signal all;
    for (const Signal& clip : clips) MixInto(all, clip, Seconds(all) + pause);
    all.resize(all.size() + SampleCount(pause));

    const TemporaryFolder folder;
    WriteSound(folder / "sound.wav", all, 16000);
    PutFile(folder / "list.txt", "sound\n");
    const std::string models = "/usr/share/pocketsphinx/model/en-us/";
    std::string language = "-dict " + models + "cmudict-en-us.dict -lm " + models + "en-us.lm.bin";
    if (!vocabulary.empty()) {
        WriteVocabulary(folder, vocabulary);
        language = "-dict words.dict -lm words.lm";
    }
    auto heard = RunIn(folder, "pocketsphinx_batch -adcin yes -adchdr 44 -cepdir . -cepext .wav -ctl list.txt " +
                                   language + " -dither yes -seed 1 -hyp result.txt -hmm " + models + "en-us");
    std::vector<std::string> words;
    for (std::string word; heard >> word && !word.starts_with('(');) words.push_back(word);
    return words;
}

}  // namespace sonavo::tools
