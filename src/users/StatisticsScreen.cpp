#include "users/StatisticsScreen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Rounding.h"
#include "engine/Pitch.h"
#include "frame/ScreenDriver.h"
#include "scoreview/Figures.h"
#include "users/Users.h"

namespace sonavo {
namespace {

constexpr std::array<std::string_view, durationCount> DurationNames{
    "sixteenth",
    "eighth",
    "dottedeigth",
    "quarter",
    "quarterAndSixteenth",
    "dottedQuarter",
    "dottedQuarterAndSixteenth",
    "HalfNote",
    "HalfnoteAndsixteenth",
    "HalfNoteAndEigth",
    "HalfNoteAndDottedEigth",
    "dottedHalfNote",
    "dottedHalfnoteAndSixteenth",
    "dottedHalfNoteAndEigth",
    "dottedHalfNoteAnddottedEigth",
    "wholeNote",
};

/// The first four pages show an octave each, from these pitches up: C4, C3, C2, C5.
constexpr int pitchPageStarts[] = {27, 15, 3, 39};
constexpr int noteDurationPage = 5;
constexpr int restDurationPage = 6;

constexpr int rowHeight = 20;
constexpr int lowestRowY = 290;
constexpr int barCenterX = 865;
constexpr int barHalfWidth = 60;
constexpr int barHeight = 18;
constexpr double pixelsPerLogFrequency = 480;
constexpr double pixelsPerMs = 0.8;
constexpr Color markerColor{0.2, 0.1, 0.3};

struct ColumnRec {
    int X;
    std::string_view Upper;
    std::string Lower;
};

int StatisticsPage = 1;

void PreviousPage() { StatisticsPage = std::max(StatisticsPage - 1, 1); }
void NextPage() { StatisticsPage = std::min(StatisticsPage + 1, restDurationPage); }
void Leave() { CurrentScreen = screenLessonSelection; }

WidgetRec StatisticsPreviousButton =
    Button("PreviousPage", {660, 790, 230, 248}, PreviousPage, ClickTo("get to the previous statistics page"));
WidgetRec StatisticsNextButton =
    Button("NextPage", {820, 950, 230, 248}, NextPage, ClickTo("get to the next statistics page"));
WidgetRec StatisticsQuitButton =
    DefaultButton("quit", {660, 709, 208, 226}, Leave, ClickTo("return to the lessons choice menu"));

const FormRec Form{
    .Widgets = {&StatisticsPreviousButton, &StatisticsNextButton, &StatisticsQuitButton},
    .StrayKey = {"", "Click \"Next\" or \"Previous\" to view all statistics",
                 "or click \"Quit\" to return to the lesson selection menu"},
};

struct SpreadRec {
    double Mean;
    double Deviation;
};

std::optional<SpreadRec> SpreadOf(int count, double sum, double sumOfSquares) {
    if (count <= 0) return std::nullopt;
    const double mean = sum / count;
    return SpreadRec{mean, std::sqrt(std::abs(sumOfSquares - mean * mean * count) / count)};
}

std::string Whole(double value) { return std::to_string(Nearest(value)); }

void DrawHeader(std::span<const ColumnRec> columns, int y) {
    SetColor(black);
    for (const ColumnRec& column : columns) {
        DrawText(column.Upper, column.X, y + rowHeight);
        DrawText(column.Lower, column.X, y);
    }
    SetColor(markerColor);
    DrawLine({barCenterX, y}, {barCenterX, lowestRowY}, textDepth);
}

void DrawValues(std::span<const ColumnRec> columns, std::initializer_list<std::string> values, int y) {
    SetColor(black);
    auto column = columns.begin();
    for (const std::string& value : values) DrawText(" " + value, column++->X, y);
}

/// In pixels from the target. The spread shades from yellow at its ends to red at the mean.
void DrawBar(double offset, double halfWidth, int y) {
    constexpr int shades = 16;
    const double center = barCenterX + offset;
    SetColor({0.5, 0, 0.3});
    FillRect({barCenterX - barHalfWidth, barCenterX + barHalfWidth, y, y + barHeight}, 9);
    for (int shade = 1; shade <= shades; ++shade) {
        const double reach = static_cast<double>(shade) / shades;
        SetColor({1, reach, 0});
        FillRect({center - halfWidth * reach, center + halfWidth * reach, y, y + barHeight}, outlineDepth);
    }
    SetColor(markerColor);
    DrawLine({center, y}, {center, y + rowHeight}, textDepth);
}

void DrawPitchStatRow(std::span<const ColumnRec> columns, const PitchStatRec& stat, double frequency, int y) {
    const auto spread = SpreadOf(stat.SamplesRespected, stat.SumLogFreq, stat.SumLogFreqSq);
    const double mean = spread ? std::exp(spread->Mean) : 0;
    DrawValues(columns,
               {stat.NoteName, Whole(stat.Presentations), Whole(stat.SamplesObserved), Whole(stat.Hits),
                Whole(stat.SamplesRespected), Whole(frequency), spread ? Whole(mean) : "n/a",
                spread ? Whole(mean * std::exp(spread->Deviation) - mean) : "n/a"},
               y);
    if (!spread) return;
    DrawBar(pixelsPerLogFrequency * std::log(mean / frequency), pixelsPerLogFrequency * spread->Deviation, y);
}

void DrawPitchPage(const UserRec& user, int lowestPitch) {
    const ColumnRec columns[] = {
        {35, "", "Note:"},
        {105, "No of Note", "Presentations:"},
        {245, "Samples", "Observed:"},
        {365, "", "Hits: "},
        {435, "Samples", "Respected:"},
        {545, "Note", "Frequence"},
        {635, "Your", "Mean:"},
        {695, "Your", "Std:"},
    };
    int y = 550;
    DrawHeader(columns, y);
    for (int pitch = lowestPitch; (y -= rowHeight) >= lowestRowY; ++pitch) {
        DrawPitchStatRow(columns, user.PitchStats[pitch], PitchFrequencyTable[pitch], y);
    }
}

void DrawDurationStatRow(std::span<const ColumnRec> columns, const TimingStatRec& stat, std::string_view name, int y) {
    const auto spread = SpreadOf(stat.Taken, stat.ErrSum, stat.ErrSumSq);
    // The count stands under the end of its heading, clear of the longest name.
    const std::string indent(16, ' ');
    DrawValues(columns,
               {std::string(name), indent + Whole(stat.Presentations), Whole(stat.Hits), Whole(stat.AfterMaximas),
                Whole(stat.Taken), spread ? Whole(spread->Mean) : "n/a", spread ? Whole(spread->Deviation) : "n/a"},
               y);
    if (spread) DrawBar(pixelsPerMs * spread->Mean, pixelsPerMs * spread->Deviation, y);
}

void DrawDurationPage(const UserRec& user, const std::string& subject, TimingStatRec DurationStatRec::*timing) {
    const ColumnRec columns[] = {
        {35, "", subject + "Duration: "},
        {165, "", subject + "Presentations: "},
        {365, "", "Hits: "},
        {415, "After", "Maximas"},
        {505, "Notes", "taken"},
        {585, "", "Mean: "},
        {675, "", "Std: "},
    };
    int y = 610;
    DrawHeader(columns, y);
    for (int duration = 0; duration < durationCount; ++duration) {
        DrawDurationStatRow(columns, user.DurationStats[duration].*timing, DurationNames[duration], y -= rowHeight);
    }
}

void DrawPage(const UserRec& user) {
    if (StatisticsPage == noteDurationPage) return DrawDurationPage(user, "Note", &DurationStatRec::Note);
    if (StatisticsPage == restDurationPage) return DrawDurationPage(user, "Rest", &DurationStatRec::Rest);
    DrawPitchPage(user, pitchPageStarts[StatisticsPage - 1]);
}

void DrawHeading() {
    const int tessituraX =
        std::max(330, 190 + characterWidth * static_cast<int>(CurrentUser.CurrentUserName.size() + 2));
    const LabelRec labels[] = {
        {"User:", 130, 705},
        {CurrentUser.CurrentUserName, 190, 705},
        {"Tessitura:", tessituraX, 705},
        {TessituraName(CurrentUser.CurrentTessitura), tessituraX + 100, 705},
    };
    DrawLabels(labels);
    DrawRule(25, 980, 697);
}

void DrawNavigation() {
    DrawTitledBox("Navigation:", {465, 983, 198, 246});
    SetColor(black);
    DrawText("Quit Statistcs .....", 470, 208);
    if (StatisticsPage > 1) DrawWidget(StatisticsPreviousButton);
    if (StatisticsPage < restDurationPage) DrawWidget(StatisticsNextButton);
    DrawWidget(StatisticsQuitButton);
}

}  // namespace

void EnterStatistics() {
    StatisticsPage = 1;
    KeyboardFocus.FocusedWidget = &StatisticsQuitButton;
}

void DisplayStatistics() {
    if (!ServeInput(Form)) return;
    BeginFrame();
    DrawTutorFrame(TutorFrame());
    DrawHeading();
    DrawTitledBox("Note Statistics:", {25, 983, 272, 670});
    DrawPage(UserTable[CurrentUser.CurrentUserIndex]);
    DrawNavigation();
    DrawMessageBar(iconStatistics, "Recognize Trends");
    EndFrame();
}

}  // namespace sonavo
