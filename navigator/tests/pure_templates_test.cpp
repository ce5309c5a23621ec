// The stored dialog templates, byte for byte where it matters, and the
// centring arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zepko.h"

namespace {

// One dialog item unpacked from its stored bytes: five words at offsets 0 to 8, the style at 10,
// the class byte at 14 and the text from 15 up to its NUL.
struct Item {
    WORD x, y, width, height, id;
    DWORD style;
    BYTE cls;
    std::string text;
};

// Walks the packed items of a template. They vary in length with their texts, so an item is
// reached by stepping from the one before it, as many times as the count in byte 4 says.
std::vector<Item> items_of(const BYTE* t) {
    std::vector<Item> out;
    const BYTE* item = TemplateFirstItem(t);
    for (int n = t[4]; n > 0; --n, item = TemplateNextItem(item)) {
        const char* text = reinterpret_cast<const char*>(item + 15);
        // The byte after the text's NUL. EXPECT lets the walk go on, so the caller still gets the
        // list to compare.
        EXPECT_EQ(item[15 + std::strlen(text) + 1], 0) << "creation data size";
        out.push_back({TemplateWord(item), TemplateWord(item + 2), TemplateWord(item + 4), TemplateWord(item + 6),
                       TemplateWord(item + 8), TemplateDword(item + 10), item[14], text});
    }
    return out;
}

}  // namespace

TEST(StoredTemplates, HeadersAndLengths) {
    struct Case {
        const BYTE* t;
        size_t size;
        int items;
        WORD width, height;
        const char* caption;
    };
    const Case cases[] = {
        {NavigatorTemplate, 355, 14, 316, 226, "ZEPKO V1.00"},
        {SearchTemplate, 246, 9, 210, 108, "Full Text Search"},
        {AboutTemplate, 239, 7, 200, 114, "About ZEPKO"},
    };
    for (const Case& c : cases) {
        // The length is worked out from the bytes and held against the stored size, so a text
        // changed in a template needs its size changed here too.
        EXPECT_EQ(TemplateLength(c.t), c.size) << c.caption;
        EXPECT_EQ(TemplateDword(c.t), 0x00C80081u);
        EXPECT_EQ(c.t[4], c.items);
        EXPECT_EQ(TemplateWord(c.t + 9), c.width);
        EXPECT_EQ(TemplateWord(c.t + 11), c.height);
        // Bytes 13 and 14 are the menu and class names, both empty and thus a single NUL. The
        // caption starts at 15 because of that; a name in either place would shift it and the
        // items.
        EXPECT_EQ(c.t[13], 0);
        EXPECT_EQ(c.t[14], 0);
        EXPECT_STREQ(reinterpret_cast<const char*>(c.t + 15), c.caption);
        for (const Item& item : items_of(c.t)) {
            // Comparing with the mask itself demands both bits; a plain test for nonzero would
            // pass with one.
            EXPECT_EQ(item.style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE) << item.text;
        }
    }
}

TEST(StoredTemplates, NavigatorItems) {
    // The order counts as well as the values: Windows takes the tab order from it, and a label's
    // mnemonic moves the focus to the next control that accepts it, so "&Category" has to stand
    // directly before list 1000. The labels share the id 0xFFFF.
    const std::vector<Item> expect = {
        {7, 5, 166, 8, 0xFFFF, 0x50020000, 0x82, "&Category"},
        {7, 15, 166, 72, 1000, 0x50A10003, 0x83, ""},
        {181, 5, 20, 8, 0xFFFF, 0x50020000, 0x82, "&INT"},
        {181, 15, 20, 72, 1001, 0x50A10001, 0x83, ""},
        {209, 5, 60, 8, 0xFFFF, 0x50020000, 0x82, "&Function"},
        {209, 15, 60, 72, 1002, 0x50A10001, 0x83, ""},
        {0, 94, 316, 136, 1003, 0x50810081, 0x83, ""},
        {276, 6, 34, 15, 1004, 0x50030001, 0x80, "&Search"},
        {276, 23, 34, 15, 1005, 0x50000000, 0x80, "&About"},
        {276, 40, 34, 15, 1006, 0x50000000, 0x80, "E&xit"},
        {276, 57, 17, 15, 1007, 0x50000000, 0x80, "&<    <    <"},
        {293, 57, 17, 15, 1008, 0x50000000, 0x80, "&>    >    >"},
        {276, 72, 17, 15, 1009, 0x50000000, 0x80, "&-    <<    -"},
        {293, 72, 17, 15, 1010, 0x50000000, 0x80, "&+    >>    +"},
    };
    std::vector<Item> got = items_of(NavigatorTemplate);
    // Must come before the loop, which indexes both lists by the size of one.
    ASSERT_EQ(got.size(), expect.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].x, expect[i].x);
        EXPECT_EQ(got[i].y, expect[i].y);
        EXPECT_EQ(got[i].width, expect[i].width);
        EXPECT_EQ(got[i].height, expect[i].height);
        EXPECT_EQ(got[i].id, expect[i].id);
        EXPECT_EQ(got[i].style, expect[i].style);
        EXPECT_EQ(got[i].cls, expect[i].cls);
        EXPECT_EQ(got[i].text, expect[i].text);
    }
}

