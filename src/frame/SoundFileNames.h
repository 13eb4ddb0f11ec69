/// The file of each sound of the bank. The program loads by these names, and the build writes by them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/SoundEnum.h"

namespace sonavo {

/// Plays while the program or a narrated lesson loads.
constexpr std::string_view loadingTuneName = "Sounds/HeIsAJollyGoodFellow.ogg";

struct SoundFileRec {
    SoundEnum Sound;
    std::string_view Name;
};

constexpr SoundFileRec singleSoundFiles[] = {
    {countNumClick, "CountNumClick.wav"},
    {countQuarterClick, "CountQuarterClick.wav"},
    {countAndClick, "CountAndClick.wav"},
    {spokenAnd, "CountAnd.wav"},
    {spokenE, "CountE.wav"},
    {spokenA, "CountA.wav"},
    {spokenTupletMiddle, "CountTupletMiddle.wav"},
    {spokenTupletEnd, "CountTupletEnd.wav"},
    {purrinFeedbackHmmm, "PurrinFeedbackHmmm.ogg"},
    {purrinFeedbackOkay, "PurrinFeedbackOkay.ogg"},
    {purrinFeedbackGood, "PurrinFeedbackGood.ogg"},
    {purrinFeedbackVeryGood, "PurrinFeedbackVeryGood.ogg"},
    {purrinFeedbackExcellent, "PurrinFeedbackExcellent.ogg"},
};

/// By sound, below the resource folder; empty for a sound without a file.
inline std::array<std::string, soundCount> SoundFileNames() {
    std::array<std::string, soundCount> names;
    const auto note = [](int pitch, bool flat) {
        const int aboveC1 = pitch + 9;
        return std::string((flat ? flatRootNames : sharpRootNames)[aboveC1 % 12]) + std::to_string(1 + aboveC1 / 12);
    };
    for (const NoteRunRec& run : {fluteNotes, maleNotes, sineNotes, shortFluteNotes}) {
        for (int pitch = run.LowestPitch; pitch <= run.HighestPitch(); ++pitch) {
            names[NoteSound(run, pitch)] = std::string(run.Instrument) + "/" + note(pitch, false) + ".ogg";
        }
    }
    for (int pitch = maleNotes.LowestPitch; pitch <= maleNotes.HighestPitch(); ++pitch) {
        names[MaleSound(pitch, true)] = std::string(maleNotes.Instrument) + "/" + note(pitch, true) + ".ogg";
    }
    for (int beat = 1; SpokenCountSound(beat) != countNumClick; ++beat) {
        names[SpokenCountSound(beat)] = "Count" + std::to_string(beat) + ".wav";
    }
    for (const auto& [sound, name] : singleSoundFiles) names[sound] = name;
    for (int number = 0; number < soundCount; ++number) {
        const auto sound = static_cast<SoundEnum>(number);
        if (ChordQualityOf(sound)) names[sound] = "Guitar/" + ChordName(sound, false) + ".ogg";
        if (!names[sound].empty()) names[sound].insert(0, "Sounds/");
    }
    return names;
}

}  // namespace sonavo
