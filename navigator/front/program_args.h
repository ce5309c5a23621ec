// What the two front ends take from their own command lines.
#pragma once
#include <string>
#include <vector>

namespace front {

// The host path of the running executable.
std::string SelfPath();
// The directory part of a path ("." when it has none).
std::string DirectoryOf(const std::string& path);
// The words joined by single spaces.
std::string JoinWords(const std::vector<std::string>& words);
// The program's command tail as DOS would hand it on: the words joined by
// single spaces, each that names a host path with a name DOS could not hold
// (a space, a long name) given in DOS form with short names, so that the
// program, which takes the first word, gets the whole path.
std::string DosCommandTail(const std::vector<std::string>& words);

struct DriveArgs {
    bool help = false, version = false;
    int screen_width = 1024, screen_height = 768;
    bool desktop = false;  // the layer's own Windows screen (--screen's size, or 640x480)
    std::string program;  // empty: the zepko next to the driver
    std::vector<std::string> words;  // the program's command line
};

// zepko-drive [--help] [--version] [--desktop] [--screen WxH] [--program
// PATH] [--] [ARGS...]. The options come first; the first word that is none
// (or everything after "--") starts the program's command line. An unknown
// option is an error.
bool ParseDriveArgs(const std::vector<std::string>& args, DriveArgs& out, std::string& error);

// The size of the layer's own Windows screen when none is given.
constexpr int kDesktopScreenWidth = 640, kDesktopScreenHeight = 480;

// A screen size WIDTHxHEIGHT, from 320x200 to 8192x8192, given to option;
// false, with error saying what is wrong, for any other value.
bool ParseScreenSize(const std::string& option, const std::string& value, int& width, int& height,
                     std::string& error);

// The whole factor the layer's own screen of width x height is shown at: the
// largest that fits the display, at least 1; ZEPKO_SCALE (1 to 8) instead
// when it is set.
int ScreenScale(const char* setting, int display_width, int display_height, int width, int height);

}  // namespace front
