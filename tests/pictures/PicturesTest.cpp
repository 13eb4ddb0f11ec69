#include <gmock/gmock.h>

#include "pictures/Manifest.h"
#include "pictures/Render.h"
#include "pictures/Template.h"

namespace sonavo::tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Expand(const std::string& source) {
    const std::map<std::string, std::string> sources = {{"main", source}, {"part", "<?default a=1 b=2?>[{a}{b}]"}};
    return ExpandSource("main", {}, [&](const std::string& name) { return sources.at(name); });
}

TEST(PictureSources, Expand) {
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3 - 8 / 4 / 2} {-1 % 27} {-(1 - 1)}", "6 26 0"},
        {"{1 < 2 and 'a' != 'a' or 2 >= 2 ? 'yes' : 'no'}", "yes"},
        {"{ease(-1, 0,10, 2,20)} {ease(1, 0,10, 2,20)} {ease(3, 0,10, 2,20)}", "10 15 20"},
        {"<?let a={1 + 1} b=\"x {a}\"?>{b}", "x 2"},
        {"<?for i=1..3|7?><?if i % 2?>{i}<?else?>-<?end?><?end?>", "1-37"},
        {"<?let a=5?><?include part b={a + 1}?><?include part?>", "[56][52]"},
        {"<?import part?>{b}", "2"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(Expand(source), expected) << source;
}

TEST(PictureSources, AMistakeStopsTheBuildAndIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"{colour}", "main: {colour}: unknown name colour"},
        {"{1 2}", "unexpected '2'"},
        {"{1 / 0}", "no finite number"},
        {"{mix(1, 2)}", "no function mix"},
        {"<?if 1?>", "lacks its 'end'"},
        {"<?include main?>", "includes itself"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([&] { Expand(source); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
    EXPECT_THROW(RenderSvg("<g>", 4, 4), std::runtime_error);
    EXPECT_THAT([] { ParseManifest("\na.svg pose=1"); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 2")));
}

TEST(PictureManifest, TheLastSettingOfARunChangesFastest) {
    std::vector<std::string> pictures;
    for (const EntryRec& entry : ParseManifest("# two poses\n\ncat.svg 19x21 pose=sit|run frame=0..1\n")) {
        pictures.push_back(Substitute("{pose}{frame} {width}", entry.Settings));
    }
    EXPECT_THAT(pictures, ElementsAre("sit0 19", "sit1 19", "run0 19", "run1 19"));
}

TEST(PictureRendering, EdgesAndTheClearPixelsBesideThemKeepTheShapesColour) {
    const BitmapRec picture = RenderSvg(R"(<rect width="1.5" height="1" fill="#ff00ff"/>)", 2, 2);
    EXPECT_THAT(picture.Rgba, ElementsAre(255, 0, 255, 255, 255, 0, 255, 128, 255, 0, 255, 0, 255, 0, 255, 0));
}

}  // namespace
}  // namespace sonavo::tools
