// The program file's resources and its image for the loader: the icon
// "ZEPKO___" (a white Z on a blue tile with a yellow pointer), 32 by 32
// pixels in 16 colours, in the Windows 3.x icon format (a BITMAPINFOHEADER,
// the 16-colour palette, the 4-bit XOR bitmap and the 1-bit AND mask, rows
// bottom up), its icon group, and the name table that maps the name to it.
#include <array>

#include "task.h"
#include "zepko.h"

namespace {

// One character per pixel: '.' transparent, otherwise the palette index in hex.
constexpr const char* kIconArt[32] = {
    "................................",
    "...44444444444444444444444444...",
    "..4CCCCCCCCCCCCCCCCCCCCCCCCCC4..",
    ".4CCCCCCCCCCCCCCCCCCCCCCCCCCCC4.",
    ".4CCCCCCCCCCCCCCCCCCCCCCCCCCCC4.",
    ".4CCCCCCCCCCCCCCCCCCCCCCCCCCCC4.",
    ".4CCCCCFFFFFFFFFFFFFFFFFFCCCCC4.",
    ".4CCCCCFFFFFFFFFFFFFFFFFFCCCCC4.",
    ".4CCCCCFFFFFFFFFFFFFFFFFFCCCCC4.",
    ".4CCCCCFFFFFFFFFFFFFFFFFFCCCCC4.",
    ".4CCCCCCCCCCCCCCCCCCFFFFFCCCCC4.",
    ".4CCCCCCCCCCCCCCCCCFFFFFCCCCCC4.",
    ".4CCCCCCCCCCCCCCCCFFFFFCCCCCCC4.",
    ".4CCCCCCCCCCCCCCFFFFFCCCCCCCCC4.",
    ".4CCCCCCCCCCCCCFFFFFCCCCCCCCCC4.",
    ".4CCCCCCCCCCCCFFFFFCCCCCCCCCCC4.",
    ".4CCCCCCCCCCCFFFFFCCCCCCCCCCCC4.",
    ".4CCCCCCCCCCFFFFFCCCCCCCCCCCCC4.",
    ".4CCCCCCCCCFFFFFCCCCCCCCCCCCCC4.",
    ".4CCCCCCCFFFFFCCCCCCCCCCCCCCCC4.",
    ".4CCCCCCFFFFFCCCCCCCCCCCCCCCCC4.",
    ".4CCCCCFFFFFCCCCCCCCCCCCCCCCCC4.",
    ".4CCCCCFFFFFFFFFFFFFFFFFFCCCCC4.",
    ".4CCCCCFFFFFFFFFFFFFFFFBBBBBBC4.",
    ".4CCCCCFFFFFFFFFFFFFFFFBBBBBCC4.",
    ".4CCCCCFFFFFFFFFFFFFFFFBBBBCCC4.",
    ".4CCCCCCCCCCCCCCCCCCCCCBBBCCCC4.",
    ".4CCCCCCCCCCCCCCCCCCCCCBBCCCCC4.",
    ".4CCCCCCCCCCCCCCCCCCCCCBCCCCCC4.",
    "..4CCCCCCCCCCCCCCCCCCCCCCCCCC4..",
    "...44444444444444444444444444...",
    "................................",
};

// The 16 colours of the VGA palette, written out as RGBQUADs (blue, green, red, 0).
constexpr BYTE kPalette[16][3] = {
    {0, 0, 0},       {0x80, 0, 0},    {0, 0x80, 0},    {0x80, 0x80, 0},
    {0, 0, 0x80},    {0x80, 0, 0x80}, {0, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0, 0},  {0, 0xFF, 0},    {0xFF, 0xFF, 0},
    {0, 0, 0xFF},    {0xFF, 0, 0xFF}, {0, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};  // red, green, blue of each index

constexpr size_t kHeaderSize = 40, kPaletteSize = 64, kXorSize = 32 * 16, kAndSize = 32 * 4;
constexpr size_t kIconSize = kHeaderSize + kPaletteSize + kXorSize + kAndSize;

constexpr int pixel(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // transparent
}

constexpr std::array<BYTE, kIconSize> make_icon() {
    std::array<BYTE, kIconSize> out{};
    size_t at = 0;
    auto put = [&](DWORD v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at++] = static_cast<BYTE>(v >> (8 * i));
    };
    put(40, 4);        // biSize
    put(32, 4);        // biWidth
    put(64, 4);        // biHeight: the XOR bitmap and the AND mask
    put(1, 2);         // biPlanes
    put(4, 2);         // biBitCount
    put(0, 4);         // biCompression
    put(kXorSize + kAndSize, 4);
    put(0, 4);
    put(0, 4);
    put(16, 4);        // biClrUsed
    put(0, 4);
    for (const auto& rgb : kPalette) {
        out[at++] = rgb[2];
        out[at++] = rgb[1];
        out[at++] = rgb[0];
        out[at++] = 0;
    }
    for (int row = 31; row >= 0; --row) {  // bottom row first
        for (int x = 0; x < 32; x += 2) {
            int a = pixel(kIconArt[row][x]), b = pixel(kIconArt[row][x + 1]);
            out[at++] = static_cast<BYTE>(((a < 0 ? 0 : a) << 4) | (b < 0 ? 0 : b));
        }
    }
    for (int row = 31; row >= 0; --row) {
        for (int x = 0; x < 32; x += 8) {
            BYTE mask = 0;
            for (int i = 0; i < 8; ++i) {
                if (pixel(kIconArt[row][x + i]) < 0) mask = static_cast<BYTE>(mask | (0x80 >> i));
            }
            out[at++] = mask;  // 1: the screen shows through
        }
    }
    return out;
}

constexpr auto kIcon = make_icon();

constexpr WORD kIconId = 1;

// The icon group: a header (reserved, type 1, one image) and the image's
// directory entry (32 x 32, 16 colours, one plane, 4 bits, its size, its id).
constexpr BYTE kIconGroup[] = {
    0, 0, 1, 0, 1, 0,
    32, 32, 16, 0, 1, 0, 4, 0,
    LOBYTE(kIconSize & 0xFFFF), HIBYTE(kIconSize & 0xFFFF), 0, 0,
    LOBYTE(kIconId), HIBYTE(kIconId),
};

// The name table: one entry (its length, the type and id as ordinals, an
// empty type name, the name), then a length of 0.
constexpr BYTE kNameTable[] = {
    16, 0,
    LOBYTE(0x8000 | win::RT_GROUP_ICON), HIBYTE(0x8000 | win::RT_GROUP_ICON),
    LOBYTE(0x8000 | kIconId), HIBYTE(0x8000 | kIconId),
    0,
    'Z', 'E', 'P', 'K', 'O', '_', '_', '_', 0,
    0, 0,
};
static_assert(sizeof kNameTable == 18);

constexpr win::ResourceEntry kResources[] = {
    {win::RT_ICON, nullptr, kIconId, kIcon.data(), kIcon.size()},
    {win::RT_GROUP_ICON, kIconName, kIconId, kIconGroup, sizeof kIconGroup},
    {win::RT_NAMETABLE, nullptr, 1, kNameTable, sizeof kNameTable},
    {0, nullptr, 0, nullptr, 0},
};

}  // namespace

const win::TaskImage win::ProgramImage{TaskEntry, DosStubEntry, kResources};
