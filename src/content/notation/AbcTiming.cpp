#include "content/notation/AbcTiming.h"

#include <algorithm>

#include "base/Rounding.h"
#include "content/TextScanner.h"
#include "content/notation/AbcGroups.h"

namespace sonavo {
namespace {

/// A slur between equal pitches is a tie.
void MarkTies(std::span<NoteRec> elements) {
    for (std::size_t index = 0; index + 1 < elements.size(); ++index) {
        NoteRec& element = elements[index];
        NoteRec& next = elements[index + 1];
        if (element.Pitch != next.Pitch) continue;
        if (element.SlurMark == markFirst || element.SlurMark == markInner) element.TieMark = element.SlurMark;
        if (next.SlurMark == markLast) next.TieMark = markLast;
    }
}

void MarkTuplets(std::span<NoteRec> elements) {
    for (std::size_t first = 0; first < elements.size(); ++first) {
        if (elements[first].TupletCount == 0) continue;
        elements[first].TupletPos = markFirst;
        const std::size_t last = first + elements[first].TupletCount - 1;
        for (std::size_t index = first + 1; index <= last && index < elements.size(); ++index) {
            elements[index].TupletPos = index == last ? markLast : markInner;
        }
    }
}

/// A tuplet of any number of elements takes the time of two.
void SetBeatPositions(std::span<NoteRec> elements) {
    const NoteRec* tupletFirst = &elements[0];
    for (std::size_t index = 1; index < elements.size(); ++index) {
        const NoteRec& previous = elements[index - 1];
        NoteRec& element = elements[index];
        if (element.TupletPos == markInner || element.TupletPos == markLast) {
            element.BeatPos = previous.BeatPos + 2.0 * previous.Duration / tupletFirst->TupletCount;
        } else if (previous.TupletPos == markLast) {
            element.BeatPos = tupletFirst->BeatPos + 2 * previous.Duration;
        } else {
            element.BeatPos = previous.BeatPos + previous.Duration;
        }
        if (element.TupletPos == markFirst) tupletFirst = &element;
    }
}

int FindAnacrusis(const AbcSongRec& song) {
    const int barLength = song.Header.MeterNumerator * (wholeNoteLength / song.Header.MeterDenominator);
    int firstBar = 0;
    for (const NoteRec& element : song.Elements) {
        if (element.BarLine != barNone) return firstBar > 0 && firstBar < barLength ? barLength - firstBar : 0;
        if (element.TupletPos != markLast) firstBar += element.Duration;
    }
    return 0;
}

/// Walks a grid of quarter beats along the elements. Tuplets are counted as triplets.
class SongCounter {
public:
    explicit SongCounter(AbcSongRec& song)
        : song_(song),
          beat_(Nearest(64.0 / song.Header.MeterDenominator)),
          halfBeat_(Nearest(32.0 / song.Header.MeterDenominator)),
          step_(Nearest(16.0 / song.Header.MeterDenominator)) {}

    void CountElement(int index) {
        NoteRec& element = song_.Elements[index];
        element.CountIndex = static_cast<int>(song_.CountEvents.size());
        const CountEventRec start = StartEvent(index);
        if (start.Onset) element.CountSyllable = start.Syllable;
        Add(start);
        // The later notes of a triplet lie between the grid's positions and use none up.
        if (element.TupletPos == markNone || element.TupletPos == markFirst) grid_ += step_;
        for (const double end = PassElement(element); grid_ < end; grid_ += step_) {
            CountEventRec fill{.NoteIndex = index, .InTuplet = start.InTuplet, .SpacingMs = element.SpacingMs};
            Classify(fill, grid_);
            Add(fill);
        }
    }

private:
    void Add(const CountEventRec& event) {
        if (std::ssize(song_.CountEvents) == maxCountEvents) throw FormatError{stopAbcSongTooLong};
        song_.CountEvents.push_back(event);
    }

    CountEventRec StartEvent(int index) const {
        const NoteRec& element = song_.Elements[index];
        CountEventRec event{.NoteIndex = index,
                            .InTuplet = element.TupletPos != markNone,
                            .Onset = !element.ContinuesTie(),
                            .SpacingMs = element.SpacingMs,
                            .BarFlag = element.BarLine != barNone};
        if (event.BarFlag)
            event.BarSpacingMs = element.SpacingMs - (index > 0 ? song_.Elements[index - 1].SpacingMs : 0);
        if (element.TupletPos == markInner) {
            Name(event, countTupletMiddle, 't');
            event.Position = grid_ - 8.0 / 3;
        } else if (element.TupletPos == markLast) {
            Name(event, countTupletEnd, 'l');
            event.Position = grid_ - 4.0 / 3;
        } else {
            Classify(event, Nearest(element.BeatPos));
        }
        return event;
    }

    static void Name(CountEventRec& event, CountKindEnum kind, char syllable) {
        event.Kind = kind;
        event.Syllable = syllable;
    }

    /// Names the grid's present position; a beat takes its number from `songPosition`.
    void Classify(CountEventRec& event, int songPosition) const {
        event.Position = grid_;
        const int sinceBarLine = song_.Anacrusis + grid_;
        if (sinceBarLine % beat_ == 0) {
            event.BeatNumber = (song_.Anacrusis + songPosition) / beat_ % song_.Header.MeterNumerator;
            Name(event, countBeat, static_cast<char>('1' + event.BeatNumber));
        } else if (sinceBarLine % halfBeat_ == 0) {
            Name(event, countAnd, '+');
        } else if ((sinceBarLine / step_ + 1) / 2 % 2 == 0) {
            Name(event, countA, 'a');
        } else {
            Name(event, countE, 'e');
        }
    }

    /// Returns where the next element starts.
    double PassElement(const NoteRec& element) {
        if (element.TupletPos == markFirst) tupletStart_ = written_;
        written_ = element.TupletPos == markLast ? tupletStart_ + 2 * element.Duration : written_ + element.Duration;
        if (element.TupletPos == markFirst) return written_ - element.Duration / 3.0;
        if (element.TupletPos == markInner) return written_ - 2 * element.Duration / 3.0;
        return written_;
    }

    AbcSongRec& song_;
    const int beat_;
    const int halfBeat_;
    const int step_;
    int grid_ = 0;
    int written_ = 0;
    int tupletStart_ = 0;
};

}  // namespace

void FinishElements(std::span<NoteRec> elements) {
    MarkTies(elements);
    MarkShortBeams(elements);
    MarkTuplets(elements);
    SetBeatPositions(elements);
}

void CountSong(AbcSongRec& song) {
    // A quarter of a shorter beat would round to no length at all.
    constexpr int largestDenominator = 31;
    const AbcHeaderRec& header = song.Header;
    if (header.MeterNumerator < 1 || header.MeterDenominator < 1 || header.MeterDenominator > largestDenominator) {
        throw FormatError{stopAbcBadMeter};
    }
    song.Anacrusis = FindAnacrusis(song);
    SongCounter counter(song);
    for (int index = 0; index <= song.ElementCount(); ++index) counter.CountElement(index);
}

}  // namespace sonavo
