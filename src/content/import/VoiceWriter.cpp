#include "content/import/VoiceWriter.h"

#include <algorithm>
#include <bit>
#include <map>

#include "base/Rounding.h"
#include "content/import/Spelling.h"
#include "engine/Song.h"

namespace sonavo {
namespace {

constexpr int partsPerUnit = 2;
constexpr int barsPerLine = 4;
constexpr int loudAbove = 96;
constexpr int softBelow = 32;
/// Bounds the work on a file that is all notes.
constexpr std::size_t mostHeldNotes = 128;

/// The longest plain or, from a quarter on, dotted length within so many parts, and at most a whole note.
int WritableLength(int parts) {
    parts = std::min(parts, 4 * partsPerQuarter);
    const auto plain = static_cast<int>(std::bit_floor(static_cast<unsigned>(parts)));
    const int dotted = plain + plain / 2;
    return plain >= partsPerQuarter && dotted <= parts ? dotted : plain;
}

std::string AbcLength(int parts) {
    if (parts < partsPerUnit) return "/";
    return parts == partsPerUnit ? "" : std::to_string(parts / partsPerUnit);
}

std::string AbcDynamic(int velocity) {
    if (velocity > loudAbove) return {loudDynamic};
    if (velocity < softBelow) return {softDynamic};
    return {};
}

/// The note sounds, and no rest worth writing follows it.
bool FillsItsTime(const GridNoteRec& note) { return note.Sounding >= 1 && note.Len <= note.Sounding + 1; }
bool IsSingle(const GridNoteRec& note) { return FillsItsTime(note) && note.Sounding <= note.Len; }

int Sixths(int64_t share, int64_t whole) { return whole == 0 ? 0 : Trunc(0.5 + 6.0 * share / whole); }

class VoiceWriter {
public:
    VoiceWriter(std::vector<GridNoteRec> notes, int barParts, int upBeat, int sharps)
        : notes_(std::move(notes)),
          barParts_(barParts),
          sharps_(sharps),
          barRemaining_(upBeat > 0 ? upBeat : barParts),
          barCount_(upBeat > 0 ? -1 : 0) {}

    std::vector<VoicePieceRec> Write() {
        if (!notes_.empty()) WritePieces(notes_.front().QStart, &notes_.front());
        for (std::size_t index = 0; index < notes_.size(); ++index) {
            if (groupRemaining_ == 0 && chord_.empty()) DetectNoteGroup(std::span(notes_).subspan(index));
            const GridNoteRec& note = notes_[index];
            if (note.Sounding > 0) chord_.emplace_hint(chord_.lower_bound(note.Played.Pitch), note.Played.Pitch, note);
            if (chord_.size() > mostHeldNotes) chord_.erase(std::prev(chord_.end()));
            WritePieces(note.Len, index + 1 < notes_.size() ? &notes_[index + 1] : nullptr);
        }
        return std::move(pieces_);
    }

private:
    /// Two notes that divide their time 1 : 2 or 2 : 1 become a dotted pair, and three even ones a triplet.
    void DetectNoteGroup(std::span<GridNoteRec> ahead) {
        if (ahead.size() < 2 || !IsSingle(ahead[0]) || !FillsItsTime(ahead[1])) return;
        const int64_t pairTicks = ahead[0].Gap + ahead[1].Gap;
        const int firstShare = Sixths(ahead[0].Gap, pairTicks);
        if ((firstShare == 2 || firstShare == 4) && BeginGroup(ahead.first(2))) {
            pairSymbol_ = firstShare == 2 ? "<" : ">";
            return;
        }
        if (ahead.size() < 3 || !IsSingle(ahead[2])) return;
        const int64_t tripletTicks = pairTicks + ahead[2].Gap;
        if (Sixths(ahead[0].Gap, tripletTicks) == 2 && Sixths(pairTicks, tripletTicks) == 4 &&
            BeginGroup(ahead.first(3))) {
            pairSymbol_ = "";
            // Three notes are written in the time of two.
            barRemaining_ += ahead[0].Len;
        }
    }

