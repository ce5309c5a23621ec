// zepko_icon_png: the program's own icon (the 32 x 32 image its name
// "ZEPKO___" reaches in its resources, decoded as the layer's LoadIcon
// decodes it) as a PNG file of SIZE x SIZE pixels, each pixel of the icon a
// square of SIZE / 32 (nearest neighbour), transparent where the icon's mask
// lets the screen show through. The build makes the desktop's icon files
// with it.
//
//   zepko_icon_png OUT.png SIZE
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "inspect.h"
#include "png_file.h"
#include "task.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if (size < 32 || size % 32 != 0 || size > 1024) {
        std::fprintf(stderr, "usage: zepko_icon_png OUT.png SIZE (32, 64, 96, ...)\n");
        return 1;
    }
    uint32_t icon[32 * 32];
    uint8_t mask[32 * 32];
    if (!win::ResourceIcon(win::ProgramImage.resources, "ZEPKO___", icon, mask)) {
        std::fprintf(stderr, "zepko_icon_png: the program has no icon ZEPKO___\n");
        return 1;
    }
    const int scale = size / 32;
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    std::vector<uint8_t> alpha(pixels.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int from = (y / scale) * 32 + x / scale;
            pixels[static_cast<size_t>(y) * size + x] = icon[from];
            alpha[static_cast<size_t>(y) * size + x] = mask[from] ? 255 : 0;
        }
    }
    std::string error;
    if (!tools::write_png(argv[1], pixels.data(), alpha.data(), size, size, error)) {
        std::fprintf(stderr, "zepko_icon_png: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
