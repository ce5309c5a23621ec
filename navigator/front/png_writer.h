// The PNG writer for screenshots: 8-bit RGB, compressed by libpng.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace front {

// The PNG file of width x height pixels of 0x00RRGGBB; empty when libpng
// cannot make it (no memory).
std::vector<uint8_t> EncodePng(const uint32_t* pixels, int width, int height);

// Writes it to path; false (with errno set) when the file cannot be written,
// and then no file is left half written: a file is replaced only when whole.
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height);

}  // namespace front
