// Code page 437 as the PC's screen shows it.
#include <gtest/gtest.h>

#include <string>

#include "cp437.h"

namespace {

TEST(ScreenCp437, CellsShowNulAsABlankAndTheRestAsTheirSymbols) {
    EXPECT_EQ(pc::cp437_to_unicode(0x00), U' ');
    EXPECT_EQ(pc::cp437_to_unicode(0x01), U'\u263A');
    EXPECT_EQ(pc::cp437_to_unicode(0x7F), U'\u2302');
    EXPECT_EQ(pc::cp437_to_utf8(std::string("a\0\x01\xCD", 4)), "a \u263A\u2550");
}

}  // namespace
