#include "content/import/MelodyChoice.h"

#include <algorithm>
#include <vector>

namespace sonavo {
namespace {

using Entry = MidiTrackEntryRec;

/// A track that ends sooner only sets things up.
constexpr int shortestTrackTicks = 100;

/// E2, the lowest note of a bass voice. A line that lies mostly below it is an instrument's.
constexpr int lowestSungPitch = 40;
/// A line that sounds in fewer of the song's bars than this share is mostly rests, and would ask for silence.
constexpr double leastShareOfBarsSounding = 0.25;

bool IsEligible(const Entry& entry) { return !entry.Drum && entry.EndTime > shortestTrackTicks; }

bool LiesInAVoice(const Entry& entry) {
    std::vector<int> pitches;
    for (const MidiNoteRec& note : entry.Notes) pitches.push_back(note.Pitch);
    const auto median = pitches.begin() + std::ssize(pitches) / 2;
    std::ranges::nth_element(pitches, median);
    return *median >= lowestSungPitch;
}

/// The bars in which a note of the entry sounds, or starts, each counted once.
int64_t BarsSounding(const Entry& entry, int64_t barTicks) {
    std::vector<std::pair<int64_t, int64_t>> spans;
    for (const MidiNoteRec& note : entry.Notes) spans.emplace_back(note.Start, std::max(note.End, note.Start + 1));
    std::ranges::sort(spans);
    int64_t bars = 0, lastBar = -1;
    for (const auto& [start, end] : spans) {
        const int64_t first = std::max(start / barTicks, lastBar + 1), last = (end - 1) / barTicks;
        if (last >= first) bars += last - first + 1;
        lastBar = std::max(lastBar, last);
    }
    return bars;
}

bool SoundsInEnoughBars(const Entry& entry, const MidiSongRec& song) {
    const MidiMeterRec meter = song.FirstMeter.value_or(song.LastMeter);
    if (song.Division <= 0 || meter.Denominator <= 0 || meter.Numerator <= 0) return true;
    const int64_t barTicks = std::max<int64_t>(int64_t{song.Division} * 4 * meter.Numerator / meter.Denominator, 1);
    const int64_t songBars = (song.EndTime + barTicks - 1) / barTicks;
    return BarsSounding(entry, barTicks) >= leastShareOfBarsSounding * static_cast<double>(songBars);
}

/// Drums, a bass line or a line of scattered notes would be judged against a voice that cannot give them.
bool IsSingable(const Entry& entry, const MidiSongRec& song) {
    return !entry.Drum && !entry.Notes.empty() && LiesInAVoice(entry) && SoundsInEnoughBars(entry, song);
}

bool CarriesOwnLyrics(const Entry& entry) { return !entry.Notes.empty() && entry.HasLyricEvents; }

template <typename Predicate>
const Entry* FindEligible(const MidiSongRec& song, Predicate isWanted) {
    const auto found =
        std::ranges::find_if(song.Entries, [&](const Entry& entry) { return IsEligible(entry) && isWanted(entry); });
    return found == song.Entries.end() ? nullptr : &*found;
}

/// True when the notes do not run out before the syllables do.
bool LyricsFitTrack(const Entry& words, const Entry& candidate) {
    auto item = words.Texts.begin();
    auto note = candidate.Notes.begin();
    while (item != words.Texts.end() && note != candidate.Notes.end()) {
        const bool twoBeforeNote = item + 1 != words.Texts.end() && item[1].Time <= note->Start;
        const bool staysOnNote = twoBeforeNote && !note->SoundsAt(item->Time);
        if (twoBeforeNote || item->Time < note->End) ++item;
        if (!staysOnNote) ++note;
    }
    return item == words.Texts.end();
}

/// A track with mere remarks, or with the karaoke marker, gives way to one with syllables.
const Entry* FindTextTrack(const MidiSongRec& song) {
    const Entry* withSyllables = FindEligible(song, [](const Entry& entry) { return !entry.Texts.empty(); });
    if (withSyllables) return withSyllables;
    return FindEligible(song, [](const Entry& entry) { return entry.HasTextEvents || entry.HasLyricEvents; });
}

}  // namespace

MelodyChoiceRec ChooseMelody(const MidiSongRec& song) {
    const Entry* words = FindTextTrack(song);
    if (words && CarriesOwnLyrics(*words) && IsSingable(*words, song)) return {.Melody = words};
    const auto singable = [&song](const Entry& entry) { return IsSingable(entry, song); };
    const auto fitsWords = [words](const Entry& entry) {
        return !entry.Notes.empty() && (words ? LyricsFitTrack(*words, entry) : !entry.HasChords);
    };
    const Entry* melody = FindEligible(song, fitsWords);
    if (melody && singable(*melody)) return {melody, words};
    if (const Entry* fitting =
            FindEligible(song, [&](const Entry& entry) { return fitsWords(entry) && singable(entry); }))
        return {fitting, words};
    // A voice can sing along with a chord's top note, and a track of a file with one track may lack its end.
    const auto first = std::ranges::find_if(song.Entries, singable);
    if (first != song.Entries.end()) return {&*first, words};
    if (!melody) {
        const auto withNotes =
            std::ranges::find_if(song.Entries, [](const Entry& entry) { return !entry.Notes.empty(); });
        if (withNotes != song.Entries.end()) melody = &*withNotes;
    }
    return {melody, words};
}

}  // namespace sonavo
