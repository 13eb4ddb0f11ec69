#include "app/Start.h"
#include "base/Wave.h"
#include "support/program/ProgramTest.h"

namespace sonavo {
namespace {

using testing::ExitedWithCode;
using testing::HasSubstr;
using StartupTest = ProgramTest;

TEST_F(StartupTest, ShowsItsVersionAndPlaysTheTuneWhileLoading) {
    StartSonavo(Resource("../bin/sonavo").lexically_normal());
    WaitForText("Sonavo version 1.0");
    WaitForScreen(screenFirstUse);
    EXPECT_EQ(scripted::PlayedSounds.size(), 1U);
}

TEST_F(StartupTest, WithoutAMicrophoneItSaysSoAndQuits) {
    scripted::PlugMicrophone(false);
    StartProgram();
    EXPECT_TRUE(Shows("Your sound input device is not supported"));
    EXPECT_EXIT(ClickText("Quit"), ExitedWithCode(0), "");
}

TEST_F(StartupTest, AnIncompleteBundleHasItsExitCodes) {
    EXPECT_EXIT(StartSonavo(Resource("sonavo")), ExitedWithCode(2), "");
    std::filesystem::create_directory(Resource("ResourceFiles/debug.txt"));
    EXPECT_EXIT(StartProgram(), ExitedWithCode(8), "error creating debug File. error =");
    std::filesystem::remove_all(Resource("ResourceFiles"));
    EXPECT_EXIT(StartProgram(), ExitedWithCode(7), "error assigning debug File. error =");
}

TEST_F(StartupTest, ABundleDeepDownALongPathKeepsItsRecords) {
    const TemporaryFolder place;
    const Path bundle = place / std::string(200, 'a') / std::string(200, 'b') / "Sonavo";
    LinkResources(bundle / "Resources");
    StartSonavo(bundle / "bin/sonavo");
    WaitForScreen(screenFirstUse);
    Type("Alto\n\n\n");
    WaitForScreen(screenUserSelection);
    EXPECT_EQ(FileSize(bundle / "Resources/ResourceFiles/UsersFile"), 78240U);
}

TEST_F(StartupTest, ADamagedFileGetsItsNumberedStop) {
    using Damage = void (*)(Bytes&);
    const Damage empty = [](Bytes& file) { file.clear(); };
    const Damage halve = [](Bytes& file) { file.resize(file.size() / 2); };
    const Damage spoilMagic = [](Bytes& file) { file[2] = '?'; };
    const Damage spoilLength = [](Bytes& file) { file[8] = '?'; };
    const Damage spoilMiddle = [](Bytes& file) { file[file.size() / 2] ^= 0xFF; };
    const struct {
        const char* File;
        Damage Apply;
        int Stop;
    } cases[] = {
        {"images.prod/Images6", empty, 4254},
        {"images.prod/Images6", spoilMagic, 4263},
        {"images.prod/Images6", spoilLength, 4270},
        {"images.prod/Images6", halve, 4271},
        {"Sounds/HeIsAJollyGoodFellow.ogg", halve, 4029},
        {"Sounds/HeIsAJollyGoodFellow.ogg", spoilMiddle, 4029},
        {"Sounds/countNumClick.wav", spoilMagic, 4005},
        {"Sounds/countNumClick.wav", halve, 4007},
    };
    for (const auto& [name, damage, stop] : cases) {
        const Bytes sound = *ReadFile(Resource(name));
        Bytes damaged = sound;
        damage(damaged);
        PutFile(Resource(name), damaged);
        EXPECT_EXIT(StartProgram(), ExitedWithCode(stop % 250), "") << stop;
        EXPECT_THAT(*ReadTextFile(Resource("ResourceFiles/debug.txt")),
                    HasSubstr("stopNumber=" + std::to_string(stop)));
        PutFile(Resource(name), sound);
    }
}

}  // namespace
}  // namespace sonavo
