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
        {drum,    sideStick,   116, "x."},
        {drum,    maracas,      96, "xx"}}},
    {"chorale", eighth, {
        {bass,    uprightBass,  96, "1-"},
        {harmony, piano,        96, "c-"},
        {harmony, strings,      60, "c-"},
        {drum,    closedHiHat,  84, "x."}}},

    // In four.
    {"folk", eighth, {
        {bass,    uprightBass, 104, "1---5---"},
        {harmony, nylonGuitar,  94, "1-3-2-3-12324-3-"},
        {harmony, strings,      56, "c-------"},
        {drum,    closedHiHat,  92, "x.x.x.x."},
        {drum,    sideStick,    82, "..x...x."}}},
    {"march", eighth, {
        {bass,    uprightBass, 110, "1-..5-..1-..5-3-"},
        {harmony, piano,        92, "..c...c...c...cc"},
        {harmony, horn,         42, "c-------"},
        {drum,    bassDrum,     78, "x...x..."},
        {drum,    snare,        58, "..x...x...x...xx"}}},
    {"country", eighth, {
        {bass,    uprightBass, 110, "1-..5-.."},
        {harmony, steelGuitar,  78, "..c-..cc"},
        {harmony, banjo,        70, "13423142"},
        {drum,    bassDrum,     72, "x...x..."},
        {drum,    sideStick,    88, "..x...x."}}},
    {"swing", eighth, {
        {bass,    uprightBass, 110, "1-3-5-3-1-5-3-5-"},
        {harmony, jazzGuitar,   70, "c.c.c.c."},
        {harmony, piano,        84, "..c-..c-c---..c."},
        {drum,    ride,         96, "x.x.x.x."},
        {drum,    pedalHiHat,  114, "..x...x."}}},
    // Nothing between the beats, where the tune has its triplets.
    {"stroll", eighth, {
        {bass,    uprightBass, 104, "1---5---"},
        {harmony, pizzicato,    84, "..c...c."},
        {harmony, strings,      60, "c-------"},
        {drum,    closedHiHat,  96, "x.x.x.x."}}},
    {"latin", eighth, {
        {bass,    uprightBass, 110, "1--51-5-"},
        {harmony, nylonGuitar,  80, "c-cc.cc."},
        {harmony, harp,         74, "1234-324"},
        {drum,    maracas,      84, "xxxxxxxx"},
        {drum,    claves,       72, "x..x..x...x.x..."},
        {drum,    highConga,    76, "..x....."},
        {drum,    lowConga,     82, "......xx"}}},

    // In two, or in a slow four whose tune moves in eighths.
    {"polka", sixteenth, {
        {bass,    uprightBass, 110, "1--.5--."},
        {harmony, accordion,    70, "..c...c."},
        {harmony, steelGuitar,  68, "c-c-c-cc"},
        {drum,    bassDrum,     76, "x...x..."},
        {drum,    tambourine,   62, "..x...x."}}},
    {"sleigh", sixteenth, {
        {bass,    uprightBass, 108, "1--.5--."},
        {harmony, piano,        88, "..c...c."},
        {harmony, strings,      56, "c-------"},
        {drum,    tambourine,   64, "x.xxx.xx"},
        {drum,    bassDrum,     68, "x...x..."}}},

    // In three.
    {"waltz", eighth, {
        {bass,    uprightBass, 110, "1---..5---3-"},
        {harmony, piano,        90, "..c.c."},
        {harmony, strings,      56, "c-----"},
        {drum,    bassDrum,     64, "x....."},
        {drum,    closedHiHat,  92, "..x.x."}}},
    {"hymn", eighth, {
        {bass,    uprightBass, 102, "1-----1---5-"},
        {harmony, piano,        92, "123432"},
        {harmony, strings,      68, "c-----"},
        {drum,    ride,         68, "x...x."}}},

    // In six.
    {"lullaby", eighth, {
        {bass,    uprightBass,  96, "1--5--"},
        {harmony, harp,         82, "123432"},
        {harmony, strings,      62, "c-----"},
        {drum,    ride,         54, "x..x.."}}},
    {"jig", eighth, {
        {bass,    tuba,         96, "1-.5-."},
        {harmony, piano,        90, "..c..c"},
        {harmony, horn,         44, "c--c--"},
        {drum,    bassDrum,     78, "x..x.."},
        {drum,    snare,        58, "..x..x..xxxx"}}},
};
// clang-format on

}  // namespace

const StyleRec& FindStyle(std::string_view name) {
    const StyleRec* style = std::ranges::find(styles, name, &StyleRec::Name);
    if (style == std::end(styles)) throw std::runtime_error("the band knows no style " + std::string(name));
    return *style;
}

}  // namespace sonavo::tools
