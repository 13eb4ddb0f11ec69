#include "screens/lesson/LessonPage.h"

#include "content/Catalogue.h"
#include "content/LessonLoader.h"
#include "frame/Screens.h"
#include "frame/Text.h"
#include "scoreview/Figures.h"
#include "users/Users.h"

namespace sonavo {

void DrawLessonPage(const TextLines& lines, int panelBottom) {
    DrawTutorFrame(TutorFrame());
    DrawRule(25, 980, 585);
    // Half white, so that the background shows through.
    SetColor(white.WithAlpha(0.5));
    FillRect({90, 910, panelBottom, 560}, backTextDepth);

    const LabelRec heading[] = {
        {"User:", 130, 620},
        {"Tessitura:", 330, 620},
        {TessituraName(CurrentUser.CurrentTessitura), 430, 620},
        {"Lesson:", 130, 590},
        {LessonIds[CurrentLesson], 196, 590},
    };
    DrawLabels(heading);
    DrawTextWithin(CurrentUser.CurrentUserName, 190, 620, 135);
    for (int line = 0; line < std::ssize(lines); ++line) DrawText(lines[line], 130, 540 - 20 * line);
}

void GoOnToLesson() { CurrentScreen = FirstScreenOfLesson(CurrentLesson); }

}  // namespace sonavo
