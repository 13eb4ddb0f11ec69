/// The table of tempo markings, and the refrain at seven of them.

#include <algorithm>

#include "frame/Text.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/tempo/TempoPieces.h"
#include "lessons/tempo/TempoScore.h"
#include "lessons/tempo/TempoScript.h"
#include "lessons/tempo/TempoTopics.h"

namespace sonavo {
namespace {

constexpr std::string_view tableHeader =
    "Tempo Markings    Speed in words                             Beats per minute";

/// From the top of the table.
constexpr std::string_view tableRows[] = {
    "Prestissimo       extremely fast                             more than 200bpm",
    "Presto            very fast                                  168-200 bpm",
    "Allegrissimo      very fast",
    "Vivacissimo       very fast and lively",
    "Vivace            lively and fast (quicker than allegro)     140 bpm)",
    "Allegro           fast, quickly and bright                   120-139 bpm",
    "Allegro moderato  moderately quick                           112-124 bpm",
    "Allegretto        moderately fast (but less so than allegro)",
    "Moderato          moderately                                 101-110 bpm",
    "Andantino         slightly faster than andante",
    "Andante           at a walking pace                          76-108 bpm",
    "Andante Moderato  a bit slower than andante",
    "Adagietto         rather slow                                70-80 bpm",
    "Adagio            slow and stately (literally, \"at ease\")    66-76 bpm",
    "Larghetto         rather broadly                             60-66 bpm",
    "Largo             broadly                                    40-60 bpm",
    "Lento             slowly                                     40-60 bpm",
    "Grave             slow and solemn                            20-40 bpm",
    "Larghissimo       very, very slow                            20 bpm and below",
};

constexpr int allRows = std::size(tableRows);
constexpr int rowHeight = 23;
constexpr Rect tableArea{90, 810, 200, 660};

constexpr int countOffStep = 36;

PictureSetRec MetronomePicture{34, {{512, 512}}};

bool IsDemonstrated(std::string_view row) {
    const std::string_view name = row.substr(0, row.find("  "));
    return std::ranges::count(tempoMarkings, name, &TempoMarkingRec::Name) > 0;
}

/// The rules between the columns, from the left.
constexpr int columnRules[] = {90, 245, 635, 810};

/// The rows are set in columns of the regular font's characters, each column's text a little right of its rule. The
/// longest description leaves room before the next rule; one that would not is narrowed.
void DrawTableRow(std::string_view row, int y) {
    constexpr int inset = 5;
    constexpr int gap = 5;
    constexpr size_t speedColumn = 18;
    constexpr size_t beatsColumn = 61;
    const int speedX = columnRules[1] + inset;
    DrawText(row.substr(0, speedColumn), columnRules[0] + inset, y);
    if (row.size() <= speedColumn) return;
    const std::string_view speed = row.substr(speedColumn, beatsColumn - speedColumn);
    DrawTextWithin(speed.substr(0, speed.find_last_not_of(' ') + 1), speedX, y, columnRules[2] - gap - speedX);
    if (row.size() > beatsColumn) DrawText(row.substr(beatsColumn), columnRules[2] + inset, y);
}

/// The grid is always complete; the rows fill it from the slowest marking upward.
void DrawTempoMarkingsTable(int rowsShown, bool highlight = false) {
    const auto textY = [](int row) { return tableArea.Y1 + 4 + row * rowHeight; };
    SetColor(white);
    FillRect(tableArea, backdropDepth);
    SetColor(black);
    DrawTableRow(tableHeader, textY(allRows));
    for (int row = 0; row < rowsShown; ++row) {
        const std::string_view text = tableRows[allRows - 1 - row];
        SetColor(highlight && IsDemonstrated(text) ? Color{1, 0, 0} : captionBlue);
        DrawTableRow(text, textY(row));
    }
    SetColor(captionBlue);
    for (double y = tableArea.Y1; y <= tableArea.Y2; y += rowHeight) {
        DrawLine({tableArea.X1, y}, {tableArea.X2, y}, pictureDepth);
    }
    for (const int x : columnRules) DrawLine({x, tableArea.Y1}, {x, tableArea.Y2}, pictureDepth);
}

void ClimbTheTable() {
    DrawTempoMarkingsTable(Glide(1, allRows, climbFirstStep, climbLastStep));
    DrawNarrator(At(800, Glide(138, 552, climbFirstStep, climbLastStep), posePointLeft));
}

// clang-format off
constexpr DirectionRec markings[] = {
    {tempoMarkingsTopicStep, tempoMarkingsTopicStep + 3, [] { DrawWaitingBar(Narration.ScriptStep - tempoMarkingsTopicStep, 3); }},
    {tempoMarkingsTopicStep + 2, tempoMarkingsTopicStep + 2, [] { LoadPictures(MetronomePicture); }},
    {tempoMarkingsTopicStep + 3, tempoMarkingsTopicStep + 3, [] { JumpToStep(nowTheNotationStep); }},
    {tempoMarkingsTopicStep, soInTheMiddleStep - 1, DrawTempoScene},
    {theTempoMarkingsStep, larghissimoTheSlowestStep - 1, [] { DrawTempoMarkingsTable(0); }},
    {larghissimoTheSlowestStep, climbFirstStep - 1, [] { DrawTempoMarkingsTable(1); }},
    {climbFirstStep, climbLastStep - 1, ClimbTheTable},
    {climbLastStep, todayMetronomesStep - 1, [] { DrawTempoMarkingsTable(allRows); }},
    {todayMetronomesStep, inTheUpcomingStep - 1, [] { DrawSetPicture(MetronomePicture, 0, Point{200, 120}, 12); }},
    {inTheUpcomingStep, soListenCarefullyStep - 1, [] { DrawTempoMarkingsTable(allRows); }},
    {soListenCarefullyStep, asAVisualCueStep - 1, [] { DrawTempoMarkingsTable(allRows, true); }},
    {asAVisualCueStep, tempoMarkingsEndStep, [] { DrawTempoMarkingsTable(allRows); }},
    {tempoMarkingsEndStep, tempoMarkingsEndStep, GoToNextTopic},
};
static_assert(WindowsWithin(markings, tempoMarkingsTopicStep, tempoMarkingsEndStep));
// clang-format on

int DemonstratedMarking() { return Narration.LessonTopic - topicLargo; }

void DemonstrateMarking() {
    const std::string name(tempoMarkings[DemonstratedMarking()].Name);
    StartDemonstration(TempoDemonstration({"Demo: " + name, "Listen to " + name}));
}

constexpr DirectionRec markingDemo[] = {
    {scriptFirstStep, countOffStep, DrawTempoScene},
    {scriptFirstStep, countOffStep, DrawTempoRing},
    {countOffStep, countOffStep, DemonstrateMarking},
};
static_assert(WindowsWithin(markingDemo, scriptFirstStep, countOffStep));

}  // namespace

void EnterTempoMarkings(ArrivalEnum arrival) {
    if (arrival != ArrivalEnum::byScript) LoadPiece(QuarterNotesPiece(120));
    TempoView = {};
}

void DisplayTempoMarkings() { NarrateTopic(markings, TempoMarkingsCues); }

void EnterMarkingDemo(ArrivalEnum) {
    LoadRefrain(DemonstratedMarking());
    TempoView = {.Marking = DemonstratedMarking(), .WalkingDistance = true};
}

void DisplayMarkingDemo() { NarrateTopic(markingDemo, MarkingNameCues(DemonstratedMarking())); }

}  // namespace sonavo
