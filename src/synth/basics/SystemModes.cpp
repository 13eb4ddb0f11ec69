#include "synth/basics/SystemModes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace sonavo::synth {
namespace {

constexpr double top = 127;

constexpr std::array<double, 129> scPanTable = {
    0,          0,          0.999479,   2.011744,   3.036530,   4.073569,   5.122593,   6.183332,   7.255517,
    8.338874,   9.433131,   10.538014,  11.653247,  12.778552,  13.913653,  15.058271,  16.212123,  17.374930,
    18.546409,  19.726275,  20.914243,  22.110027,  23.313339,  24.523890,  25.741391,  26.965550,  28.196074,
    29.432671,  30.675045,  31.922900,  33.175939,  34.433863,  35.696373,  36.963168,  38.233946,  39.508403,
    40.786235,  42.067137,  43.350800,  44.636918,  45.925181,  47.215278,  48.506897,  49.799726,  51.093451,
    52.387755,  53.682323,  54.976837,  56.270977,  57.564424,  58.856855,  60.147950,  61.437382,  62.724829,
    64.009963,  65.292456,  66.571981,  67.848208,  69.120804,  70.389439,  71.653778,  72.913487,  74.168230,
    75.417670,  76.661468,  77.899286,  79.130781,  80.355614,  81.573439,  82.783913,  83.986691,  85.181425,
    86.367767,  87.545369,  88.713880,  89.872949,  91.022222,  92.161346,  93.289965,  94.407723,  95.514263,
    96.609225,  97.692249,  98.762975,  99.821039,  100.866079, 101.897729, 102.915623, 103.919394, 104.908673,
    105.883091, 106.842276, 107.785858, 108.713461, 109.624713, 110.519236, 111.396655, 112.256590, 113.098663,
    113.922493, 114.727699, 115.513896, 116.280702, 117.027730, 117.754595, 118.460908, 119.146280, 119.810321,
    120.452639, 121.072843, 121.670538, 122.245328, 122.796819, 123.324612, 123.828308, 124.307509, 124.761812,
    125.190815, 125.594115, 125.971307, 126.321986, 126.645744, 126.942172, 127.210862, 127.451402, 127.663381,
    127.846385, 128.000000, 128};

struct KnotRec {
    int Value;
    double Amplitude;
};

constexpr KnotRec gsVelocityCurve[] = {{0, 0}, {1, 0.8013}, {16, 5.2333}, {64, 37.9907}, {100, 82.6227}, {127, top}};
constexpr KnotRec gsVolumeCurve[] = {{0, 0}, {1, 0.1289}, {16, 2.0715}, {64, 32.3738}, {100, 78.8803}, {127, top}};

/// The curves are nearly parabolas, so it is their roots that run straight from knot to knot.
double Between(std::span<const KnotRec> knots, int value) {
    const auto to = std::ranges::lower_bound(knots.subspan(1), value, {}, &KnotRec::Value);
    const auto from = std::prev(to);
    const double progress = static_cast<double>(value - from->Value) / (to->Value - from->Value);
    return std::pow(std::lerp(std::sqrt(from->Amplitude), std::sqrt(to->Amplitude), progress), 2);
}

double Curve(SystemModeEnum mode, std::span<const KnotRec> gsCurve, int value) {
    constexpr double tenDecibelsToAHalving = 1.66096404744;
    if (mode == gsMode) return Between(gsCurve, value);
    return top * std::pow(value / top, mode == gm2Mode ? 2 : tenDecibelsToAHalving);
}

}  // namespace

SystemModeEnum ChangeSystemMode(const ModeRequestRec& request) {
    constexpr int gsManufacturer = 0x41;
    constexpr int gmManufacturer = 0x7E;
    if (request.ForcedManufacturerId == 0 && request.Mode != defaultMode) return request.Mode;
    const bool gsModule = request.DefaultModule >= 1 && request.DefaultModule <= 8;
    if (gsModule || request.ForcedManufacturerId == gsManufacturer) return gsMode;
    return request.ForcedManufacturerId == gmManufacturer ? gmMode : defaultMode;
}

double VelocityCurve(SystemModeEnum mode, int velocity) { return Curve(mode, gsVelocityCurve, velocity); }

double VolumeCurve(SystemModeEnum mode, int volumeOrExpression) {
    return Curve(mode, gsVolumeCurve, volumeOrExpression);
}

double PanCurve(SystemModeEnum mode, int position) {
    // The table's values are stored a hair above what it lists, all but the full right side.
    constexpr double storedExcess = 0.000000002;
    constexpr int fullRight = 128;
    if (mode != gm2Mode) return scPanTable[position] + (position == fullRight ? 0 : storedExcess);
    return 128 * std::sin(std::clamp(position - 1, 0, 126) * std::numbers::pi / 2 / 126);
}

}  // namespace sonavo::synth
