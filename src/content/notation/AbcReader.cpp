#include "content/notation/AbcReader.h"

#include <tuple>
#include <utility>

#include "base/ShortString.h"
#include "content/notation/AbcFields.h"
#include "content/notation/AbcGroups.h"
#include "content/notation/AbcTiming.h"
#include "content/notation/AbcTokens.h"
#include "engine/Pitch.h"

namespace sonavo {
namespace {

constexpr int staffPosC4 = 180;
constexpr int trebleRestPos = 220;
constexpr int bassRestPos = 100;
constexpr int longestBeamed = 12;

/// Keeps every sum of lengths, and every time made from one, far from overflowing.
constexpr int longestSong = maxCountEvents * quarterNoteLength;
constexpr int widestBarSpacingMs = 100 * maxNotes * BarSpacing(barSingle);

NoteRec BlankElement() {
    NoteRec element;
    element.Duration = quarterNoteLength;
    element.CountSyllable = 'Z';
    element.Pitch = 24;
    element.StaffPos = element.RawStaffPos = element.LedgerPos = 24;
    return element;
}

int Dotted(int length) { return length + length / 2; }

class AbcParser {
public:
    AbcParser(TessituraEnum tessitura, const AbcHeaderRec& presets) : tessitura_(tessitura) {
        fields_.Header = presets;
        fields_.Header.MeterDenominator = 4;
    }

    AbcSongRec Parse(std::string_view text) {
        while (!text.empty()) {
            const std::string line = TakeLogicalLine(text);
            if (line.size() > maxLineLength) throw FormatError{stopAbcLineTooLong};
            const int lineStart = count_;
            ParseAbcLine(ClassifyAbcLine(line));
            previousLineStart_ = lineStart;
        }
        if (count_ == 0) throw FormatError{stopAbcNoElements};
        CloseBeamGroup(ElementsRead());
        MakeEndEntry();
        elements_.resize(count_ + 1);
        FinishElements(elements_);
        return {.Header = fields_.Header, .Elements = std::move(elements_)};
    }

private:
    /// The element that the next note will fill; the symbols before a note write to it.
    NoteRec& Current() { return elements_[count_]; }
    std::span<NoteRec> ElementsRead() { return std::span(elements_).first(count_); }

    /// The end entry stands where the song ends. Of what was written after the last note it keeps only the bar
    /// line, so that the song closes with it.
    void MakeEndEntry() {
        const BarLineEnum finalBarLine = Current().BarLine;
        Current() = BlankElement();
        Current().BarLine = finalBarLine;
        Current().SpacingMs = elements_[count_ - 1].SpacingMs;
    }

    void ParseAbcLine(const AbcLineRec& line) {
        if (line.Spaced) CloseBeamGroup(ElementsRead());
        if (line.Kind == AbcLineEnum::body) {
            brokenRhythm_ = ' ';
            TextScanner body(line.Text);
            while (const auto token = NextAbcToken(body)) ParseAbcElement(*token);
        } else if (line.Field == 'w') {
            if (line.Text.find_first_of(" \t") != std::string_view::npos) CloseBeamGroup(ElementsRead());
            PlaceLyrics(SplitSyllables(line.Text));
        } else if (line.Kind == AbcLineEnum::field) {
            ReadAbcField(line.Field, line.Text, fields_);
        }
    }

    void ParseAbcElement(const AbcTokenRec& token) {
        switch (token.Kind) {
            case AbcTokenEnum::space: return CloseBeamGroup(ElementsRead());
            case AbcTokenEnum::note: return AddNote(token.Note);
            case AbcTokenEnum::chordName: return SetChord(token.Text);
            case AbcTokenEnum::tuplet: Current().TupletCount = token.TupletCount; return;
            case AbcTokenEnum::slurStart: return OpenSlur(Current());
            case AbcTokenEnum::slurEnd: return CloseSlur(ElementsRead());
            case AbcTokenEnum::bar: return AddBarLine(token);
        }
    }

    /// Syllables beyond the notes of the line above go to the elements still to come.
    void PlaceLyrics(const std::vector<std::string>& syllables) {
        int index = previousLineStart_;
        for (const std::string& syllable : syllables) {
            while (index < count_ && elements_[index].IsRest()) elements_[index++].Lyric.clear();
            if (index >= maxNotes) return;
            elements_[index++].Lyric = syllable;
        }
    }

