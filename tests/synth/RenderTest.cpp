#include <sys/resource.h>

#include <csignal>
#include <random>

#include "Studio.h"
#include "base/Wave.h"

namespace sonavo::synth {
namespace {

using enum ControllerEnum;
using RenderTest = StudioTest;

TEST_F(RenderTest, HalfASecondOfConcertPitch) {
    const Points sound = Render(Track().Wait(3000).Note(69, 480), 480);
    EXPECT_EQ(sound.size(), 110270u);
    EXPECT_NEAR(Pitch(sound), 440, 1);
    EXPECT_EQ(ReadFile(wav_, largestWaveFile), EncodeWave(sound, 44100, 1));
    // 20000 / sqrt(2), times 0.7 * 0.7425, velocity 100, volume 90 and a pan just left of the middle.
    EXPECT_NEAR(Loudness(Render(Dry().Note())), 1629, 5);
}

TEST_F(RenderTest, TheEndingDependsOnWhatStillSounds) {
    EXPECT_EQ(Render(Track()).size(), 44100u);
    const Points hanging = Render(Dry().On());
    EXPECT_EQ(hanging.size(), 110270u);
    EXPECT_GT(Loudness(hanging, 0.9, 1), 1000);
    EXPECT_LT(Loudness(hanging, 1.1, 2.5), silence);
    EXPECT_EQ(Render(Dry().Note().Wait(5000).Set(pan, 0)).size(), 12u * audioBufferSize + 44100)
        << "a closing rest is cut";
    EXPECT_GT(Loudness(Render(Dry().Note().Wait(5000).Note()), 5.6, 5.9), 1000);
}

TEST_F(RenderTest, MessagesWithoutASoundChangeNoByte) {
    const Points plain = Render(Track().Note());
    const Bytes messages[] = {
        {0xF0, 5, 0x7E, 0x7F, 9, 1, 0xF7}, {0xF7, 1, 0xFA}, {0xA0, 69, 50}, {0xD0, 50}, {0xB0, 5, 20}, {0xB0, 37, 20}};
    for (const Bytes& message : messages) EXPECT_EQ(Render(Track().Raw(message).Note()), plain) << int{message[0]};
}

TEST_F(RenderTest, TwentyRenderingsAreIdentical) {
    UseBank(MakeBank({{.Zones = {Sine()}}, {.Bank = percussionBank, .Zones = {Sine()}}}));
    Track song;
    song.Set(bankSelectMsb, 5).Program(0).Set(chorusEffect, 90).Note(60);
    song.Channel(midiDrumChannel).Nrpn(0x1C, 69, 0).Note();
    const Points first = Render(song);
    EXPECT_NEAR(Pitch(first), 261.6, 1) << "a missing bank falls back to bank 0";
    for (int i = 1; i < 20; ++i) ASSERT_EQ(Render(song), first) << i;
}

/// Seven seconds of notes that overlap and ring on in the reverb and the chorus.
Track RingingSong() {
    Track song;
    song.Set(reverbEffect, 127).Set(chorusEffect, 90);
    for (int note = 0; note < 14; ++note) song.On(60 + note % 5 * 3).Wait(250).On(48 + note % 3).Wait(250);
    return song;
}

TEST_F(RenderTest, SlicesOfAnySizeMakeTheSameFile) {
    PutFile(folder_ / "in.mid", RingingSong().File());
    ASSERT_EQ(RenderMidiFile(folder_ / "in.mid", wav_), RenderResultEnum::done);
    const Bytes whole = ReadFile(wav_, largestWaveFile).value();
    const Path sliced = folder_ / "sliced.wav";
    for (const double seconds : {0.001, 0.3, 2.5}) {
        MidiRendering rendering(folder_ / "in.mid", sliced);
        int slices = 1;
        double progress = 0;
        for (; !rendering.Step(seconds); ++slices) {
            EXPECT_FALSE(std::filesystem::exists(sliced)) << "a file under its name is a complete one";
            EXPECT_GE(rendering.Progress(), progress);
            progress = rendering.Progress();
        }
        EXPECT_GT(slices, 2) << seconds;
        EXPECT_GT(progress, 0.5) << seconds;
        EXPECT_EQ(rendering.Progress(), 1);
        EXPECT_EQ(rendering.Result(), RenderResultEnum::done);
        EXPECT_EQ(ReadFile(sliced, largestWaveFile), whole) << seconds;
        std::filesystem::remove(sliced);
    }
}

TEST_F(RenderTest, ASongIsCutWhereTheLimitIsAndIsTheSameUpToThere) {
    const Points whole = Render(RingingSong());
    ASSERT_GT(whole.size(), 8u * sampleRate) << "the song rings on after its last event";
    for (const double seconds : {0.0, 1.0, 2.5, 6.5}) {
        PutFile(folder_ / "in.mid", RingingSong().File());
        ASSERT_EQ(RenderMidiFile(folder_ / "in.mid", wav_, seconds), RenderResultEnum::done);
        const Points cut = std::get<PcmRec>(DecodeWave(ReadFile(wav_, largestWaveFile).value())).Samples;
        ASSERT_EQ(cut.size(), static_cast<std::size_t>(seconds * sampleRate)) << seconds;
        EXPECT_TRUE(std::ranges::equal(cut, std::span(whole).first(cut.size()))) << seconds;
    }
    PutFile(folder_ / "in.mid", RingingSong().File());
    ASSERT_EQ(RenderMidiFile(folder_ / "in.mid", wav_, 60), RenderResultEnum::done);
    EXPECT_EQ(std::get<PcmRec>(DecodeWave(ReadFile(wav_, largestWaveFile).value())).Samples, whole)
        << "a shorter song ends as always";
}

TEST_F(RenderTest, ARenderingGivenUpLeavesWhatWasThere) {
    PutFile(folder_ / "in.mid", RingingSong().File());
    const std::string older = "an older rendering";
    PutFile(wav_, older);
    {
        MidiRendering rendering(folder_ / "in.mid", wav_);
        ASSERT_FALSE(rendering.Step(1));
        ASSERT_FALSE(rendering.Step(1));
    }
    EXPECT_EQ(ReadFile(wav_, largestWaveFile), Bytes(older.begin(), older.end()));
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Location())) {
        EXPECT_NE(entry.path().extension(), ".part") << "no draft is left";
    }
}

