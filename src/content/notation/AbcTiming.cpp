#include "content/notation/AbcTiming.h"

#include <algorithm>
#include <utility>

#include "base/Rounding.h"
#include "content/notation/AbcGroups.h"
#include "content/notation/TextScanner.h"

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
class ElementCounter {
public:
    ElementCounter(std::span<NoteRec> elements, const CountingMeterRec& meter)
        : elements_(elements),
          meter_(meter),
          beat_(Nearest(64.0 / meter.MeterDenominator)),
          halfBeat_(Nearest(32.0 / meter.MeterDenominator)),
          step_(Nearest(16.0 / meter.MeterDenominator)) {}

    std::vector<CountEventRec> CountAll() && {
        for (int index = 0; index < std::ssize(elements_); ++index) CountElement(index);
        return std::move(events_);
    }

private:
    void CountElement(int index) {
        NoteRec& element = elements_[index];
        element.CountIndex = static_cast<int>(events_.size());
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

    void Add(const CountEventRec& event) {
        if (std::ssize(events_) == maxCountEvents) throw FormatError{stopAbcSongTooLong};
        events_.push_back(event);
    }

    CountEventRec StartEvent(int index) const {
        const NoteRec& element = elements_[index];
        CountEventRec event{.NoteIndex = index,
                            .InTuplet = element.TupletPos != markNone,
                            .Onset = !element.ContinuesTie(),
                            .SpacingMs = element.SpacingMs,
                            .BarFlag = element.BarLine != barNone};
        if (event.BarFlag) event.BarSpacingMs = element.SpacingMs - (index > 0 ? elements_[index - 1].SpacingMs : 0);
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
        const int sinceBarLine = meter_.Anacrusis + grid_;
        if (sinceBarLine % beat_ == 0) {
            event.BeatNumber = (meter_.Anacrusis + songPosition) / beat_ % meter_.MeterNumerator;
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

    const std::span<NoteRec> elements_;
    const CountingMeterRec meter_;
    const int beat_;
    const int halfBeat_;
    const int step_;
    std::vector<CountEventRec> events_;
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

std::vector<CountEventRec> CountElements(std::span<NoteRec> elements, const CountingMeterRec& meter) {
    return ElementCounter(elements, meter).CountAll();
}

void CountSong(AbcSongRec& song) {
    // A quarter of a shorter beat would round to no length at all.
    constexpr int largestDenominator = 31;
    const AbcHeaderRec& header = song.Header;
    if (header.MeterNumerator < 1 || header.MeterDenominator < 1 || header.MeterDenominator > largestDenominator) {
        throw FormatError{stopAbcBadMeter};
    }
    song.Anacrusis = FindAnacrusis(song);
    song.CountEvents = CountElements(song.Elements, {.MeterNumerator = header.MeterNumerator,
                                                     .MeterDenominator = header.MeterDenominator,
                                                     .Anacrusis = song.Anacrusis});
}

}  // namespace sonavo
