#include "content/import/MelodyChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <queue>
#include <string_view>
#include <vector>

namespace sonavo {
namespace {

using Entry = MidiTrackEntryRec;

/// A track that ends sooner only sets things up.
constexpr int shortestTrackTicks = 100;

/// C3 to C6: what a low voice or a high one sings of a tune.
constexpr int lowestSungPitch = 48;
constexpr int highestSungPitch = 84;
/// The guess looks at the song in sixteenths; a very long one, or one of very many tracks, in coarser slots, which
/// bounds the memory and the work.
constexpr int slotsPerQuarter = 4;
constexpr int64_t mostSlotsOfAllLines = 1 << 23;
/// A line that sounds in fewer of the song's bars than this share is mostly rests, and would ask for silence: it is
/// weighed only when every line is so.
constexpr double leastShareOfBarsSounding = 0.25;
/// A chord of more notes than this is a chord anyway.
constexpr int mostChordNotes = 16;
/// Notes a voice gives in a quarter note, at a comfortable pace.
constexpr double fewestNotesPerBeat = 1;
constexpr double mostNotesPerBeat = 3;
/// Names that a sung line is given.
constexpr std::array voiceNames = {"melod", "vocal", "voice", "lead", "sing"};

/// One line as the guess sees it.
struct LineRec {
    const Entry* Track = nullptr;
    /// The highest pitch that sounds in each slot of the song, -1 in silence.
    std::vector<int16_t> Tops;
    /// The highest note of each onset, in order of time. Notes that start within half a slot of each other are one.
    std::vector<MidiNoteRec> Onsets;
};

struct SongViewRec {
    int64_t SlotTicks = 1;
    int SlotsPerBar = 4 * slotsPerQuarter;
    /// The highest pitch of all lines in each slot.
    std::vector<int16_t> Highest;
    /// The bars from the first note of any line to the last.
    int64_t FirstBar = 0;
    int64_t LastBar = 0;
    const Entry* Words = nullptr;

