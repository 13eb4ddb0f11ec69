#include "content/import/MidiSong.h"

#include <algorithm>
#include <deque>
#include <map>

#include "base/ShortString.h"
#include "content/notation/TextScanner.h"

namespace sonavo {
namespace {

constexpr std::string_view karaokeMarker = "@KMIDI KARAOKE";
/// In front of a syllable, these begin a new line or verse.
constexpr std::string_view lineMarks = "/\\|\n\r";
constexpr std::string_view wordGaps = " \n\r";
/// More syllables than any lesson has notes for; it bounds the work of fitting them to each track.
constexpr std::size_t mostTextItems = 10000;

class SongCollector {
public:
    explicit SongCollector(const MidiFileRec& midi) : format_(midi.Format) { song_.Division = midi.Division; }

    void CollectTrack(ByteSpan track) {
        if (format_ != midiSingleTrack) song_.Entries.emplace_back();
        const int64_t origin = format_ == midiConsecutiveTracks ? song_.EndTime : 0;
        wordEnded_ = false;
        MidiTrackWalker walker(track);
        while (const auto message = walker.Next()) {
            now_ = origin + walker.Tick();
            song_.EndTime = std::max(song_.EndTime, now_);
            Collect(*message, EntryIndex(*message));
        }
        EndHangingNotes();
    }

    MidiSongRec Finish() { return std::move(song_); }

private:
    /// With a single track, each channel gets an entry when it is first used. Meta events count as channel 16.
    int EntryIndex(const MidiMessageRec& message) {
        const auto count = static_cast<int>(song_.Entries.size());
        if (format_ != midiSingleTrack) return count - 1;
        const auto [entry, isNew] = channelEntries_.try_emplace(message.Channel(), count);
        if (isNew) song_.Entries.emplace_back();
        return entry->second;
    }

    void Collect(const MidiMessageRec& message, int index) {
        if (message.StartsNote()) AddNote(message, index);
        if (message.EndsNote()) EndNote(message);
        if (message.Status == midiMeta) CollectMeta(message, index);
    }

    void AddNote(const MidiMessageRec& message, int index) {
        MidiTrackEntryRec& entry = song_.Entries[index];
        sounding_[{message.Channel(), message.Data1}].push_back({index, entry.Notes.size()});
        entry.Notes.push_back({.Pitch = message.Data1, .Velocity = message.Data2, .Start = now_});
        entry.Drum |= message.Channel() == midiDrumChannel;
    }

    void EndNote(const MidiMessageRec& message) {
        auto& oldestFirst = sounding_[{message.Channel(), message.Data1}];
        if (oldestFirst.empty()) return;
        song_.Entries[oldestFirst.front().Entry].Notes[oldestFirst.front().Note].End = now_;
        oldestFirst.pop_front();
    }

    /// A note that is never switched off lasts until the next one, or else to the end of its track.
    void EndHangingNotes() {
        for (const auto& [key, places] : sounding_) {
            for (const NotePlaceRec& place : places) {
                std::vector<MidiNoteRec>& notes = song_.Entries[place.Entry].Notes;
                const auto next = std::ranges::upper_bound(notes, notes[place.Note].Start, {}, &MidiNoteRec::Start);
                notes[place.Note].End = next == notes.end() ? now_ : next->Start;
            }
        }
        sounding_.clear();
    }

    void CollectMeta(const MidiMessageRec& message, int index) {
        MidiTrackEntryRec& entry = song_.Entries[index];
        const std::string_view text = AsText(message.Payload).substr(0, shortStringCapacity);
        ByteReader data(message.Payload);
        switch (message.Data1) {
            case metaText:
                karaoke_ |= text.starts_with(karaokeMarker);
                entry.HasTextEvents = true;
                if (karaoke_ && !text.starts_with('@')) AddTextItem(entry, text, true);
                break;
            case metaLyric:
                entry.HasLyricEvents = true;
                AddTextItem(entry, text, false);
                break;
            case metaCopyright:
                if (index == 0) song_.Notice = text;
                break;
            case metaTrackName: entry.Name = text; break;
            case metaEndOfTrack: entry.EndTime = now_; break;
            case metaTempo: SetTempo(data); break;
            case metaTimeSignature: SetMeter(data); break;
            case metaKeySignature: song_.Sharps = int{data.Big<int8_t>()}; break;
            default: break;
        }
    }

    void SetTempo(ByteReader data) {
        const int high = data.Byte();
        const int microseconds = high << 16 | data.Big<uint16_t>();
        if (!song_.FirstTempo && !data.Failed() && microseconds > 0) song_.FirstTempo = microseconds;
    }

    void SetMeter(ByteReader data) {
        const int numerator = data.Byte();
        const int exponent = std::clamp<int>(data.Byte(), 1, 8);
        if (data.Failed()) return;
        song_.LastMeter = {numerator, 1 << exponent};
        if (!song_.FirstMeter) song_.FirstMeter = song_.LastMeter;
    }

    /// Words are parted by a blank or a line mark before a syllable, or by a blank or a line end after one.
    void AddTextItem(MidiTrackEntryRec& entry, std::string_view text, bool karaoke) {
        if (text.empty() || entry.Texts.size() == mostTextItems) return;
        const bool marked = IsOneOf(text.front(), lineMarks);
        const bool joinsPrevious = !wordEnded_ && !marked && text.front() != ' ';
        wordEnded_ = IsOneOf(text.back(), wordGaps) || (marked && text.size() == 1);
        // A lone blank in a karaoke file holds the syllable before it.
        const bool holds = karaoke_ && text == " ";
        text.remove_prefix(std::min(text.find_first_not_of(lineMarks), text.size()));
        if (!holds && text.find_first_not_of(wordGaps) == std::string_view::npos) return;
        entry.Texts.push_back({std::string(text), now_, joinsPrevious, karaoke});
    }

    struct NotePlaceRec {
        int Entry;
        std::size_t Note;
    };

    const int format_;
    MidiSongRec song_;
    std::map<int, int> channelEntries_;
    /// By channel and pitch.
    std::map<std::pair<int, int>, std::deque<NotePlaceRec>> sounding_;
    int64_t now_ = 0;
    bool karaoke_ = false;
    bool wordEnded_ = false;
};

}  // namespace

MidiSongRec CollectMidiSong(const MidiFileRec& midi) {
    SongCollector collector(midi);
    for (const ByteSpan track : midi.Tracks) {
        collector.CollectTrack(track);
        if (midi.Format == midiSingleTrack) break;
    }
    return collector.Finish();
}

}  // namespace sonavo
