// The user's guide stays true: its pictures are the ones the gallery and the
// first program paint today, every picture is shown, and every listing is
// the file it quotes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/drawing/Bitmap.h"
#include "support/PixelProbe.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = ORVA_SOURCE_DIR;
// Where the gallery (--snapshot-dir) and the first program (--snapshot)
// wrote their pictures just before this suite ran.
const fs::path kFresh = ORVA_GUIDE_FRESH_DIR;
const fs::path kKept = kSource / "docs" / "guide";
const char* const kRegenerate = "run scripts/guide-pictures.sh and commit docs/guide";

// A channel may move this much between two renderings and still be the
// same picture (the PNG bytes are not compared: the encoder may differ).
constexpr int kTolerance = 2;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> Pictures(const fs::path& dir) {
    std::set<std::string> names;
    if (!fs::is_directory(dir)) return names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
    return names;
}

::testing::AssertionResult SamePicture(const fs::path& fresh, const fs::path& kept) {
    System::Drawing::Bitmap a(fresh.string()), b(kept.string());
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return ::testing::AssertionFailure() << "the size is now " << a.GetWidth() << " x " << a.GetHeight()
                                             << ", the guide's is " << b.GetWidth() << " x " << b.GetHeight();
    int differing = 0;
    std::string first;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (Orva::Test::ChannelDistance(a.GetPixel(x, y), b.GetPixel(x, y)) > kTolerance && differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + Orva::Test::Argb(a.GetPixel(x, y)) +
                        " instead of " + Orva::Test::Argb(b.GetPixel(x, y));
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at " << first;
}

}  // namespace

TEST(GuidePictures, AreTheOnesPaintedToday) {
    const std::set<std::string> fresh = Pictures(kFresh), kept = Pictures(kKept);
    ASSERT_FALSE(fresh.empty()) << "no picture was written to " << kFresh;
    EXPECT_TRUE(fresh.count("first-program.png")) << "the first program wrote no picture";
    for (const std::string& name : fresh) {
        if (!kept.count(name)) {
            ADD_FAILURE() << "docs/guide/" << name << " is missing: " << kRegenerate;
            continue;
        }
        EXPECT_TRUE(SamePicture(kFresh / name, kKept / name)) << "docs/guide/" << name << " is out of date: " << kRegenerate;
    }
    for (const std::string& name : kept)
        EXPECT_TRUE(fresh.count(name)) << "docs/guide/" << name << " is no longer painted: " << kRegenerate;
}

TEST(GuideText, ShowsEveryPictureAndOnlyThoseThatExist) {
    const std::string guide = Read(kSource / "docs" / "guide.md");
    ASSERT_FALSE(guide.empty());
    std::set<std::string> shown;
    const std::regex image(R"(!\[[^\]]*\]\(guide/([^)]+\.png)\))");
    for (std::sregex_iterator it(guide.begin(), guide.end(), image), end; it != end; ++it) shown.insert((*it)[1]);
    const std::set<std::string> kept = Pictures(kKept);
    for (const std::string& name : kept) EXPECT_TRUE(shown.count(name)) << "the guide does not show guide/" << name;
    for (const std::string& name : shown) EXPECT_TRUE(kept.count(name)) << "the guide shows guide/" << name << ", which does not exist";
}

// A listing is a fenced block right after a line "<!-- file: PATH -->"; it
// must be that file of the tree, whole.
TEST(GuideText, ListingsAreTheFilesTheyQuote) {
    const std::string guide = Read(kSource / "docs" / "guide.md");
    const std::regex listing(R"(<!-- file: ([^ ]+) -->\n```[a-z]*\n([\s\S]*?)```\n)");
    std::set<std::string> quoted;
    for (std::sregex_iterator it(guide.begin(), guide.end(), listing), end; it != end; ++it) {
        const std::string path = (*it)[1];
        quoted.insert(path);
        const std::string file = Read(kSource / path);
        EXPECT_FALSE(file.empty()) << path << " is not in the tree";
        EXPECT_EQ((*it)[2].str(), file) << "the guide's listing of " << path << " differs from the file";
    }
    for (const char* path : {"examples/first_program/CMakeLists.txt", "examples/first_program/FirstForm.h",
                             "examples/first_program/main.cpp", "tests/guide/first_form_test.cpp"})
        EXPECT_TRUE(quoted.count(path)) << "the guide does not quote " << path;
}
