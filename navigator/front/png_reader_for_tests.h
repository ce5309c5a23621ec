// Reads back the PNG files this project writes (8-bit RGB, stored deflate
// blocks, no filters), checking every checksum: enough for the tests to look
// at screenshots pixel by pixel.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace front {

// Decodes a PNG held in memory in one pass over its chunks and one over the deflate blocks inside
// them, so that tests depend on no image library. TestCrc32 works bit by bit, without a table, and
// guards each chunk; DecodeStoredPng then joins the image data, unpacks it, checks its Adler sum
// and turns the rows into pixels. The first mismatch ends the work with a reason.
inline uint32_t TestCrc32(const uint8_t* d, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= d[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

// On failure why holds the reason and pixels is left alone, but width and height may already have
// changed. The returns use the comma operator: they set why, then yield false.
inline bool DecodeStoredPng(const std::vector<uint8_t>& png, std::vector<uint32_t>& pixels, int& width, int& height,
                            std::string& why) {
    auto be32 = [&](size_t at) {
        return (uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) | (uint32_t{png[at + 2]} << 8) | png[at + 3];
    };
    if (png.size() < 8 || std::memcmp(png.data(), "\x89PNG\r\n\x1A\n", 8) != 0) return why = "no signature", false;
    std::vector<uint8_t> z;
    size_t at = 8;
    width = height = 0;
    // A chunk has 12 bytes besides its data: length, type and CRC, four each.
    while (at + 12 <= png.size()) {
        const uint32_t len = be32(at);
        if (at + 12 + len > png.size()) return why = "chunk past the end", false;
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        // The CRC covers the type and the data but not the length, hence len + 4 bytes from at +
        // 4.
        if (TestCrc32(&png[at + 4], len + 4) != be32(at + 8 + len)) return why = "bad CRC in " + type, false;
        if (type == "IHDR") {
            width = static_cast<int>(be32(at + 8));
            height = static_cast<int>(be32(at + 12));
            if (png[at + 16] != 8 || png[at + 17] != 2) return why = "not 8-bit RGB", false;
        } else if (type == "IDAT") {
            // Image data may be split over several chunks at any byte, so it is joined before any
            // block is read.
            z.insert(z.end(), png.begin() + static_cast<ptrdiff_t>(at + 8), png.begin() + static_cast<ptrdiff_t>(at + 8 + len));
        }
        at += 12 + len;
    }
    std::vector<uint8_t> raw;
    // Steps over the two-byte zlib header.
    size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size()) return why = "deflate cut short", false;
        last = z[p] & 1;
        if ((z[p] >> 1) != 0) return why = "not a stored block", false;
        const size_t n = z[p + 1] | (z[p + 2] << 8);
        // The length is followed by its complement: 5 is stored as 0x0005 and 0xFFFA, which XOR to
        // 0xFFFF.
        if ((n ^ (z[p + 3] | (z[p + 4] << 8))) != 0xFFFF) return why = "bad block length", false;
        p += 5;
        if (p + n > z.size()) return why = "block past the end", false;
        raw.insert(raw.end(), z.begin() + static_cast<ptrdiff_t>(p), z.begin() + static_cast<ptrdiff_t>(p + n));
        p += n;
    }
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    if (p + 4 > z.size() || ((uint32_t{z[p]} << 24) | (uint32_t{z[p + 1]} << 16) | (uint32_t{z[p + 2]} << 8) | z[p + 3]) != ((b << 16) | a))
        return why = "bad Adler checksum", false;
    // Each row has one filter byte in front of its pixels: a width of 2 gives 7 bytes.
    const size_t row = 1 + 3 * static_cast<size_t>(width);
    if (raw.size() != row * static_cast<size_t>(height)) return why = "wrong amount of image data", false;
    pixels.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* px = &raw[y * row + 1 + 3 * static_cast<size_t>(x)];
            pixels[static_cast<size_t>(y) * width + x] = (uint32_t{px[0]} << 16) | (uint32_t{px[1]} << 8) | px[2];
        }
    return true;
}

}  // namespace front
