#include "make-lessons/Styles.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sonavo::tools {
namespace {

using enum RoleEnum;

enum ProgramEnum {
    piano = 0,
    accordion = 21,
    nylonGuitar = 24,
    steelGuitar = 25,
    jazzGuitar = 26,
    uprightBass = 32,
    pizzicato = 45,
    harp = 46,
    strings = 48,
    tuba = 58,
    horn = 60,
    banjo = 105,
};

enum DrumEnum {
    bassDrum = 36,
    sideStick = 37,
    snare = 38,
    closedHiHat = 42,
    pedalHiHat = 44,
    ride = 51,
    tambourine = 54,
    highConga = 63,
    lowConga = 64,
    maracas = 70,
    claves = 75,
};

constexpr int eighth = 8;
constexpr int sixteenth = 4;

// clang-format off
const StyleRec styles[] = {
    // In any meter.
    {"pulse", eighth, {
        {drum,    sideStick,   80, "x."},
        {drum,    maracas,     56, "xx"}}},
    {"chorale", eighth, {
        {bass,    uprightBass, 76, "1-"},
        {harmony, piano,       64, "c-"},
        {harmony, strings,     44, "c-"},
        {drum,    closedHiHat, 40, "x."}}},

    // In four.
    {"folk", eighth, {
        {bass,    uprightBass, 84, "1---5---"},
        {harmony, nylonGuitar, 70, "1-3-2-3-12324-3-"},
        {harmony, strings,     42, "c-------"},
        {drum,    closedHiHat, 44, "x.x.x.x."},
        {drum,    sideStick,   48, "..x...x."}}},
    {"march", eighth, {
        {bass,    uprightBass, 88, "1-..5-..1-..5-3-"},
        {harmony, piano,       62, "..c...c...c...cc"},
        {harmony, horn,        44, "c-------"},
        {drum,    bassDrum,    56, "x...x..."},
        {drum,    snare,       42, "..x...x...x...xx"}}},
    {"country", eighth, {
        {bass,    uprightBass, 88, "1-..5-.."},
        {harmony, steelGuitar, 58, "..c-..cc"},
        {harmony, banjo,       52, "13423142"},
        {drum,    bassDrum,    52, "x...x..."},
        {drum,    sideStick,   52, "..x...x."}}},
    {"swing", eighth, {
        {bass,    uprightBass, 88, "1-3-5-3-1-5-3-5-"},
        {harmony, jazzGuitar,  52, "c.c.c.c."},
        {harmony, piano,       56, "..c-..c-c---..c."},
        {drum,    ride,        46, "x.x.x.x."},
        {drum,    pedalHiHat,  54, "..x...x."}}},
    // Nothing between the beats, where the tune has its triplets.
    {"stroll", eighth, {
        {bass,    uprightBass, 84, "1---5---"},
        {harmony, pizzicato,   62, "..c...c."},
        {harmony, strings,     44, "c-------"},
        {drum,    closedHiHat, 46, "x.x.x.x."}}},
    {"latin", eighth, {
        {bass,    uprightBass, 88, "1--51-5-"},
        {harmony, nylonGuitar, 60, "c-cc.cc."},
        {harmony, harp,        62, "1234-324"},
        {drum,    maracas,     50, "xxxxxxxx"},
        {drum,    claves,      52, "x..x..x...x.x..."},
        {drum,    highConga,   54, "..x....."},
        {drum,    lowConga,    58, "......xx"}}},

    // In two, or in a slow four whose tune moves in eighths.
    {"polka", sixteenth, {
        {bass,    uprightBass, 88, "1--.5--."},
        {harmony, accordion,   52, "..c...c."},
        {harmony, steelGuitar, 50, "c-c-c-cc"},
        {drum,    bassDrum,    54, "x...x..."},
        {drum,    tambourine,  44, "..x...x."}}},
    {"sleigh", sixteenth, {
        {bass,    uprightBass, 86, "1--.5--."},
        {harmony, piano,       58, "..c...c."},
        {harmony, strings,     42, "c-------"},
        {drum,    tambourine,  46, "x.xxx.xx"},
        {drum,    bassDrum,    48, "x...x..."}}},

    // In three.
    {"waltz", eighth, {
        {bass,    uprightBass, 88, "1---..5---3-"},
        {harmony, piano,       60, "..c.c."},
        {harmony, strings,     42, "c-----"},
        {drum,    bassDrum,    46, "x....."},
        {drum,    closedHiHat, 44, "..x.x."}}},
    {"hymn", eighth, {
        {bass,    uprightBass, 82, "1-----1---5-"},
        {harmony, piano,       62, "123432"},
        {harmony, strings,     50, "c-----"},
        {drum,    ride,        32, "x...x."}}},

    // In six.
    {"lullaby", eighth, {
        {bass,    uprightBass, 76, "1--5--"},
        {harmony, harp,        68, "123432"},
        {harmony, strings,     46, "c-----"},
        {drum,    ride,        26, "x..x.."}}},
    {"jig", eighth, {
        {bass,    tuba,        76, "1-.5-."},
        {harmony, piano,       60, "..c..c"},
        {harmony, horn,        46, "c--c--"},
        {drum,    bassDrum,    56, "x..x.."},
        {drum,    snare,       42, "..x..x..xxxx"}}},
};
// clang-format on

}  // namespace

const StyleRec& FindStyle(std::string_view name) {
    const StyleRec* style = std::ranges::find(styles, name, &StyleRec::Name);
    if (style == std::end(styles)) throw std::runtime_error("the band knows no style " + std::string(name));
    return *style;
}

}  // namespace sonavo::tools
