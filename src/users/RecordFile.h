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

/// Whether the file holds exactly its whole records, and not only zeros, which no use of the program writes.
bool RecordFileIsSound(const RecordFileRec& file);
/// A file that is in the way is kept under another name, which comes back. One that holds just what is written is not
/// kept: it is what a create that was cut short left.
std::optional<Path> CreateRecordFile(const RecordFileRec& file, ByteSpan content);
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
        tessitura = std::min(tessitura, TessituraEnum::high);
    }
    void Text(std::string& text, std::size_t capacity) { text = reader_.ShortString(capacity); }
    void Raw(std::span<uint8_t> bytes) { std::ranges::copy(reader_.Take(bytes.size()), bytes.begin()); }
    void Padding(std::size_t count) { reader_.Skip(count); }

private:
    ByteReader reader_;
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
