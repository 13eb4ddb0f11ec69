#include "content/import/MidiToAbc.h"

#include <algorithm>
#include <sstream>

#include "base/Rounding.h"
#include "content/import/ImportProblem.h"
#include "content/import/Lyrics.h"
#include "content/import/MelodyChoice.h"
#include "content/import/Spelling.h"
#include "content/notation/TextScanner.h"

namespace sonavo {
namespace {

using enum ImportProblemEnum;

constexpr int defaultMicrosecondsPerQuarter = 500000;
/// The accompaniment is played at the score's tempo, so a freak one can be tamed without harm.
constexpr int slowestTempo = 10;
constexpr int fastestTempo = 400;
constexpr int longestMinutes = 30;
constexpr int mostBeatsInBar = 32;
constexpr int shortestBeat = 16;

void Require(bool condition, ImportProblemEnum problem) {
    if (!condition) throw problem;
}

bool CanBeCounted(const MidiMeterRec& meter) {
    return meter.Numerator >= 1 && meter.Numerator <= mostBeatsInBar && meter.Denominator <= shortestBeat;
}

int BeatsPerMinute(const MidiSongRec& song) {
    const int tempo = Nearest(60e6 / song.FirstTempo.value_or(defaultMicrosecondsPerQuarter));
    return std::clamp(tempo, slowestTempo, fastestTempo);
}

MidiSongRec ReadSong(ByteSpan midiFile) {
    const auto midi = ParseMidiFile(midiFile);
    Require(midi && midi->Format <= midiConsecutiveTracks, notMidi);
    Require(midi->IsComplete(), cutShort);
    Require(midi->Division >= 0, timeCode);
    Require(midi->Division >= partsPerQuarter, coarseTiming);
    MidiSongRec song = CollectMidiSong(*midi);
    Require(CanBeCounted(song.FirstMeter.value_or(song.LastMeter)) && CanBeCounted(song.LastMeter), oddMeter);
    Require(song.EndTime / song.Division <= longestMinutes * BeatsPerMinute(song), tooLong);
    return song;
}

void WriteHeader(std::ostream& abc, const MidiSongRec& song, const MidiTrackEntryRec& melody) {
    std::string title = BlankLineBreaks(melody.Name);
    if (title.empty()) title = BlankLineBreaks(song.Entries.front().Name);
    abc << "% Generated from an imported MIDI file\nX: 1\n";
    abc << "T: " << (title.empty() ? "Imported song" : title) << '\n';
    if (const std::string notice = BlankLineBreaks(song.Notice); !notice.empty()) abc << "C: " << notice << '\n';
    abc << "M: " << song.LastMeter.Numerator << '/' << song.LastMeter.Denominator << '\n';
    abc << "L: 1/8\n";
    abc << "Q: 1/4=" << BeatsPerMinute(song) << '\n';
    abc << "% " << std::abs(song.Sharps) << (song.Sharps >= 0 ? " sharps\n" : " flats\n");
    abc << "K:" << AbcKeyName(song.Sharps) << '\n';
    abc << "V:1\n";
    if (melody.Drum) abc << "% drum channel\n";
}

/// Nothing may come between a line of music and its words: they go to the line right above them.
void WriteVoice(std::ostream& abc, std::span<const VoicePieceRec> pieces, std::span<const std::string> syllables) {
    std::string music;
    std::string words;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const VoicePieceRec& piece = pieces[index];
        music += piece.Text;
        if (!piece.Rest) words += syllables[index].empty() ? "*" : syllables[index];
        const bool full = std::max(music.size(), words.size()) > maxLineLength / 2 && !piece.Bound;
        if (!piece.EndsLine && !full && index + 1 < pieces.size()) continue;
        abc << music << '\n';
        words.erase(words.find_last_not_of("* ") + 1);
        if (!words.empty()) abc << "w:" << words << '\n';
        music.clear();
        words.clear();
    }
}

void WriteTrackTexts(std::ostream& abc, const MidiTrackEntryRec& entry) {
    for (const MidiTextItemRec& item : entry.Texts) {
        if (item.Karaoke) abc << "% " << BlankLineBreaks(item.Text) << '\n';
    }
}

}  // namespace

std::string ConvertMidiToAbc(ByteSpan midiFile, int upBeat, int melodyTrack) {
    const MidiSongRec song = ReadSong(midiFile);
    const MelodyChoiceRec choice = ChooseMelody(song);
    Require(std::ranges::any_of(song.Entries, [](const auto& entry) { return !entry.Notes.empty(); }), noNotes);
    Require(melodyTrack >= automaticMelodyTrack && melodyTrack < std::ssize(song.Entries), noSuchTrack);
    // The learner may still ask for the drums by their number.
    Require(choice.Melody != nullptr || melodyTrack != automaticMelodyTrack, onlyDrums);
    const MidiTrackEntryRec& melody = melodyTrack == automaticMelodyTrack ? *choice.Melody : song.Entries[melodyTrack];

    const std::vector<VoicePieceRec> pieces =
        WriteAbcMelodyTrack(QuantizeTrack(EndLegatoNotes(melody.Notes), song.TicksPerPart(), song.LastMeter.BarParts()),
                            song.FirstMeter.value_or(song.LastMeter).BarParts(), upBeat, song.Sharps);
    Require(!std::ranges::all_of(pieces, &VoicePieceRec::Rest), noMelody);
    const auto words = choice.Words ? std::span(choice.Words->Texts) : std::span<const MidiTextItemRec>();

    std::ostringstream abc;
    WriteHeader(abc, song, melody);
    WriteVoice(abc, pieces, PlaceSyllables(pieces, words, song.TicksPerPart()));
    if (&melody != &song.Entries.front()) WriteTrackTexts(abc, song.Entries.front());
    WriteTrackTexts(abc, melody);
    return abc.str();
}

}  // namespace sonavo
