// The shared string helpers and the message-table dispatch.
#include <gtest/gtest.h>

#include <string>

#include "zepko.h"

// The position and the source are passed by reference and move with the call; the room left comes
// back as the result and has to be handed to the next call.
TEST(AppendString, ConsecutiveCallsConcatenate) {
    char buffer[32];
    char* at = buffer;
    WORD room = sizeof buffer;
    const char* const textA = "Sorry... ";
    // A separate pointer, since the call moves it and the start is needed for the last check.
    const char* a = textA;
    const char* b = "C:\\X";
    room = AppendString(at, room, a);
    // The position was left on the first text's NUL, so this text overwrites it and the two join.
    // Nine characters leave 32 - 9 = 23 bytes, four more leave 19; the final NUL is not deducted.
    room = AppendString(at, room, b);
    EXPECT_STREQ(buffer, "Sorry... C:\\X");
    EXPECT_EQ(room, 32 - 13);
    EXPECT_EQ(at, buffer + 13);
    EXPECT_EQ(a, textA + 10);  // past the NUL of a source that fitted
}

TEST(AppendString, CutsToRoomAndKeepsSourceWhenItDidNotFit) {
    struct Case {
        WORD room;
        const char* expect;
        WORD left;
        bool sourceMoved;
    };
    // Room counts the NUL. With 6, five characters are stored and 1 byte is left for the NUL; with
    // 5, the text is cut to four characters and again 1 is left. An unmoved source is how a caller
    // can tell that the text was cut.
    const Case cases[] = {
        {6, "abcde", 1, true},  // exactly fits: five characters and the NUL
        {5, "abcd", 1, false},
        {1, "", 1, false},
    };
    for (const Case& c : cases) {
        char buffer[8];
        // The filler shows a write beyond the room: the largest room is 6, so index c.room still
        // lies within the eight bytes.
        std::memset(buffer, 'x', sizeof buffer);
        char* at = buffer;
        const char* source = "abcde";
        const char* start = source;
        WORD left = AppendString(at, c.room, source);
        EXPECT_STREQ(buffer, c.expect) << c.room;
        EXPECT_EQ(left, c.left) << c.room;
        EXPECT_EQ(source != start, c.sourceMoved) << c.room;
        EXPECT_EQ(buffer[c.room], 'x') << "wrote past its room " << c.room;
    }
}

// With no room there is no place even for a NUL, so the buffer stays unterminated.
TEST(AppendString, RoomZeroWritesNothing) {
    char buffer[2] = {'x', 'x'};
    char* at = buffer;
    const char* source = "abc";
    EXPECT_EQ(AppendString(at, 0, source), 0);
    EXPECT_EQ(buffer[0], 'x');
}

TEST(SameString, ExactComparison) {
    struct Case {
        const char *a, *b;
        bool same;
    };
    // Case, a trailing blank and a prefix on either side each make a difference.
    const Case cases[] = {
        {"Categories", "Categories", true}, {"categories", "Categories", false}, {"Categories ", "Categories", false},
        {"", "", true},                     {"Cat", "Categories", false},       {"Categories", "Cat", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SameString(c.a, c.b), c.same) << c.a << "|" << c.b;
}

namespace {
// Records which handler ran; it accumulates, so a handler called twice or in addition to another
// would show.
std::string trail;
LRESULT first(HWND, UINT, WPARAM, LPARAM) {
    trail += "first";
    return 11;
}
LRESULT second(HWND, UINT, WPARAM, LPARAM) {
    trail += "second";
    return 22;
}
LRESULT fallback(HWND, UINT, WPARAM, LPARAM) {
    trail += "default";
    return 33;
}
// Key 5 is listed twice with different handlers: were the later pair to win, the result would be
// 22 and not 11. The closing pair carries the default handler.
const MessagePair kTable[] = {{5, first}, {7, second}, {5, second}, {kTableEnd, fallback}};
}  // namespace

TEST(DispatchByKey, FirstPairWinsAndMissingKeysRunTheDefault) {
    struct Case {
        WORD key;
        LRESULT result;
        const char* ran;
    };
    const Case cases[] = {{5, 11, "first"}, {7, 22, "second"}, {6, 33, "default"}, {0xFFFF, 33, "default"}};
    for (const Case& c : cases) {
        trail.clear();
        // The last four arguments are fillers that the handlers ignore; their passing on is not
        // checked here.
        EXPECT_EQ(DispatchByKey(c.key, kTable, 1, 2, 3, 4), c.result) << c.key;
        EXPECT_EQ(trail, c.ran) << c.key;
    }
}
