/// Looks at what the score view has drawn.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "scoreview/Score.h"
#include "support/ScriptedPlatform.h"
#include "support/score/ShownSong.h"

namespace sonavo {

class ScoreViewTest : public testing::Test {
protected:
    ScoreViewTest() {
        LoadScorePictures();
        ResetOptions();
    }

    /// In quarters at tempo 60, so that a plain note lasts a second and is 71.4 pixels wide.
    static void Show(const std::string& body, const std::string& chords = "z") {
        ShowSong("T:Scale\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n" + body, "L:1/4\n" + chords);
    }

    using Composer = void (*)(const ViewRec&, const ScoreRec&, int, int, int);

    static void Draw(Composer composer = DrawExerciseScore) {
        composer(View, ScoreInForce(), FrameClock.CaptureClockMs, Timeline.MelodyCursor, Timeline.ChordCursor);
        SwapBuffers();
    }

    static std::optional<scripted::TextRec> Text(std::string_view wanted) {
        for (const auto& text : scripted::ShownFrame().Texts) {
            if (text.Text == wanted) return text;
        }
        return std::nullopt;
    }

    static std::vector<Rect> Places(Texture texture) {
        std::vector<Rect> places;
        for (const auto& picture : scripted::ShownFrame().Pictures) {
            if (picture.Picture == texture) places.push_back(picture.Area);
        }
        return places;
    }

    /// The upright lines that begin at that height, also those drawn together with others.
    static std::vector<scripted::ShapeRec> UprightsFrom(int bottom) {
        std::vector<scripted::ShapeRec> lines;
        for (const auto& shape : scripted::ShownFrame().Shapes) {
            const auto& ends = shape.Points;
            const bool batch = shape.Kind == scripted::ShapeEnum::line && ends.size() % 2 == 0;
            if (ends.size() != 2 && !batch) continue;
            for (std::size_t end = 0; end + 1 < ends.size(); end += 2) {
                if (ends[end].X != ends[end + 1].X || ends[end].Y != bottom) continue;
                lines.push_back({shape.Kind, {ends[end], ends[end + 1]}, shape.Ink, shape.Depth});
            }
        }
        return lines;
    }
};

}  // namespace sonavo
