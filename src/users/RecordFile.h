/// What the users file and the score file share: fixed little-endian records, and a numbered stop for each failure.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Files.h"
#include "frame/Globals.h"

namespace sonavo {

struct RecordFileRec {
    std::string_view Name;
    std::size_t RecordSize;
    std::size_t RecordCount;
    /// The first of nine: three each for creating, loading and saving.
    int FirstStop;

    std::size_t Size() const { return RecordSize * RecordCount; }
};

/// What lies at the file's name; a link is `other`, whatever it leads to.
EntryKindEnum RecordFileKind(const RecordFileRec& file);
/// The file's bytes, from a regular file alone and never through a link. Empty when there is none that can be read, or
/// it is many times the size of its records, which is no file of the program's.
std::optional<Bytes> ReadRecordFile(const RecordFileRec& file);
/// Whether the content is exactly the file's whole records, and not only zeros, which no use of the program writes.
bool HoldsWholeRecords(const RecordFileRec& file, ByteSpan content);

/// Where what lies at the file's name would be kept; empty when nothing does.
std::optional<Path> PlaceToKeep(const RecordFileRec& file);
/// Where CreateRecordFile would keep what lies in the way of `content`; empty when it would keep nothing.
std::optional<Path> PlaceToKeep(const RecordFileRec& file, ByteSpan content);
/// Whatever is in the way, a link or a folder too, is kept under another name, which comes back. A file that holds just
/// what is written is not kept: it is what a create that was cut short left.
std::optional<Path> CreateRecordFile(const RecordFileRec& file, ByteSpan content);
/// Keeps what lies at the file's name under another name, which comes back, before a repaired file is saved in its
/// place. Of a file that could be read, `content`, a copy is kept, so that an interruption before the save leaves the
/// file where it was; and a copy that the last one kept already holds is not made again. Anything else is moved.
Path KeepRecordFile(const RecordFileRec& file, const std::optional<Bytes>& content);
/// At least `Size()` bytes.
Bytes LoadRecordFile(const RecordFileRec& file);
void SaveRecordFile(const RecordFileRec& file, ByteSpan content);

/// A record's layout is written down once, as calls on `fields`, and serves FieldReader and FieldWriter alike.
class FieldReader {
public:
    explicit FieldReader(ByteSpan bytes) : reader_(bytes) {}

    template <typename Stored, typename Value>
    void Number(Value& value) {
        value = static_cast<Value>(reader_.Little<Stored>());
    }
    void Tessitura(TessituraEnum& tessitura) {
        Number<uint16_t>(tessitura);
        outOfRange_ |= tessitura > TessituraEnum::high;
        tessitura = std::min(tessitura, TessituraEnum::high);
    }
    void Text(std::string& text, std::size_t capacity) {
        outOfRange_ |= reader_.Peek() > capacity;
        text = reader_.ShortString(capacity);
    }
    void Raw(std::span<uint8_t> bytes) { std::ranges::copy(reader_.Take(bytes.size()), bytes.begin()); }
    void Padding(std::size_t count) { reader_.Skip(count); }

    /// Whether a field held more than it can, which no use of the program writes: a voice range above high, or a text
    /// longer than its field. Either was brought into range.
    bool OutOfRange() const { return outOfRange_; }

private:
    ByteReader reader_;
    bool outOfRange_ = false;
};

class FieldWriter {
public:
    Bytes Finish() { return writer_.Finish(); }

    /// A count that has outgrown its field stays at the field's limit.
    template <typename Stored, typename Value>
    void Number(Value value) {
        using Limits = std::numeric_limits<Stored>;
        if constexpr (std::is_same_v<Value, int>) value = std::clamp<int>(value, Limits::min(), Limits::max());
        writer_.Little<Stored>(static_cast<Stored>(value));
    }
    void Tessitura(TessituraEnum tessitura) { Number<uint16_t>(tessitura); }
    void Text(std::string_view text, std::size_t capacity) { writer_.ShortString(text, capacity); }
    void Raw(ByteSpan bytes) { writer_.Append(bytes); }
    void Padding(std::size_t count) { writer_.Zeros(count); }

private:
    ByteWriter writer_;
};

}  // namespace sonavo
