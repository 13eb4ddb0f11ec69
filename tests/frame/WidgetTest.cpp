#include <gtest/gtest.h>

#include <algorithm>

#include "frame/Widget.h"
#include "platform/Drawing.h"
#include "support/ScriptedPlatform.h"

namespace sonavo {
namespace {

/// What one pop-up button 120 pixels wide shows of its caption, and whether its arrow is there.
scripted::FrameRec DrawPopup(const std::string& caption) {
    const WidgetRec button = PopupButton(caption, {330, 450, 446, 464}, {{caption}, "Choose", [](int) {}}, {});
    DrawWidget(button);
    SwapBuffers();
    return scripted::ShownFrame();
}

TEST(WidgetTest, APopupCaptionStaysClearOfItsArrow) {
    struct Case {
        std::string Caption;
        std::string Shown;
        FontEnum Font;
    };
    const Case cases[] = {
        {"NoCountOff", "NoCountOff", FontEnum::regular},
        // Too wide beside the arrow in the regular font, but not in the narrow one.
        {"withFirstNote", "withFirstNote", FontEnum::narrow},
        {"a caption far too long to fit", "a caption far too", FontEnum::narrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        const scripted::FrameRec frame = DrawPopup(c.Caption);
        ASSERT_EQ(frame.Texts.size(), 1U);
        const scripted::TextRec& text = frame.Texts.front();
        EXPECT_EQ(text.Text, c.Shown);
        EXPECT_EQ(text.Font, c.Font);
        const auto arrow = std::ranges::find(frame.Shapes, scripted::ShapeEnum::polygon, &scripted::ShapeRec::Kind);
        ASSERT_NE(arrow, frame.Shapes.end());
        const double arrowLeft = std::ranges::min(arrow->Points, {}, &Point::X).X;
        EXPECT_LT(text.Position.X + BitmapTextWidth(text.Font, text.Text), arrowLeft);
    }
}

TEST(WidgetTest, AButtonCaptionEndsInsideTheButton) {
    const WidgetRec button = Button("1234567890123", {0, 120, 0, 18}, [] {}, {});
    DrawWidget(button);
    SwapBuffers();
    const scripted::TextRec& text = scripted::ShownFrame().Texts.front();
    EXPECT_LE(text.Position.X + BitmapTextWidth(text.Font, text.Text), button.Area.X2);
}

}  // namespace
}  // namespace sonavo
