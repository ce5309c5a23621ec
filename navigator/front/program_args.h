// What the two front ends take from their own command lines.
#pragma once
#include <string>
#include <vector>

namespace front {

// The host path of the running executable.
std::string SelfPath();
// The directory part of a path ("." when it has none).
std::string DirectoryOf(const std::string& path);
// The program's command tail: the words joined by single spaces.
std::string JoinWords(const std::vector<std::string>& words);

struct DriveArgs {
    int screen_width = 1024, screen_height = 768;
    bool desktop = false;  // the layer's own Windows screen (default 640x480)
    std::string program;  // empty: the zepko next to the driver
    std::vector<std::string> words;  // the program's command line
};

// zepko-drive [--desktop] [--screen WxH] [--program PATH] [--] [ARGS...]. The options
// come first; the first word that is none (or everything after "--") starts
// the program's command line.
bool ParseDriveArgs(const std::vector<std::string>& args, DriveArgs& out, std::string& error);

// zepko's --desktop[=WxH]: true when arg is that option, with the screen's
// size (640x480 when none is given); error says what is wrong with a size.
bool ParseDesktopOption(const std::string& arg, int& width, int& height, std::string& error);

// The whole factor the layer's own screen of width x height is shown at: the
// largest that fits the display, at least 1; ZEPKO_SCALE (1 to 8) instead
// when it is set.
int ScreenScale(const char* setting, int display_width, int display_height, int width, int height);

}  // namespace front
