#include "content/import/MelodyChoice.h"

#include <algorithm>

namespace sonavo {
namespace {

using Entry = MidiTrackEntryRec;

/// A track that ends sooner only sets things up.
constexpr int shortestTrackTicks = 100;

bool IsEligible(const Entry& entry) { return !entry.Drum && entry.EndTime > shortestTrackTicks; }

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
    if (words && CarriesOwnLyrics(*words)) return {.Melody = words};
    const Entry* melody = FindEligible(song, [words](const Entry& entry) {
        return !entry.Notes.empty() && (words ? LyricsFitTrack(*words, entry) : !entry.HasChords);
    });
    const auto first = std::ranges::find_if(song.Entries, [](const Entry& entry) { return !entry.Notes.empty(); });
    if (!melody && first != song.Entries.end()) melody = &*first;
    return {melody, words};
}

}  // namespace sonavo