TEST_F(RenderTest, AFailureIsReportedAndLeavesNoFile) {
    const Bytes song = Track().Note().File();
    EXPECT_EQ(TryRender({'t', 'e', 'x', 't'}), RenderResultEnum::badMidiFile);
    EXPECT_EQ(RenderMidiFile(folder_ / "bank.sf2", wav_), RenderResultEnum::badMidiFile);
    const Bytes bank = MakeBank({{.Zones = {Sine()}}});
    for (const Bytes& bad : {Bytes{}, song, EncodeWave(Points(100)), Bytes(bank.begin(), bank.end() - 50)}) {
        UseBank(bad);
        EXPECT_EQ(TryRender(song), RenderResultEnum::badBank);
    }
    UseBank(bank);
    EXPECT_EQ(RenderMidiFile(folder_ / "in.mid", folder_ / "missing/out.wav"), RenderResultEnum::cannotWrite);

    rlimit original;
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit fullDisk{50000, original.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const RenderResultEnum result = TryRender(song);
    setrlimit(RLIMIT_FSIZE, &original);
    EXPECT_EQ(result, RenderResultEnum::cannotWrite);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Location()), {}), 2) << "the bank and the song";
}

TEST_F(RenderTest, AMissingFileIsANumberedStop) {
    const auto render = [&] { return RenderMidiFile(folder_ / "missing.mid", wav_); };
    EXPECT_EXIT(render(), testing::ExitedWithCode(25), "missing.mid");
    ConfigureSynth(folder_ / "missing.sf2");
    EXPECT_EXIT(render(), testing::ExitedWithCode(10), "missing.sf2");
    ConfigureSynth({});
    EXPECT_EXIT(render(), testing::ExitedWithCode(16), "");
}

TEST_F(RenderTest, DamagedBanksAndSongsDoNoHarm) {
    const Amounts busy = Sine({{genStartOffset, 9},
                               {genLoopEndOffset, 9},
                               {genFilterCutoff, 8000},
                               {genFilterQ, 90},
                               {genVibLfoToPitch, 30},
                               {genVibLfoFrequency, 0},
                               {genModLfoToVolume, 30},
                               {genModLfoFrequency, 0},
                               {genVolEnvAttack, -5000},
                               {genVolEnvDecay, 0},
                               {genKeyToVolEnvHold, 5},
                               {genCoarseTune, 1},
                               {genScaleTuning, 50},
                               {genRootKey, 60}});
    const Bytes bank = MakeBank({{.Zones = {busy, Sine({{genCoarseTune, 1}})}},
                                 {.Bank = percussionBank, .Zones = {Sine({{genSampleModes, 0}, {genFineTune, 1}})}}});
    const Bytes song = Track().Rpn(0, 0, 24).Note(40, 20).Bend(0).Note(100, 20).Channel(9).Note(60, 20).File();
    constexpr std::size_t tableBytes = 450;
    constexpr std::size_t midiHeaderBytes = 22;
    std::mt19937 chance;
    for (int round = 0; round < 300; ++round) {
        Bytes damagedBank = bank;
        for (int i = 0; i < 6; ++i) damagedBank.rbegin()[chance() % tableBytes] = chance();
        // Only seven-bit bytes, which cannot make a pause of hours.
        Bytes damagedSong = song;
        damagedSong[midiHeaderBytes + chance() % (song.size() - midiHeaderBytes)] = chance() % 128;
        UseBank(damagedBank);
        std::filesystem::remove(wav_);
        const bool done = TryRender(damagedSong) == RenderResultEnum::done;
        ASSERT_EQ(std::filesystem::exists(wav_), done) << round;
    }
}

