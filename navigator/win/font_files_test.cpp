// Where the font files are found: the folder set by WIN16_FONT_DIR first,
// then wherever fontconfig knows them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "font.h"

namespace win {
namespace {

namespace fs = std::filesystem;

class FontFiles : public ::testing::Test {
protected:
    fs::path dir;
    std::string real;  // the machine's DejaVuSans.ttf
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "font_files_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        real = FontconfigFontFile("DejaVuSans.ttf", "");
        if (const char* d = std::getenv("WIN16_FONT_DIR")) saved_ = d;
    }
    void TearDown() override {
        if (saved_.empty()) ::unsetenv("WIN16_FONT_DIR");
        else ::setenv("WIN16_FONT_DIR", saved_.c_str(), 1);
        fs::remove_all(dir);
    }
    std::string saved_;
};

TEST_F(FontFiles, FontconfigKnowsTheMachinesDejaVu) {
    ASSERT_FALSE(real.empty()) << "fontconfig finds no DejaVuSans.ttf on this machine";
    EXPECT_EQ(fs::path(real).filename(), "DejaVuSans.ttf");
    EXPECT_TRUE(fs::is_regular_file(real));
    EXPECT_EQ(fs::path(FontconfigFontFile("DejaVuSansMono-Bold.ttf", "")).filename(), "DejaVuSansMono-Bold.ttf");
    EXPECT_EQ(FontconfigFontFile("NoSuchFont-Regular.ttf", ""), "");
    ::unsetenv("WIN16_FONT_DIR");
    EXPECT_EQ(FindFontFile("DejaVuSans.ttf"), real);
}

TEST_F(FontFiles, TheFolderSetIsLookedInFirst) {
    ASSERT_FALSE(real.empty());
    fs::copy_file(real, dir / "DejaVuSans.ttf");
    ::setenv("WIN16_FONT_DIR", dir.c_str(), 1);
    EXPECT_EQ(FindFontFile("DejaVuSans.ttf"), (dir / "DejaVuSans.ttf").string());
    // A file the folder does not have is still found elsewhere.
    EXPECT_EQ(fs::path(FindFontFile("DejaVuSansMono.ttf")).filename(), "DejaVuSansMono.ttf");
}

TEST_F(FontFiles, DejaVuInAFolderOfItsOwnIsFoundThroughTheConfiguration) {
    // A machine whose fonts live where no fixed folder names them: only its
    // fontconfig configuration tells where.
    ASSERT_FALSE(real.empty());
    fs::create_directories(dir / "elsewhere" / "dejavu");
    fs::copy_file(real, dir / "elsewhere" / "dejavu" / "DejaVuSans.ttf");
    const fs::path config = dir / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << (dir / "elsewhere").string()
                          << "</dir>\n  <cachedir>" << (dir / "cache").string() << "</cachedir>\n</fontconfig>\n";
    EXPECT_EQ(FontconfigFontFile("DejaVuSans.ttf", config.string()),
              (dir / "elsewhere" / "dejavu" / "DejaVuSans.ttf").string());
    EXPECT_EQ(FontconfigFontFile("DejaVuSansMono.ttf", config.string()), "") << "that configuration knows no other";
}

}  // namespace
}  // namespace win
