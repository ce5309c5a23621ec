// PNG files for the project's picture tools (the guide's pictures, the
// navigator's icon files), through libpng: an image of few colours is
// written with a palette, so that pictures of text screens stay small.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Writes width x height pixels of 0x00RRGGBB; alpha (one byte a pixel, 0
// transparent, 255 opaque) may be null for an opaque image. False, with the
// reason, when the file cannot be written.
bool write_png(const std::string& path, const uint32_t* pixels, const uint8_t* alpha, int width, int height,
               std::string& error);

// Reads a PNG file into pixels of 0x00RRGGBB (any alpha composed on black).
bool read_png(const std::string& path, std::vector<uint32_t>& pixels, int& width, int& height, std::string& error);

}  // namespace tools
