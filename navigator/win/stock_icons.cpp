// The stock icons of USER (LoadIcon with no instance): the application's
// window, and the four message-box icons as Windows 3.1 showed them. Each is
// a 32 x 32 picture in the sixteen colours of the system palette, one
// character a pixel:
//   .  transparent   K  black   W  white   R  red   G  green
//   Y  yellow        B  blue    N  navy (the caption)
#include <cstring>
#include <memory>

#include "user.h"

namespace win {
namespace {

using Picture = const char* const[32];

// IDI_APPLICATION: a window with a navy caption.
constexpr Picture kApplication = {
    "................................",
    "................................",
    "................................",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "..KNNNNNNNNNNNNNNNNNNNNNNNNNNK..",
    "..KNNNNNNNNNNNNNNNNNNNNNNNNNNK..",
    "..KNNNNNNNNNNNNNNNNNNNNNNNNNNK..",
    "..KNNNNNNNNNNNNNNNNNNNNNNNNNNK..",
    "..KNNNNNNNNNNNNNNNNNNNNNNNNNNK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "................................",
    "................................",
    "................................",
};

// IDI_HAND: a red stop sign with "STOP" on it.
constexpr Picture kHand = {
    ".........KKKKKKKKKKKKKK.........",
    "........KKWWWWWWWWWWWWKK........",
    ".......KKWWRRRRRRRRRRWWKK.......",
    "......KKWWRRRRRRRRRRRRWWKK......",
    ".....KKWWRRRRRRRRRRRRRRWWKK.....",
    "....KKWWRRRRRRRRRRRRRRRRWWKK....",
    "...KKWWRRRRRRRRRRRRRRRRRRWWKK...",
    "..KKWWRRRRRRRRRRRRRRRRRRRRWWKK..",
    ".KKWWRRRRRRRRRRRRRRRRRRRRRRWWKK.",
    "KKWWRRRRRRRRRRRRRRRRRRRRRRRRWWKK",
    "KWWRRRRRRRRRRRRRRRRRRRRRRRRRRWWK",
    "KWRRRRRRRRRRRRRRRRRRRRRRRRRRRRWK",
    "KWRRWWWWRRWWWWWWRRWWWWRRWWWWWRWK",
    "KWRWWRRWWRRRWWRRRWWRRWWRWWRRWWWK",
    "KWRWWRRRRRRRWWRRRWWRRWWRWWRRWWWK",
    "KWRRWWWWRRRRWWRRRWWRRWWRWWWWWRWK",
    "KWRRRRRWWRRRWWRRRWWRRWWRWWRRRRWK",
    "KWRWWRRWWRRRWWRRRWWRRWWRWWRRRRWK",
    "KWRRWWWWRRRRWWRRRRWWWWRRWWRRRRWK",
    "KWRRRRRRRRRRRRRRRRRRRRRRRRRRRRWK",
    "KWRRRRRRRRRRRRRRRRRRRRRRRRRRRRWK",
    "KWWRRRRRRRRRRRRRRRRRRRRRRRRRRWWK",
    "KKWWRRRRRRRRRRRRRRRRRRRRRRRRWWKK",
    ".KKWWRRRRRRRRRRRRRRRRRRRRRRWWKK.",
    "..KKWWRRRRRRRRRRRRRRRRRRRRWWKK..",
    "...KKWWRRRRRRRRRRRRRRRRRRWWKK...",
    "....KKWWRRRRRRRRRRRRRRRRWWKK....",
    ".....KKWWRRRRRRRRRRRRRRWWKK.....",
    "......KKWWRRRRRRRRRRRRWWKK......",
    ".......KKWWRRRRRRRRRRWWKK.......",
    "........KKWWWWWWWWWWWWKK........",
    ".........KKKKKKKKKKKKKK.........",
};

// IDI_QUESTION: a white question mark on a green disc.
constexpr Picture kQuestion = {
    "................................",
    "...........KKKKKKKKKK...........",
    "........KKKGGGGGGGGGGKKK........",
    ".......KKGGGGGGGGGGGGGGKK.......",
    "......KGGGGGGGGGGGGGGGGGGK......",
    ".....KGGGGGGGGGGGGGGGGGGGGK.....",
    "....KGGGGGGGGGGGGGGGGGGGGGGK....",
    "...KGGGGGGGGGGGGGGGGGGGGGGGGK...",
    "..KKGGGGGGGGGGGGGGGGGGGGGGGGKK..",
    "..KGGGGGGGGGGGGGGGGGGGGGGGGGGK..",
    "..KGGGGGGGGGGWWWWWWGGGGGGGGGGK..",
    ".KGGGGGGGGGGWWGGGGWWGGGGGGGGGGK.",
    ".KGGGGGGGGGGWWGGGGWWGGGGGGGGGGK.",
    ".KGGGGGGGGGGGGGGGGWWGGGGGGGGGGK.",
    ".KGGGGGGGGGGGGGGGWWGGGGGGGGGGGK.",
    ".KGGGGGGGGGGGGGGWWGGGGGGGGGGGGK.",
    ".KGGGGGGGGGGGGGWWGGGGGGGGGGGGGK.",
    ".KGGGGGGGGGGGGGWWGGGGGGGGGGGGGK.",
    ".KGGGGGGGGGGGGGGGGGGGGGGGGGGGGK.",
    ".KGGGGGGGGGGGGGWWGGGGGGGGGGGGGK.",
    ".KGGGGGGGGGGGGGWWGGGGGGGGGGGGGK.",
    "..KGGGGGGGGGGGGGGGGGGGGGGGGGGK..",
    "..KGGGGGGGGGGGGGGGGGGGGGGGGGGK..",
    "..KKGGGGGGGGGGGGGGGGGGGGGGGGKK..",
    "...KGGGGGGGGGGGGGGGGGGGGGGGGK...",
    "....KGGGGGGGGGGGGGGGGGGGGGGK....",
    ".....KGGGGGGGGGGGGGGGGGGGGK.....",
    "......KGGGGGGGGGGGGGGGGGGK......",
    ".......KKGGGGGGGGGGGGGGKK.......",
    "........KKKGGGGGGGGGGKKK........",
    "...........KKKKKKKKKK...........",
    "................................",
};

// IDI_EXCLAMATION: a black exclamation mark on a yellow disc.
constexpr Picture kExclamation = {
    "................................",
    "...........KKKKKKKKKK...........",
    "........KKKYYYYYYYYYYKKK........",
    ".......KKYYYYYYYYYYYYYYKK.......",
    "......KYYYYYYYYYYYYYYYYYYK......",
    ".....KYYYYYYYYYYYYYYYYYYYYK.....",
    "....KYYYYYYYYYYYYYYYYYYYYYYK....",
    "...KYYYYYYYYYYYYYYYYYYYYYYYYK...",
    "..KKYYYYYYYYYYYYYYYYYYYYYYYYKK..",
    "..KYYYYYYYYYYYYYYYYYYYYYYYYYYK..",
    "..KYYYYYYYYYYYKKKYYYYYYYYYYYYK..",
    ".KYYYYYYYYYYYYKKKYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYKKKYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYKKKYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYKKKYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYKKKYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYKKKYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYYYYYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYYYYYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYKKKYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYKKKYYYYYYYYYYYYYK.",
    "..KYYYYYYYYYYYYYYYYYYYYYYYYYYK..",
    "..KYYYYYYYYYYYYYYYYYYYYYYYYYYK..",
    "..KKYYYYYYYYYYYYYYYYYYYYYYYYKK..",
    "...KYYYYYYYYYYYYYYYYYYYYYYYYK...",
    "....KYYYYYYYYYYYYYYYYYYYYYYK....",
    ".....KYYYYYYYYYYYYYYYYYYYYK.....",
    "......KYYYYYYYYYYYYYYYYYYK......",
    ".......KKYYYYYYYYYYYYYYKK.......",
    "........KKKYYYYYYYYYYKKK........",
    "...........KKKKKKKKKK...........",
    "................................",
};

// IDI_ASTERISK: a white letter i on a blue disc.
constexpr Picture kAsterisk = {
    "................................",
    "...........KKKKKKKKKK...........",
    "........KKKBBBBBBBBBBKKK........",
    ".......KKBBBBBBBBBBBBBBKK.......",
    "......KBBBBBBBBBBBBBBBBBBK......",
    ".....KBBBBBBBBBBBBBBBBBBBBK.....",
    "....KBBBBBBBBBBBBBBBBBBBBBBK....",
    "...KBBBBBBBBBBBBBBBBBBBBBBBBK...",
    "..KKBBBBBBBBBBBBBBBBBBBBBBBBKK..",
    "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK..",
    "..KBBBBBBBBBBBBWWBBBBBBBBBBBBK..",
    ".KBBBBBBBBBBBBBWWBBBBBBBBBBBBBK.",
    ".KBBBBBBBBBBBBBBBBBBBBBBBBBBBBK.",
    ".KBBBBBBBBBBBBWWWBBBBBBBBBBBBBK.",
    ".KBBBBBBBBBBBBBWWBBBBBBBBBBBBBK.",
    ".KBBBBBBBBBBBBBWWBBBBBBBBBBBBBK.",
    ".KBBBBBBBBBBBBBWWBBBBBBBBBBBBBK.",
    ".KBBBBBBBBBBBBBWWBBBBBBBBBBBBBK.",
    ".KBBBBBBBBBBBBBWWBBBBBBBBBBBBBK.",
    ".KBBBBBBBBBBBBWWWWBBBBBBBBBBBBK.",
    ".KBBBBBBBBBBBBBBBBBBBBBBBBBBBBK.",
    "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK..",
    "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK..",
    "..KKBBBBBBBBBBBBBBBBBBBBBBBBKK..",
    "...KBBBBBBBBBBBBBBBBBBBBBBBBK...",
    "....KBBBBBBBBBBBBBBBBBBBBBBK....",
    ".....KBBBBBBBBBBBBBBBBBBBBK.....",
    "......KBBBBBBBBBBBBBBBBBBK......",
    ".......KKBBBBBBBBBBBBBBKK.......",
    "........KKKBBBBBBBBBBKKK........",
    "...........KKKKKKKKKK...........",
    "................................",
};

// Turns one picture character into a pixel value laid out as 0xRRGGBB, with red in the high byte.
// That is the reverse of the byte order the RGB() macro packs into a COLORREF, so values from the
// two must not be mixed. StockIcon calls it for opaque pixels only; transparency is carried by the
// mask, as no value returned here can express it.
uint32_t ColourOf(char c) {
    switch (c) {
        case 'W': return 0xFFFFFF;
        case 'R': return 0xFF0000;
        // Green, like navy below, is the half-intensity shade (0x80 in its channel), while red,
        // yellow and blue use the full 0xFF. White lettering on the question mark's disc therefore
        // stands on dark green.
        case 'G': return 0x008000;
        case 'Y': return 0xFFFF00;
        case 'B': return 0x0000FF;
        case 'N': return 0x000080;
        // Black has no case of its own: 'K' lands here, and so does any character missing from the
        // legend. A mistyped letter in a picture thus shows as a black dot, not as an error, and a
        // new colour needs a case here before a picture can use it.
        default: return 0x000000;
    }
}

}  // namespace

// Builds the picture for a stock icon number as a fresh image that the caller owns; nothing is
// cached, so two calls with the same id give two separate images. An id outside the five known
// ones yields null, which the caller has to check for.
std::unique_ptr<IconImage> StockIcon(WORD id) {
    // The order is the lookup: entry n belongs to id 32512 + n, so entries can't be rearranged or
    // inserted in the middle without changing which icon an id gives. The table holds pointers, so
    // the pictures themselves are not copied.
    static const Picture* const pictures[] = {&kApplication, &kHand, &kQuestion, &kExclamation, &kAsterisk};
    // This test has to come before the subtraction below, since it is what keeps the index within
    // 0 to 4. A sixth picture needs the upper bound raised along with the table.
    if (id < 32512 || id > 32516) return nullptr;
    // For example, 32514 gives index 2, the question mark. The reference keeps the full type of 32
    // row pointers.
    const Picture& picture = *pictures[id - 32512];
    auto img = std::make_unique<IconImage>();
    // Both loops trust the pictures to be exactly 32 rows of 32 characters. A row one character
    // short would have its terminating zero read as an opaque black pixel, and a shorter one would
    // be read past its end.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const char c = picture[y][x];
            // The mask is set where the icon is drawn and clear where the background shows
            // through, the opposite sense to the AND mask of a Windows icon file. Rows are stored
            // top to bottom: the 'N' at row 4, column 3 of the application icon goes to index 4 *
            // 32 + 3 = 131.
            img->mask[y * 32 + x] = c != '.';
            // A transparent pixel and a black one both store 0 here, so only the mask tells them
            // apart; code that draws the image can't treat colour 0 as see-through without losing
            // the black outlines.
            img->pixels[y * 32 + x] = c == '.' ? 0 : ColourOf(c);
        }
    }
    return img;
}

}  // namespace win