    void SetChord(std::string_view name) {
        const SoundEnum sound = ChordNameToSound(name);
        Current().ChordText = CutShortString(name);
        // The rarer kinds of chord are shown but not played.
        Current().ChordSound = sound < chordCdim ? sound : noSound;
    }

    void AddBarLine(const AbcTokenRec& token) {
        Current().BarLine = token.Bar;
        // Three symbols take the room of two bar lines.
        barSpacingTotal_ += BarSpacing(token.Bar) * (token.Text.size() == 3 ? 2 : 1);
        if (barSpacingTotal_ > widestBarSpacingMs) throw FormatError{stopAbcSongTooLong};
    }

    void AddNote(const WrittenNoteRec& written) {
        if (count_ == maxNotes) throw FormatError{stopAbcSongTooLong};
        // A decoration or accidental without a letter repeats the letter before it.
        if (written.Letter != ' ') std::tie(letter_, octave_) = std::pair(written.Letter, written.Octave);
        NoteRec& note = Current();
        note.Letter = letter_;
        note.Dynamic = written.Decoration;
        note.Accidental = written.Accidental;
        note.SpacingMs = barSpacingTotal_;
        PlaceOnStaff(note);
        note.Duration = TakeDuration(written);
        if (note.Duration > longestBeamed) CloseBeamGroup(ElementsRead());
        ++count_;
        if (note.Duration <= longestBeamed) JoinBeamGroup(ElementsRead());
        if (std::exchange(tiePending_, written.Tied)) CloseSlur(ElementsRead());
        if (written.Tied) OpenTie(note);
    }

    void PlaceOnStaff(NoteRec& note) {
        const int previousPos = count_ > 0 ? elements_[count_ - 1].StaffPos : trebleRestPos;
        note.StaffPos = note.IsRest() ? previousPos : WrittenStaffPos(letter_, octave_);
        note.StaffPos -= OctavesBelowWritten(tessitura_) * staffOctave;
        if (note.IsRest() && tessitura_ != TessituraEnum::none) {
            note.StaffPos = note.StaffPos < staffPosC4 ? bassRestPos : trebleRestPos;
        }
        PlaceHead(note, WrittenAlteration(note, fields_.Signature));
    }

    int TakeDuration(const WrittenNoteRec& written) {
        if (fields_.UnitDenominator == 0) throw FormatError{stopAbcBadUnitLength};
        int length = written.Multiplier * (wholeNoteLength / fields_.UnitDenominator) / written.Divisor;
        if (written.BrokenRhythm == '>') length = Dotted(length);
        if (written.BrokenRhythm == '<') length /= 2;
        if (brokenRhythm_ == '>') length /= 2;
        if (brokenRhythm_ == '<') length = Dotted(length);
        brokenRhythm_ = written.BrokenRhythm;
        totalLength_ += length;
        if (totalLength_ > longestSong) throw FormatError{stopAbcSongTooLong};
        return length;
    }

    const TessituraEnum tessitura_;
    AbcFieldsRec fields_;
    std::vector<NoteRec> elements_ = std::vector<NoteRec>(maxNotes + 1, BlankElement());
    int count_ = 0;
    int previousLineStart_ = 0;
    int barSpacingTotal_ = 0;
    int totalLength_ = 0;
    char letter_ = restLetter;
    int octave_ = 0;
    char brokenRhythm_ = ' ';
    bool tiePending_ = false;
};

/// A chord line names a chord where the harmony changes, as printed music does; every element after it until the
/// next name strikes the same chord again.
void StrikeUnnamedChordsAgain(AbcSongRec& chords) {
    SoundEnum inForce = noSound;
    for (NoteRec& chord : std::span(chords.Elements).first(chords.ElementCount())) {
        if (chord.ChordText.empty()) chord.ChordSound = inForce;
        inForce = chord.ChordSound;
    }
}

}  // namespace

int OctavesBelowWritten(TessituraEnum tessitura) {
    if (tessitura == TessituraEnum::low) return 2;
    return tessitura == TessituraEnum::medium ? 1 : 0;
}

AbcSongRec ReadAbcMelody(std::string_view text, TessituraEnum tessitura, const AbcHeaderRec& presets) {
    AbcSongRec song = AbcParser(tessitura, presets).Parse(text);
    CountSong(song);
    return song;
}

AbcSongRec ReadAbcChords(std::string_view text) {
    AbcSongRec chords = AbcParser(TessituraEnum::none, {}).Parse(text);
    StrikeUnnamedChordsAgain(chords);
    return chords;
}

}  // namespace sonavo
