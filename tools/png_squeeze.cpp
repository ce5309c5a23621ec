// png_squeeze: writes a PNG picture again, compressed and with a palette
// when it has few colours (zepko-drive writes its screenshots in full RGB).
//
//   png_squeeze IN.png OUT.png
#include <cstdio>
#include <string>
#include <vector>

#include "png_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_squeeze IN.png OUT.png\n");
        return 1;
    }
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    std::string error;
    if (!tools::read_png(argv[1], pixels, width, height, error) ||
        !tools::write_png(argv[2], pixels.data(), nullptr, width, height, error)) {
        std::fprintf(stderr, "png_squeeze: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