TEST_F(RenderTest, TheInstalledBankPlaysEveryGeneralMidiProgramAndDrum) {
    ConfigureSynth(BuiltResources() / soundFontName);
    Track song = Dry();
    for (int program = 0; program < 128; ++program) song.Program(program).On(60).Wait(500).Set(allSoundsOff, 0);
    song.Channel(midiDrumChannel);
    for (int key = 35; key <= 81; ++key) song.On(key).Wait(500).Set(allSoundsOff, 0);
    const Points sound = Render(song);
    for (int i = 0; i < 128 + 47; ++i) EXPECT_GT(Loudness(sound, i * 0.5 + 0.01, i * 0.5 + 0.5), silence) << i;
}

struct SongRec {
    const char* Name;
    /// From the first note to the end of the last.
    double Seconds;
};

/// The whole of Debian's openttd-openmsx.
constexpr SongRec songs[] = {
    {"5432gone_redfarn.mid", 60},
    {"be_sharp_bw_redfarn.mid", 139.357},
    {"boogi_marabi_redfarn.mid", 100},
    {"busy_schedule.mid", 130.63},
    {"careless_perc_redfarn.mid", 157.5},
    {"chemistry_lab.mid", 129.075},
    {"chuggachugga.mid", 83.868},
    {"city_blues_redfarn.mid", 76},
    {"coconut_run2.mid", 68},
    {"flying_scotsman.mid", 89.922},
    {"harp_harmony.mid", 132.923},
    {"keep_on_rolling.mid", 195.008},
    {"linns_basket.mid", 240},
    {"midnight_snow_run.mid", 139.14},
    {"mighty_giant_run.mid", 112.5},
    {"modern_motion.mid", 152.245},
    {"moo_redfarn.mid", 144.5},
    {"mosey_along_redfarn.mid", 75.428},
    {"no_work_song_redfarn.mid", 130.76},
    {"relax_song.mid", 192},
    {"run_for_your_life.mid", 244.765},
    {"say_what_redfarn.mid", 87.273},
    {"slow_neasy_redfarn.mid", 74.667},
    {"the_fast_route.mid", 163.003},
    {"the_hobo_redfarn.mid", 137.143},
    {"train_filled_with_cash.mid", 69.222},
    {"ttsong_iii_imuh3.mid", 64.995},
    {"ttsong_iv_imuh3.mid", 114.367},
    {"tttheme2.mid", 81.698},
    {"ultimate_run.mid", 73.6},
    {"wood_whistles.mid", 122},
};

class SongsTest : public StudioTest, public testing::WithParamInterface<SongRec> {};

TEST_P(SongsTest, ARealSongIsHeardToItsEnd) {
    const Path collection = "/usr/share/games/openttd/baseset/openmsx";
    const auto [name, seconds] = GetParam();
    ConfigureSynth(BuiltResources() / soundFontName);
    ASSERT_EQ(RenderMidiFile(collection / name, wav_), RenderResultEnum::done);
    const Points sound = std::get<PcmRec>(DecodeWave(ReadFile(wav_, largestWaveFile).value())).Samples;
    // What still sounds gets up to two and a half seconds to die away, and the reverb one more.
    EXPECT_NEAR(1.0 * sound.size() / sampleRate, seconds + 2.35, 0.45);
    EXPECT_GT(Loudness(sound, 0, seconds), 1000);
    EXPECT_GT(Loudness(sound, seconds - 5, seconds), 300);
}

INSTANTIATE_TEST_SUITE_P(Openmsx, SongsTest, testing::ValuesIn(songs),
                         [](const auto& song) { return Path(song.param.Name).stem().string(); });

}  // namespace
}  // namespace sonavo::synth