TEST(StoredTemplates, SearchAndAboutItems) {
    struct Expect {
        WORD id;
        DWORD style;
        BYTE cls;
        const char* text;
    };
    const Expect search[] = {
        {0xFFFF, 0x50020000, 0x82, "&Pattern"},        {2000, 0x50810084, 0x81, ""},
        {0xFFFF, 0x50000007, 0x82, ""},                {2001, 0x50030003, 0x80, "  Allow &Wildcards"},
        {2002, 0x50000003, 0x80, "  Ignore &Case"},    {2004, 0x50030001, 0x80, "&Start"},
        {2005, 0x50000000, 0x80, "E&xit"},             {0xFFFF, 0x50020000, 0x82, "&Locations"},
        {2003, 0x50A10001, 0x83, ""},
    };
    // These items are compared by id, style, class and text; of the positions, just two numbers of
    // the last list are checked below.
    std::vector<Item> got = items_of(SearchTemplate);
    ASSERT_EQ(got.size(), std::size(search));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].id, search[i].id) << i;
        EXPECT_EQ(got[i].style, search[i].style) << i;
        EXPECT_EQ(got[i].cls, search[i].cls) << i;
        EXPECT_EQ(got[i].text, search[i].text) << i;
    }
    // Index 8 is the locations list, id 2003.
    EXPECT_EQ(got[8].x, 117);
    EXPECT_EQ(got[8].height, 80);

    const DWORD aboutStyles[] = {0x50000003, 0x50000003, 0x50020001, 0x58800005, 0x50000007, 0x50000004,
                                 0x50000004};
    got = items_of(AboutTemplate);
    ASSERT_EQ(got.size(), 7u);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].style, aboutStyles[i]) << i;
    EXPECT_EQ(got[0].text, "ZEPKO___");
    EXPECT_EQ(got[1].text, "ZEPKO___");
    // With this id the button reports the standard IDOK command to the dialog procedure.
    EXPECT_EQ(got[2].id, IDOK);
    // The About text: four lines, the first empty, then name, version, date.
    const std::string& text = got[3].text;
    // A backward search from position 0 can match nowhere but there, so this tests that the text
    // starts with a line end.
    EXPECT_EQ(text.rfind("\r\n", 0), 0u);
    // One joined string, so that the two lines must follow each other directly. It ends in a
    // blank, and what comes after that is left open.
    EXPECT_NE(text.find("\r\nVersion 1.00\r\n10.02.1995 "), std::string::npos);
}

// The result is half of what the screen, in dialog units, has left beside the dialog. For 640
// pixels, factor 4 and unit 8: 2560 / 8 = 320, less 316 is 4, half of that is 2.
TEST(CentreCoordinate, PlacesDialogsOnTheScreen) {
    struct Case {
        int screen, factor;
        WORD unit, size, expect;
    };
    // The row with unit 7 pins the rounding: 2560 - 7 * 316 = 348, and 348 / 7 is 49 with 5 over.
    // Cut to 49 it would give 24, rounded to 50 it gives 25. A unit of 0 must give 0 without a
    // division.
    const Case cases[] = {
        {640, 4, 8, 316, 2},   {480, 8, 16, 226, 7},  // the navigator on 640 x 480
        {640, 4, 8, 210, 55},  {480, 8, 16, 108, 66}, // the search dialog
        {640, 4, 8, 200, 60},  {480, 8, 16, 114, 63}, // the About box
        {640, 4, 7, 316, 25},                          // t 348, q 49 r 5 rounds up to 50
        {320, 4, 8, 316, 0},   {200, 8, 16, 226, 0},   // larger than the screen: at the edge, never negative
        {640, 4, 0, 316, 0},                           // no base unit
    };
    for (const Case& c : cases) {
        // The screen size goes in already multiplied, 4 across and 8 down, and has to fit a WORD:
        // the largest here is 480 * 8 = 3840, while 16384 * 4 would wrap to 0.
        EXPECT_EQ(CentreCoordinate(static_cast<WORD>(c.screen * c.factor), c.unit, c.size), c.expect)
            << c.screen << " " << c.unit << " " << c.size;
    }
}