    /// Each note of a group is written with half the group's length, which must be a plain one.
    bool BeginGroup(std::span<GridNoteRec> group) {
        int parts = 0;
        for (const GridNoteRec& note : group) parts += note.Len;
        const int half = parts / 2;
        if (parts > barRemaining_ || parts % 2 != 0 || half % 3 == 0 || WritableLength(half) != half) return false;
        for (GridNoteRec& note : group) note.Len = note.Sounding = half;
        groupRemaining_ = static_cast<int>(group.size());
        return true;
    }

    /// `next` is the note taken after these parts, if any.
    void WritePieces(int parts, const GridNoteRec* next) {
        while (parts > 0) {
            int length = std::min(parts, barRemaining_);
            for (const auto& [pitch, note] : chord_) length = std::min(length, note.Sounding);
            length = WritableLength(length);
            VoicePieceRec piece = chord_.empty()
                                      ? WriteRest(length)
                                      : WriteNote(chord_.begin()->second, length,
                                                  length < parts || StaysOnTop(chord_.begin()->second, next));
            MarkGroup(piece);
            Advance(length);
            EndPiece(piece);
            pieces_.push_back(std::move(piece));
            parts -= length;
        }
    }

    static VoicePieceRec WriteRest(int length) { return {.Text = " z" + AbcLength(length) + " ", .Rest = true}; }

    /// The highest note is written on while no new note as high or higher comes in.
    static bool StaysOnTop(const GridNoteRec& top, const GridNoteRec* next) {
        return next && (next->Sounding == 0 || next->Played.Pitch < top.Played.Pitch);
    }

    /// A tie joins the piece to the next one only when that piece is the same note: a note that a higher one covers,
    /// or that the song ends in, is not tied to what follows.
    VoicePieceRec WriteNote(const GridNoteRec& note, int length, bool writtenOn) {
        VoicePieceRec piece;
        piece.Text = AbcDynamic(note.Played.Velocity) + AbcPitch(note.Played.Pitch, sharps_) + AbcLength(length);
        if (note.Sounding > length && writtenOn) piece.Text += '-';
        if (note.QStart > latestOnset_) {
            piece.Onset = note.Played;
            latestOnset_ = note.QStart;
        }
        return piece;
    }

    void MarkGroup(VoicePieceRec& piece) {
        if (groupRemaining_ == 0) return;
        if (groupRemaining_ == 3) piece.Text.insert(0, " (3");
        if (groupRemaining_ == 2) piece.Text += pairSymbol_;
        piece.Bound = --groupRemaining_ > 0;
    }

    void Advance(int length) {
        for (auto& [pitch, note] : chord_) note.Sounding -= length;
        std::erase_if(chord_, [](const auto& entry) { return entry.second.Sounding == 0; });
        barRemaining_ -= length;
    }

    void EndPiece(VoicePieceRec& piece) {
        if (barRemaining_ == 0) {
            piece.Text += "| ";
            barRemaining_ = barParts_;
            ++barCount_;
            piece.EndsLine = barCount_ > 0 && barCount_ % barsPerLine == 0;
        } else if (!piece.Bound && AtBeamBreak()) {
            piece.Text += ' ';
        }
    }

    /// Beams span three eighths where the bar divides so, else two where it divides so.
    bool AtBeamBreak() const {
        const int unitsPerBar = barParts_ / partsPerUnit;
        const int unitsPerBeam = unitsPerBar % 3 == 0 ? 3 : 2;
        return unitsPerBar % unitsPerBeam == 0 && barRemaining_ % (unitsPerBeam * partsPerUnit) == 0;
    }

    std::vector<GridNoteRec> notes_;
    const int barParts_;
    const int sharps_;
    /// The notes that still sound: the highest first, and of equal ones the newest.
    std::multimap<int, GridNoteRec, std::greater<>> chord_;
    std::vector<VoicePieceRec> pieces_;
    int barRemaining_;
    int barCount_;
    int groupRemaining_ = 0;
    std::string_view pairSymbol_;
    int latestOnset_ = -1;
};

}  // namespace

std::vector<VoicePieceRec> WriteAbcMelodyTrack(std::vector<GridNoteRec> notes, int barParts, int upBeat, int sharps) {
    return VoiceWriter(std::move(notes), barParts, upBeat, sharps).Write();
}

}  // namespace sonavo