    int64_t BarTicks() const { return SlotTicks * SlotsPerBar; }
};

/// A share of 0 to 1 for one trait of a line.
using MeasureFunction = double (*)(const LineRec&, const SongViewRec&);

double Share(int64_t part, int64_t whole) { return whole <= 0 ? 0 : static_cast<double>(part) / whole; }

double InVoiceRange(const LineRec& line, const SongViewRec&) {
    return Share(std::ranges::count_if(line.Onsets,
                                       [](const MidiNoteRec& note) {
                                           return note.Pitch >= lowestSungPitch && note.Pitch <= highestSungPitch;
                                       }),
                 std::ssize(line.Onsets));
}

double ThroughTheSong(const LineRec& line, const SongViewRec& view) {
    int64_t bars = 0;
    for (int64_t bar = view.FirstBar; bar <= view.LastBar; ++bar) {
        const auto first = line.Tops.begin() + std::min(bar * view.SlotsPerBar, std::ssize(line.Tops));
        const auto last = line.Tops.begin() + std::min((bar + 1) * view.SlotsPerBar, std::ssize(line.Tops));
        bars += std::any_of(first, last, [](int16_t top) { return top >= 0; });
    }
    return Share(bars, view.LastBar - view.FirstBar + 1);
}

bool SoundsEnough(const LineRec& line, const SongViewRec& view) {
    return ThroughTheSong(line, view) >= leastShareOfBarsSounding;
}

int64_t Length(const MidiNoteRec& note) { return note.End - note.Start; }

/// Two notes are a chord when they sound together for more than half of the shorter one; less is legato. `later`
/// starts no sooner than `earlier`.
bool AreAChord(const MidiNoteRec& earlier, const MidiNoteRec& later) {
    const int64_t together = std::min(earlier.End, later.End) - later.Start;
    return 2 * together > std::min(Length(earlier), Length(later));
}

double OneAtATime(const LineRec& line, const SongViewRec&) {
    const std::vector<MidiNoteRec>& notes = line.Track->Notes;
    std::vector<bool> inChord(notes.size());
    for (std::size_t first = 0; first < notes.size(); ++first) {
        const std::size_t end = std::min(notes.size(), first + 1 + mostChordNotes);
        for (std::size_t other = first + 1; other < end && notes[other].Start < notes[first].End; ++other) {
            if (AreAChord(notes[first], notes[other])) inChord[first] = inChord[other] = true;
        }
    }
    return 1 - Share(std::ranges::count(inChord, true), std::ssize(notes));
}

double AboveTheOthers(const LineRec& line, const SongViewRec& view) {
    int64_t sounding = 0, above = 0;
    for (std::size_t slot = 0; slot < line.Tops.size(); ++slot) {
        if (line.Tops[slot] < 0) continue;
        ++sounding;
        above += line.Tops[slot] >= view.Highest[slot];
    }
    return Share(above, sounding);
}

/// A tune goes by seconds and thirds, and repeats a note now and then; a bass or a broken chord leaps.
double StepValue(int halfSteps) {
    if (halfSteps == 0) return 0.25;
    if (halfSteps <= 2) return 1;
    return halfSteps <= 4 ? 0.5 : 0;
}

double MovesBySteps(const LineRec& line, const SongViewRec&) {
    double steps = 0;
    for (std::size_t index = 1; index < line.Onsets.size(); ++index) {
        steps += StepValue(std::abs(line.Onsets[index].Pitch - line.Onsets[index - 1].Pitch));
    }
    return line.Onsets.size() < 2 ? 0 : steps / static_cast<double>(line.Onsets.size() - 1);
}

/// A riff, a woodblock or a held pad plays the bar of one or two bars before again, maybe on another chord; a tune
/// seldom does.
double NoBarRepeated(const LineRec& line, const SongViewRec& view) {
    // Each onset by its slot in the bar and its distance in half steps from the bar's first.
    std::map<int64_t, std::vector<std::pair<int64_t, int>>> bars;
    int firstPitch = 0;
    for (const MidiNoteRec& note : line.Onsets) {
        const int64_t bar = note.Start / view.BarTicks();
        auto& onsets = bars[bar];
        if (onsets.empty()) firstPitch = note.Pitch;
        onsets.emplace_back((note.Start - bar * view.BarTicks()) / view.SlotTicks, note.Pitch - firstPitch);
    }
    const auto repeats = [&bars](int64_t bar, const auto& onsets, int64_t back) {
        const auto before = bars.find(bar - back);
        return before != bars.end() && before->second == onsets;
    };
    const int64_t repeated = std::ranges::count_if(
        bars, [&](const auto& bar) { return repeats(bar.first, bar.second, 1) || repeats(bar.first, bar.second, 2); });
    return 1 - Share(repeated, std::ssize(bars));
}

double SingablePace(const LineRec& line, const SongViewRec&) {
    const int64_t sounding = std::ranges::count_if(line.Tops, [](int16_t top) { return top >= 0; });
    const double perBeat = Share(std::ssize(line.Onsets) * slotsPerQuarter, sounding);
    if (perBeat < fewestNotesPerBeat) return perBeat / fewestNotesPerBeat;
    const double tooFast = std::min(1.0, mostNotesPerBeat / perBeat);
    return tooFast * tooFast;
}

double VoiceName(const LineRec& line, const SongViewRec&) {
    std::string name = line.Track->Name;
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return std::ranges::any_of(voiceNames,
                               [&name](std::string_view word) { return name.find(word) != std::string::npos; })
               ? 1
               : 0;
}

/// The share of the file's syllables that come with a note of the line, within a slot.
double CarriesTheWords(const LineRec& line, const SongViewRec& view) {
    if (!view.Words || view.Words->Texts.empty()) return 0;
    const int64_t fitting = std::ranges::count_if(view.Words->Texts, [&](const MidiTextItemRec& item) {
        const auto next = std::ranges::lower_bound(line.Onsets, item.Time - view.SlotTicks, {}, &MidiNoteRec::Start);
        return next != line.Onsets.end() && next->Start <= item.Time + view.SlotTicks;
    });
    return Share(fitting, std::ssize(view.Words->Texts));
}

struct TraitRec {
    double Weight;
    MeasureFunction Measure;
};

/// The words, a name and the compass of a voice weigh most; a counter-melody differs from the tune in the rest.
constexpr TraitRec traits[] = {
    {2.0, InVoiceRange},     // notes that a voice reaches
    {2.0, ThroughTheSong},   // sounds in most of the song's bars
    {2.0, OneAtATime},       // few chords; a legato overlap is none
    {1.0, AboveTheOthers},   // the highest line while it sounds
    {1.5, MovesBySteps},     // seconds and thirds, neither leaps nor a note beaten again and again
    {1.5, NoBarRepeated},    // not an ostinato
    {1.0, SingablePace},     // one to three notes a beat
    {3.0, VoiceName},        // named for a voice
    {4.0, CarriesTheWords},  // the file's syllables fall on its notes
};

double Weigh(const LineRec& line, const SongViewRec& view) {
    double weight = 0;
    for (const TraitRec& trait : traits) weight += trait.Weight * trait.Measure(line, view);
    return weight;
}

/// One pass over the slots, whatever the notes' lengths: the notes that sound are kept highest first.
std::vector<int16_t> HighestSounding(std::span<const MidiNoteRec> notes, int64_t slotTicks, int64_t slots) {
    std::vector<int16_t> tops(slots, -1);
    std::priority_queue<std::pair<int, int64_t>> sounding;  // pitch, last slot
    auto next = notes.begin();
    for (int64_t slot = 0; slot < slots; ++slot) {
        for (; next != notes.end() && next->Start / slotTicks <= slot; ++next) {
            sounding.emplace(next->Pitch, std::max(next->Start, next->End - 1) / slotTicks);
        }
        while (!sounding.empty() && sounding.top().second < slot) sounding.pop();
        if (!sounding.empty()) tops[slot] = static_cast<int16_t>(sounding.top().first);
    }
    return tops;
}

LineRec ReadLine(const Entry& track, const SongViewRec& view, int64_t slots) {
    LineRec line{.Track = &track, .Tops = HighestSounding(track.Notes, view.SlotTicks, slots)};
    for (const MidiNoteRec& note : track.Notes) {
        const bool sameOnset = !line.Onsets.empty() && 2 * (note.Start - line.Onsets.back().Start) < view.SlotTicks;
        if (!sameOnset) {
            line.Onsets.push_back(note);
        } else if (note.Pitch > line.Onsets.back().Pitch) {
            line.Onsets.back().Pitch = note.Pitch;
        }
    }
    return line;
}

bool IsEligible(const Entry& entry) { return !entry.Drum && entry.EndTime > shortestTrackTicks; }

template <typename Predicate>
const Entry* FindEligible(const MidiSongRec& song, Predicate isWanted) {
    const auto found =
        std::ranges::find_if(song.Entries, [&](const Entry& entry) { return IsEligible(entry) && isWanted(entry); });
    return found == song.Entries.end() ? nullptr : &*found;
}

/// A track with mere remarks, or with the karaoke marker, gives way to one with syllables.
const Entry* FindTextTrack(const MidiSongRec& song) {
    const Entry* withSyllables = FindEligible(song, [](const Entry& entry) { return !entry.Texts.empty(); });
    if (withSyllables) return withSyllables;
    return FindEligible(song, [](const Entry& entry) { return entry.HasTextEvents || entry.HasLyricEvents; });
}

SongViewRec ViewSong(const MidiSongRec& song, std::span<const Entry* const> tracks) {
    SongViewRec view{.SlotTicks = std::max(1, song.Division / slotsPerQuarter), .Words = FindTextTrack(song)};
    view.SlotTicks = std::max(view.SlotTicks, song.EndTime * std::ssize(tracks) / mostSlotsOfAllLines + 1);
    const int barParts = song.FirstMeter.value_or(song.LastMeter).BarParts();
    if (barParts > 0) view.SlotsPerBar = barParts;
    int64_t first = song.EndTime, last = 0;
    for (const Entry* track : tracks) {
        for (const MidiNoteRec& note : track->Notes) {
            first = std::min(first, note.Start);
            last = std::max(last, note.End - 1);
        }
    }
    view.FirstBar = first / view.BarTicks();
    view.LastBar = std::max(view.FirstBar, last / view.BarTicks());
    return view;
}

}  // namespace

MelodyChoiceRec ChooseMelody(const MidiSongRec& song) {
    std::vector<const Entry*> tracks;
    for (const Entry& entry : song.Entries) {
        if (!entry.Drum && !entry.Notes.empty()) tracks.push_back(&entry);
    }
    if (tracks.empty()) return {};
    SongViewRec view = ViewSong(song, tracks);
    const int64_t slots = song.EndTime / view.SlotTicks + 1;
    std::vector<LineRec> lines;
    view.Highest.assign(slots, -1);
    for (const Entry* track : tracks) {
        const LineRec& line = lines.emplace_back(ReadLine(*track, view, slots));
        std::ranges::transform(line.Tops, view.Highest, view.Highest.begin(),
                               [](int16_t a, int16_t b) { return std::max(a, b); });
    }
    const bool anySounds =
        std::ranges::any_of(lines, [&view](const LineRec& line) { return SoundsEnough(line, view); });
    const LineRec* best = nullptr;
    double bestWeight = 0;
    for (const LineRec& line : lines) {
        if (anySounds && !SoundsEnough(line, view)) continue;
        if (const double weight = Weigh(line, view); !best || weight > bestWeight) {
            best = &line;
            bestWeight = weight;
        }
    }
    // Lyric events in the melody's own track are sung where they stand, and make no lines of words.
    const bool ownLyrics = view.Words == best->Track && best->Track->HasLyricEvents;
    return {best->Track, ownLyrics ? nullptr : view.Words};
}

std::vector<MidiNoteRec> EndLegatoNotes(std::span<const MidiNoteRec> notes) {
    std::vector<MidiNoteRec> ended(notes.begin(), notes.end());
    for (MidiNoteRec& note : ended) {
        const auto next = std::ranges::upper_bound(notes, note.Start, {}, &MidiNoteRec::Start);
        if (next != notes.end() && next->Start < note.End && !AreAChord(note, *next)) note.End = next->Start;
    }
    return ended;
}

}  // namespace sonavo
