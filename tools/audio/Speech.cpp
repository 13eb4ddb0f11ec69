#include "audio/Speech.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <stdexcept>

#include "audio/Festival.h"
#include "audio/Parallel.h"
#include "audio/SoundFile.h"

namespace sonavo::tools {
namespace {

/// Starting Festival costs about as much as speaking this many lines.
constexpr std::size_t linesWorthAProcess = 4;

constexpr std::string_view voiceScript = R"(
(voice_cmu_us_slt_arctic_hts)
(lex.add.entry '("purrin" nil (((p er) 1) ((r ih n) 0))))
(lex.add.entry '("sonavo" nil (((s ow) 0) ((n aa) 1) ((v ow) 0))))
(lex.add.entry '("solfege" nil (((s ow l) 1) ((f eh zh) 1))))
(lex.add.entry '("larghissimo" nil (((l aa r) 0) ((g iy) 1) ((s ih) 0) ((m ow) 0))))
(lex.add.entry '("adagio" nil (((ax) 0) ((d aa) 1) ((jh ow) 0))))
(lex.add.entry '("andante" nil (((aa n) 0) ((d aa n) 1) ((t ey) 0))))
(lex.add.entry '("moderato" nil (((m aa) 1) ((d ax) 0) ((r aa) 1) ((t ow) 0))))
(lex.add.entry '("allegro" nil (((ax) 0) ((l eh) 1) ((g r ow) 0))))
(lex.add.entry '("vivace" nil (((v iy) 0) ((v aa) 1) ((ch ey) 0))))
(lex.add.entry '("prestissimo" nil (((p r eh) 0) ((s t iy) 1) ((s ih) 0) ((m ow) 0))))
(lex.add.entry '("tempi" nil (((t eh m) 1) ((p iy) 0))))
(set! voice_params hts_engine_params)
(define (speak text rate)
  (set! hts_engine_params (append voice_params (list (list "-r" rate))))
  (utt.synth (eval (list 'Utterance 'Text text))))
)";

Path CacheFolder() {
    const char* chosen = std::getenv("SONAVO_VOICE_CACHE");
    return chosen && *chosen ? chosen : SONAVO_DEFAULT_VOICE_CACHE;
}

/// The Scheme expression that speaks the line.
std::string Expression(const SpeechRec& line) {
    const double rate = std::round(line.Rate * 100) / 100;
    if (rate <= 0 || rate > fastestSpeechRate) throw std::invalid_argument("impossible speech rate: " + line.Text);
    if (line.Text.empty()) throw std::invalid_argument("nothing to speak");
    return "(speak " + SchemeString(line.Text) + " " + std::to_string(rate) + ")";
}

/// Named by the FNV-1a hash of all that decides the sound.
Path CachedFile(const std::string& expression) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char letter : std::string(voiceScript) + expression) hash = (hash ^ letter) * 0x100000001b3;
    std::ostringstream name;
    name << std::hex << hash << ".wav";
    return CacheFolder() / name.str();
}

/// Only whole files enter the cache, since other tools may be reading it.
void SpeakIntoCache(std::span<const std::string> expressions) {
    const FestivalFolder folder(CacheFolder());
    const auto freshFile = [&](const std::string& expression) {
        return folder.File(CachedFile(expression).filename().string());
    };
    std::string script(voiceScript);
    for (const std::string& expression : expressions) {
        script += "(utt.save.wave " + expression + " " + SchemeString(freshFile(expression).string()) + " 'riff)\n";
    }
    folder.Run(script);
    for (const std::string& expression : expressions) {
        std::filesystem::rename(freshFile(expression), CachedFile(expression));
    }
}

void FillCache(std::span<const SpeechRec> lines) {
    std::set<std::string> missing;
    for (const SpeechRec& line : lines) {
        if (!std::filesystem::exists(CachedFile(Expression(line)))) missing.insert(Expression(line));
    }
    std::vector<std::vector<std::string>> batches(
        std::min(CoreCount(), (missing.size() + linesWorthAProcess - 1) / linesWorthAProcess));
    std::size_t dealt = 0;
    for (const std::string& expression : missing) batches[dealt++ % batches.size()].push_back(expression);
    ForEachInParallel(batches.size(), [&](std::size_t batch) { SpeakIntoCache(batches[batch]); });
}

}  // namespace

std::vector<Signal> Speak(std::span<const SpeechRec> lines) {
    FillCache(lines);
    std::vector<Signal> clips(lines.size());
    ForEachInParallel(lines.size(), [&](std::size_t i) {
        clips[i] = ReadWaveSignal(CachedFile(Expression(lines[i])));
        TrimSilence(clips[i]);
        SetLoudness(clips[i], speechLoudness);
    });
    return clips;
}

}  // namespace sonavo::tools
