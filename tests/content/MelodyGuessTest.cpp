// Songs in the shapes of real ones, written here, with the guess asked to find their tune.
#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "ContentTest.h"
#include "content/import/ImportProblem.h"
#include "content/import/MelodyChoice.h"
#include "content/import/MidiToAbc.h"

namespace sonavo {
namespace {

constexpr int quarter = testQuarter, eighth = quarter / 2, sixteenth = quarter / 4, bar = 4 * quarter;
constexpr std::array<int, 7> majorScale = {0, 2, 4, 5, 7, 9, 11};
constexpr uint8_t kick = 36, snare = 38, hiHat = 42;

/// A note as written: time and pitch; the guess is right when it takes a line of exactly these.
struct PlacedNoteRec {
    int Start = 0;
    int Length = 0;
    int Pitch = 0;
    auto operator<=>(const PlacedNoteRec&) const = default;
};

/// One line of a song before it is put into a file.
struct LineRec {
    std::string Role;
    std::string Instrument;
    std::vector<PlacedNoteRec> Notes;
    bool Drums = false;
};

/// Deterministic on every standard library: the distributions are not.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    int Below(int count) { return static_cast<int>(engine_() % static_cast<uint32_t>(count)); }
    bool Chance(int percent) { return Below(100) < percent; }
    const auto& Pick(const auto& items) { return items[Below(static_cast<int>(std::size(items)))]; }

private:
    std::mt19937 engine_;
};

/// A degree of the key's scale, counted from its tonic in the octave of middle C.
int Pitch(int key, int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return 60 + key + 12 * octave + majorScale[degree - 7 * octave];
}

/// The degrees of the triad on a root degree.
std::array<int, 3> Triad(int root) { return {root, root + 2, root + 4}; }

/// Rhythms of a bar of a sung line in eighths; 0 is a rest of an eighth, -1 ends the bar.
constexpr std::array<std::array<int, 8>, 10> barRhythms = {{
    {2, 2, 2, 2, -1, -1, -1, -1},
    {1, 1, 1, 1, 2, 2, -1, -1},
    {3, 1, 2, 2, -1, -1, -1, -1},
    {2, 1, 1, 4, -1, -1, -1, -1},
    {1, 1, 2, 1, 1, 2, -1, -1},
    {0, 1, 1, 1, 1, 1, 1, 2},
    {1, 2, 1, 2, 2, -1, -1, -1},
    {2, 2, 4, -1, -1, -1, -1, -1},
    {1, 1, 1, 1, 1, 1, 2, -1},
    {3, 3, 2, -1, -1, -1, -1, -1},
}};
/// The end of a phrase: a long note, then breath.
constexpr std::array<std::array<int, 8>, 3> phraseEnds = {{
    {2, 4, 0, 0, -1, -1, -1, -1},
    {6, 0, 0, -1, -1, -1, -1, -1},
    {1, 1, 4, 0, 0, -1, -1, -1},
}};

/// The same in three four time.
constexpr std::array<std::array<int, 8>, 6> waltzRhythms = {{
    {2, 2, 2, -1, -1, -1, -1, -1},
    {4, 2, -1, -1, -1, -1, -1, -1},
    {3, 1, 2, -1, -1, -1, -1, -1},
    {2, 1, 1, 2, -1, -1, -1, -1},
    {1, 1, 2, 2, -1, -1, -1, -1},
    {0, 2, 2, 1, 1, -1, -1, -1},
}};
constexpr std::array<std::array<int, 8>, 2> waltzEnds = {{
    {4, 0, 0, -1, -1, -1, -1, -1},
    {2, 2, 0, 0, -1, -1, -1, -1},
}};

struct MeterRec {
    int Bar = bar;
    std::span<const std::array<int, 8>> Rhythms = barRhythms;
    std::span<const std::array<int, 8>> Ends = phraseEnds;
};
constexpr MeterRec waltz = {3 * quarter, waltzRhythms, waltzEnds};

/// A phrase of four bars: steps mostly, a leap now and then, a note repeated, and a rest to breathe at its end.
std::vector<PlacedNoteRec> SungPhrase(Dice& dice, const MeterRec& meter, int key, int lowest, int& degree,
                                      bool legato) {
    std::vector<PlacedNoteRec> notes;
    for (int inPhrase = 0; inPhrase < 4; ++inPhrase) {
        const auto& rhythm = inPhrase == 3 ? dice.Pick(meter.Ends) : dice.Pick(meter.Rhythms);
        int tick = inPhrase * meter.Bar;
        for (const int eighths : rhythm) {
            if (eighths < 0) break;
            if (eighths == 0) {
                tick += eighth;
                continue;
            }
            const int move = dice.Below(20);
            const int step = move < 11 ? 1 : move < 14 ? 0 : move < 18 ? 2 + dice.Below(2) : 4;
            degree += dice.Chance(50) ? step : -step;
            degree = std::clamp(degree, lowest, lowest + 10);
            const int length = eighths * eighth;
            // Legato notes run a little into the next; others leave a breath.
            notes.push_back({tick, legato ? length + sixteenth / 2 : length * 9 / 10, Pitch(key, degree)});
            tick += length;
        }
    }
    return notes;
}

/// Phrases A B C A: a tune comes back, but seldom bar after bar.
LineRec Melody(Dice& dice, int key, int bars, int lowest, const MeterRec& meter = {}) {
    LineRec line{.Role = "melody", .Instrument = "Flute"};
    const bool legato = dice.Chance(50);
    std::vector<PlacedNoteRec> firstPhrase;
    int degree = lowest + 4;
    for (int phrase = 0; phrase < bars / 4; ++phrase) {
        const int start = phrase * 4 * meter.Bar;
        std::vector<PlacedNoteRec> notes = SungPhrase(dice, meter, key, lowest, degree, legato);
        if (phrase == 0) firstPhrase = notes;
        if (phrase % 4 == 3) notes = firstPhrase;
        for (PlacedNoteRec note : notes) {
            note.Start += start;
            line.Notes.push_back(note);
        }
    }
    return line;
}

/// The kinds of counter-melody: long notes, an answer in the tune's breaths, a third from it in part, a slower line
/// of its own.
enum class CounterEnum { descant, answer, harmony, obbligato };
constexpr std::array counterNames = {"descant", "answer", "harmony", "obbligato"};

LineRec CounterMelody(Dice& dice, int key, std::span<const int> chords, const LineRec& melody, CounterEnum kind,
                      bool above) {
    LineRec line{.Role = "counter-melody", .Instrument = "Strings"};
    const int octave = above ? 7 : -7;
    const int bars = static_cast<int>(chords.size());
    switch (kind) {
        case CounterEnum::descant:
            for (int index = 0; index < bars; ++index) {
                const auto triad = Triad(chords[index]);
                const int length = dice.Chance(50) ? bar : 2 * quarter;
                for (int tick = 0; tick < bar; tick += length) {
                    line.Notes.push_back({index * bar + tick, length, Pitch(key, triad[1 + dice.Below(2)] + octave)});
                }
            }
            break;
        case CounterEnum::answer:
            // Where the tune takes its breath, at the end of each phrase.
            for (int index = 3; index < bars; index += 4) {
                int degree = chords[index] + 4 + octave;
                for (int tick = 2 * quarter; tick < bar; tick += eighth) {
                    line.Notes.push_back({index * bar + tick, eighth, Pitch(key, degree)});
                    degree += dice.Chance(70) ? -1 : 2;
                }
            }
            break;
        case CounterEnum::harmony:
            // Joins the tune a third below in every other phrase.
            for (const PlacedNoteRec& note : melody.Notes) {
                if ((note.Start / (4 * bar)) % 2 == 0) continue;
                line.Notes.push_back({note.Start, note.Length, note.Pitch - (above ? -4 : 3)});
            }
            break;
        case CounterEnum::obbligato: {
            int degree = chords[0] + 2 + octave;
            for (int index = 0; index < bars; ++index) {
                for (int tick = 0; tick < bar;) {
                    const int length = dice.Chance(60) ? quarter : 2 * quarter;
                    if (index % 4 != 3 || tick < 2 * quarter) {
                        line.Notes.push_back({index * bar + tick, length * 9 / 10, Pitch(key, degree)});
                    }
                    degree += dice.Chance(50) ? 1 : -1;
                    degree = std::clamp(degree, octave - 1, octave + 6);
                    tick += length;
                }
            }
            break;
        }
    }
    return line;
}

enum class AccompanimentEnum { blockChords, brokenChords, bass, pad, riff, woodblock, drums };
constexpr std::array accompanimentNames = {"block chords", "broken chords", "bass", "pad",
                                           "riff",         "woodblock",     "drums"};

LineRec Accompaniment(Dice& dice, int key, std::span<const int> chords, AccompanimentEnum kind) {
    LineRec line;
    const auto add = [&line](int start, int length, int pitch) { line.Notes.push_back({start, length, pitch}); };
    const int pattern = dice.Below(3);
    std::array<int, 8> riff{};
    for (int& degree : riff) degree = dice.Below(6);
    for (int index = 0; index < std::ssize(chords); ++index) {
        const int start = index * bar;
        const auto triad = Triad(chords[index] - 7);
        switch (kind) {
            case AccompanimentEnum::blockChords:
                line.Instrument = "Piano";
                for (int beat = pattern == 0 ? 2 : 1; beat <= 4; beat += pattern == 0 ? 2 : 1) {
                    for (const int degree : triad) {
                        add(start + (beat - 1) * quarter, quarter * 9 / 10, Pitch(key, degree + 7 * (pattern == 2)));
                    }
                }
                break;
            case AccompanimentEnum::brokenChords: {
                line.Instrument = "Piano";
                const int step = pattern == 0 ? sixteenth : eighth;
                const std::array<int, 4> order = {triad[0], triad[1], triad[2], triad[1]};
                for (int tick = 0, note = 0; tick < bar; tick += step, ++note) {
                    add(start + tick, step, Pitch(key, order[note % 4] + 7 * (note % 8 >= 4)));
                }
                break;
            }
            case AccompanimentEnum::bass:
                line.Instrument = "Bass";
                for (int beat = 0; beat < 4; beat += 1 + (pattern == 0)) {
                    add(start + beat * quarter, quarter, Pitch(key, triad[beat % 2 == 0 ? 0 : 2] - 7));
                }
                break;
            case AccompanimentEnum::pad:
                line.Instrument = "Pad";
                for (const int degree : triad) add(start, bar, Pitch(key, degree + 7 + 7 * (pattern == 0)));
                break;
            case AccompanimentEnum::riff:
                // The same figure every bar, on the chord's root or on the key's.
                line.Instrument = "Synth";
                for (int note = 0; note < 8; ++note) {
                    const int root = pattern == 0 ? 0 : chords[index];
                    add(start + note * eighth, eighth, Pitch(key, root + riff[note]));
                }
                break;
            case AccompanimentEnum::woodblock:
                line.Instrument = "Woodblock";
                for (int tick = 0; tick < bar; tick += pattern == 0 ? quarter : eighth)
                    add(start + tick, sixteenth, 76);
                break;
            case AccompanimentEnum::drums:
                line.Instrument = "Drums";
                line.Drums = true;
                for (int tick = 0; tick < bar; tick += eighth) {
                    add(start + tick, sixteenth, hiHat);
                    if (tick % (2 * quarter) == 0) add(start + tick, sixteenth, tick % bar == 0 ? kick : snare);
                }
                break;
        }
    }
    line.Role = line.Instrument;
    return line;
}

enum class NamesEnum { none, neutral, instruments, voice };
constexpr std::array namesNames = {"no names", "neutral names", "instruments' names", "a voice's name"};
enum class WordsEnum { none, ownLyrics, karaokeTrack };
constexpr std::array wordsNames = {"no words", "lyrics in the tune's track", "karaoke words track"};

struct SongShapeRec {
    std::vector<LineRec> Lines;
    NamesEnum Names = NamesEnum::neutral;
    WordsEnum Words = WordsEnum::none;
    int Format = midiSimultaneousTracks;
    std::string Description;
    int BeatsInBar = 4;
};

constexpr std::array<std::array<int, 4>, 6> progressions = {{
    {0, 4, 5, 3},
    {0, 3, 4, 0},
    {5, 3, 0, 4},
    {1, 4, 0, 0},
    {0, 5, 3, 4},
    {0, 0, 3, 4},
}};

std::vector<int> Chords(Dice& dice, int bars) {
    const auto& progression = dice.Pick(progressions);
    std::vector<int> chords;
    for (int index = 0; index < bars; ++index) chords.push_back(progression[index % 4]);
    return chords;
}

/// One syllable on each note of the tune.
void AddWords(TestTrack& track, const LineRec& melody, MidiMetaEnum type) {
    constexpr std::array syllables = {"la ", "da ", "Sum", "mer ", "and ", "the ", "li", "ving "};
    for (std::size_t index = 0; index < melody.Notes.size(); ++index) {
        track.Text(melody.Notes[index].Start, type, syllables[index % syllables.size()]);
    }
}

const LineRec& MelodyOf(const SongShapeRec& shape) { return *std::ranges::find(shape.Lines, "melody", &LineRec::Role); }

std::string TrackName(const SongShapeRec& shape, const LineRec& line, int index) {
    switch (shape.Names) {
        case NamesEnum::none: return {};
        case NamesEnum::neutral: return "Part " + std::to_string(index + 1);
        case NamesEnum::instruments: return line.Instrument;
        case NamesEnum::voice: return line.Role == "melody" ? "Vocal" : line.Instrument;
    }
    return {};
}

/// In a file of one track each line gets a channel of its own, the drums the drum channel.
Bytes Encode(const SongShapeRec& shape) {
    std::vector<TestTrack> tracks = {TestTrack().Tempo(96).Meter(static_cast<uint8_t>(shape.BeatsInBar), 2)};
    if (shape.Words == WordsEnum::karaokeTrack) tracks.front().Text(0, metaText, "@KMIDI KARAOKE FILE");
    const bool oneTrack = shape.Format == midiSingleTrack;
    int channel = 0;
    for (std::size_t index = 0; index < shape.Lines.size(); ++index) {
        const LineRec& line = shape.Lines[index];
        if (!oneTrack) tracks.emplace_back();
        TestTrack& track = tracks.back();
        const std::string name = TrackName(shape, line, static_cast<int>(index));
        if (!oneTrack && !name.empty()) track.Text(0, metaTrackName, name);
        const uint8_t lineChannel = line.Drums ? midiDrumChannel : static_cast<uint8_t>(channel++);
        for (const PlacedNoteRec& note : line.Notes) {
            track.Note(note.Start, note.Length, static_cast<uint8_t>(note.Pitch), 80, lineChannel);
        }
        if (line.Role == "melody" && shape.Words == WordsEnum::ownLyrics) AddWords(track, line, metaLyric);
    }
    if (shape.Words == WordsEnum::karaokeTrack) {
        TestTrack& words = oneTrack ? tracks.front() : tracks.emplace_back(TestTrack().Text(0, metaTrackName, "Words"));
        AddWords(words, MelodyOf(shape), metaText);
    }
    std::vector<Bytes> encoded;
    for (const TestTrack& track : tracks) encoded.push_back(track.Encode());
    return EncodeMidiFile(shape.Format, quarter, encoded);
}

std::vector<PlacedNoteRec> NotesOf(const MidiTrackEntryRec& entry) {
    std::vector<PlacedNoteRec> notes;
    for (const MidiNoteRec& note : entry.Notes) {
        notes.push_back({static_cast<int>(note.Start), static_cast<int>(note.End - note.Start), note.Pitch});
    }
    return notes;
}

/// The file holds the lines in the order of `order`.
SongShapeRec Arrange(std::span<const LineRec> lines, std::span<const int> order, NamesEnum names, WordsEnum words,
                     int format, std::string description) {
    SongShapeRec shape{.Names = names, .Words = words, .Format = format, .Description = std::move(description)};
    for (const int index : order) shape.Lines.push_back(lines[index]);
    return shape;
}

/// A tune over oom-pah-pah, with long notes or a slower line above or below it.
void AddWaltzes(std::vector<SongShapeRec>& songs) {
    for (int song = 0; song < 8; ++song) {
        Dice dice(9000 + song);
        const int key = dice.Below(12) - 5, bars = 16;
        const std::vector<int> chords = Chords(dice, bars);
        LineRec melody = Melody(dice, key, bars, dice.Below(3) - 1, waltz);
        LineRec counter{.Role = "counter-melody", .Instrument = "Strings"}, bass{.Role = "bass"},
            chordLine{.Role = "oom-pah"};
        const int octave = song % 2 == 0 ? 7 : -7;
        for (int index = 0; index < bars; ++index) {
            const int start = index * waltz.Bar;
            const auto triad = Triad(chords[index]);
            if (song % 4 < 2) {
                counter.Notes.push_back({start, waltz.Bar, Pitch(key, triad[1 + dice.Below(2)] + octave)});
            } else {
                for (int beat = 0; beat < 3; beat += 1 + dice.Below(2)) {
                    counter.Notes.push_back(
                        {start + beat * quarter, quarter, Pitch(key, triad[dice.Below(3)] + octave)});
                }
            }
            bass.Notes.push_back({start, quarter, Pitch(key, triad[0] - 14)});
            for (const int beat : {1, 2}) {
                for (const int degree : triad) {
                    chordLine.Notes.push_back({start + beat * quarter, quarter / 2, Pitch(key, degree - 7)});
                }
            }
        }
        std::vector<int> order = {0, 1, 2, 3};
        std::rotate(order.begin(), order.begin() + song % 4, order.end());
        SongShapeRec shape =
            Arrange(std::array{melody, counter, bass, chordLine}, order, NamesEnum::neutral, WordsEnum::none,
                    song % 3 == 2 ? midiSingleTrack : midiSimultaneousTracks,
                    "waltz " + std::to_string(song) + ": " + (song % 4 < 2 ? "long notes " : "quarters ") +
                        (octave > 0 ? "above" : "below"));
        shape.BeatsInBar = 3;
        songs.push_back(std::move(shape));
    }
}

/// Pop songs of a tune, a counter-melody and a piano, in every order; game tunes of a tune and a band; waltzes.
std::vector<SongShapeRec> TestSongs() {
    std::vector<SongShapeRec> songs;
    constexpr std::array<std::array<int, 3>, 6> orders = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (int song = 0; song < 48; ++song) {
        Dice dice(1000 + song);
        const int key = dice.Below(12) - 5, bars = 16 + 16 * dice.Below(2);
        const std::vector<int> chords = Chords(dice, bars);
        LineRec melody = Melody(dice, key, bars, dice.Below(3) - 1);
        // The band plays an intro of its own in some.
        const int intro = song % 3 == 1 ? 4 : 0;
        std::vector<int> band(chords.begin(), chords.begin() + intro);
        band.insert(band.end(), chords.begin(), chords.end());
        const auto counterKind = static_cast<CounterEnum>(song % 4);
        const bool above = dice.Chance(50);
        LineRec counter = CounterMelody(dice, key, chords, melody, counterKind, above);
        for (LineRec* line : {&melody, &counter}) {
            for (PlacedNoteRec& note : line->Notes) note.Start += intro * bar;
        }
        const auto pianoKind = dice.Chance(50) ? AccompanimentEnum::blockChords : AccompanimentEnum::brokenChords;
        LineRec piano = Accompaniment(dice, key, band, pianoKind);
        const auto names = song % 4 == 3 ? static_cast<NamesEnum>(dice.Below(4)) : NamesEnum::neutral;
        const auto words = static_cast<WordsEnum>(song % 5 == 4 ? 1 + dice.Below(2) : 0);
        const int format = song % 7 == 6 ? midiSingleTrack : midiSimultaneousTracks;
        std::ostringstream description;
        description << "pop song " << song << ": " << counterNames[static_cast<int>(counterKind)]
                    << (above ? " above" : " below") << ", intro of " << intro << " bars, "
                    << accompanimentNames[static_cast<int>(pianoKind)] << ", order (the tune is 0) "
                    << Row(orders[song % 6], std::identity()) << ", " << namesNames[static_cast<int>(names)] << ", "
                    << wordsNames[static_cast<int>(words)] << ", format " << format;
        songs.push_back(
            Arrange(std::array{melody, counter, piano}, orders[song % 6], names, words, format, description.str()));
    }
    constexpr std::array bands = {AccompanimentEnum::riff, AccompanimentEnum::woodblock, AccompanimentEnum::pad,
                                  AccompanimentEnum::brokenChords};
    for (int song = 0; song < 24; ++song) {
        Dice dice(5000 + song);
        const int key = dice.Below(12) - 5, bars = 16 + 16 * dice.Below(2);
        const std::vector<int> chords = Chords(dice, bars);
        std::vector<LineRec> lines = {Melody(dice, key, bars, dice.Below(5) - 1),
                                      Accompaniment(dice, key, chords, bands[song % 4]),
                                      Accompaniment(dice, key, chords, AccompanimentEnum::bass),
                                      Accompaniment(dice, key, chords, AccompanimentEnum::drums)};
        if (song % 3 == 0) lines.push_back(Accompaniment(dice, key, chords, bands[(song / 3 + 1) % 4]));
        std::vector<int> order(lines.size());
        std::iota(order.begin(), order.end(), 0);
        for (std::size_t index = order.size() - 1; index > 0; --index) {
            std::swap(order[index], order[dice.Below(static_cast<int>(index) + 1)]);
        }
        const auto names = song % 4 == 1   ? NamesEnum::instruments
                           : song % 4 == 2 ? NamesEnum::none
                                           : NamesEnum::neutral;
        const int format = song % 5 == 2 ? midiSingleTrack : midiSimultaneousTracks;
        const auto words = song % 6 == 5 ? WordsEnum::karaokeTrack : WordsEnum::none;
        std::ostringstream description;
        description << "game tune " << song << ": " << accompanimentNames[static_cast<int>(bands[song % 4])]
                    << ", order (the tune is 0) " << Row(order, std::identity()) << ", "
                    << namesNames[static_cast<int>(names)] << ", " << wordsNames[static_cast<int>(words)] << ", format "
                    << format;
        songs.push_back(Arrange(lines, order, names, words, format, description.str()));
    }
    AddWaltzes(songs);
    return songs;
}

TEST(MelodyGuess, FindsTheTuneOfSongsInTheShapesOfRealOnes) {
    int found = 0;
    std::string missed;
    const std::vector<SongShapeRec> songs = TestSongs();
    for (const SongShapeRec& shape : songs) {
        const MidiSongRec song = CollectMidiSong(*ParseMidiFile(Encode(shape)));
        const MelodyChoiceRec choice = ChooseMelody(song);
        ASSERT_NE(choice.Melody, nullptr) << shape.Description;
        if (NotesOf(*choice.Melody) == MelodyOf(shape).Notes) {
            ++found;
        } else {
            missed += shape.Description + "\n";
        }
    }
    std::cout << "The guess found the melody of " << found << " songs of " << songs.size() << ".\n" << missed;
    EXPECT_GE(found, 0.9 * static_cast<double>(songs.size())) << missed;
}

ImportProblemEnum ProblemOf(const Bytes& midi, int track = automaticMelodyTrack) {
    try {
        ConvertMidiToAbc(midi, 0, track);
    } catch (const ImportProblemEnum problem) {
        return problem;
    }
    ADD_FAILURE() << "converted";
    return ImportProblemEnum::cannotWrite;
}

std::string Voice(const Bytes& midi, int track = automaticMelodyTrack) {
    const std::string abc = ConvertMidiToAbc(midi, 0, track);
    return abc.substr(abc.find("V:1\n") + 4);
}

TEST(MelodyGuess, DrumsAloneAreRefusedUnlessTheLearnerAsksForThem) {
    Dice dice(1);
    const LineRec drums = Accompaniment(dice, 0, std::vector<int>(4), AccompanimentEnum::drums);
    TestTrack kit = TestTrack().Text(0, metaTrackName, "Melody"), words = TestTrack();
    for (const PlacedNoteRec& note : drums.Notes) {
        kit.Note(note.Start, note.Length, static_cast<uint8_t>(note.Pitch), 90, midiDrumChannel);
        words.Text(note.Start, metaLyric, "la ");
    }
    const Bytes files[] = {TestMidi({kit}), TestMidi({kit}, midiSingleTrack), TestMidi({TestTrack().Tempo(90), kit}),
                           TestMidi({words, kit})};
    for (const Bytes& file : files) EXPECT_EQ(ProblemOf(file), ImportProblemEnum::onlyDrums);
    EXPECT_THAT(Voice(TestMidi({kit}), 0), testing::StartsWith("% drum channel\n"));
    EXPECT_EQ(ProblemOf(TestMidi({TestTrack().Tempo(90)})), ImportProblemEnum::noNotes);
}

TEST(MelodyGuess, ATypedTrackIsWrittenWhateverTheGuess) {
    Dice dice(7);
    const std::vector<int> chords(8);
    const LineRec lines[] = {Melody(dice, 0, 8, 0), Accompaniment(dice, 0, chords, AccompanimentEnum::pad),
                             Accompaniment(dice, 0, chords, AccompanimentEnum::bass),
                             Accompaniment(dice, 0, chords, AccompanimentEnum::drums)};
    const std::array order = {3, 1, 0, 2};
    const Bytes file = Encode(Arrange(lines, order, NamesEnum::neutral, WordsEnum::none, midiSimultaneousTracks, ""));
    // The conductor's track comes first.
    const std::string tune = Voice(file, 3);
    EXPECT_EQ(Voice(file), tune);
    EXPECT_THAT(Voice(file, 1), testing::StartsWith("% drum channel\n"));
    for (const int track : {2, 4}) EXPECT_NE(Voice(file, track), tune) << track;
}

// A voice that slurs from note to note overlaps each with the next a little; a broken chord before it never does.
TEST(MelodyGuess, LegatoIsNoChord) {
    TestTrack arpeggio, tune;
    constexpr uint8_t triad[] = {48, 52, 55, 52};
    for (int note = 0; note < 64; ++note) arpeggio.Note(note * eighth, eighth, triad[note % 4]);
    constexpr uint8_t steps[] = {64, 65, 67, 65, 64, 62, 60, 62};
    for (int note = 0; note < 32; ++note) tune.Note(note * quarter, quarter + sixteenth, steps[note % 8]);
    EXPECT_THAT(Voice(TestMidi({arpeggio, tune})), testing::StartsWith("E2 F2 G2 F2| E2 D2 C2 D2|"));
}

}  // namespace
}  // namespace sonavo
