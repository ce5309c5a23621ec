// The header index: which lines it takes, IntStart with the typo workaround,
// ranges, the position lookup and the record store in global memory.
#include <random>
#include <vector>

#include "layer_fixture.h"

namespace {

std::string header(char category, const std::string& ints, const std::string& rest = "--") {
    std::string line = std::string("--------") + category + "-" + ints + rest;
    line.resize(std::max<size_t>(line.size(), 30), '-');
    return line + "\r\n";
}

std::string topic(char category, const std::string& ints, const std::string& rest = "--") {
    return header(category, ints, rest) + "INT " + ints + " - title\r\n\ttext line\r\n";
}

}  // namespace

class Index : public TaskTest {
protected:
    void load(const std::string& text) {
        InitIndexMemory();
        ResetIndex();
        open_list(text);
        WORD length;
        if (ReadLine(true, length)) IndexRemainingLines();
        IntStart[256] = EntryCount;
        FileClose();
    }
    EntryRecord record(WORD n) {
        EntryRecord r{};
        EXPECT_TRUE(FetchBytes(EntryAddress(n), &r, sizeof r));
        return r;
    }
    std::pair<WORD, WORD> range(WORD v) {  // first entry number, count
        DWORD address;
        WORD count;
        IntRange(v, address, count);
        return {static_cast<WORD>(address / sizeof(EntryRecord)), count};
    }
};

TEST_F(Index, TypoWorkaroundWithdrawsAnUpwardMistypedStart) {
    load("Interrupt List title\r\n" + topic('D', "21") + topic('D', "21") + topic('D', "31") + topic('D', "21") +
         topic('D', "22") + topic('D', "2F") + topic('D', "31"));
    EXPECT_EQ(EntryCount, 7);
    EXPECT_EQ(TypoCount, 1);
    EXPECT_EQ(IntStart[0x21], 0);
    EXPECT_EQ(IntStart[0x22], 4);
    EXPECT_EQ(IntStart[0x31], 6);
    EXPECT_EQ(range(0x21), std::make_pair(WORD{0}, WORD{4}));  // the mistyped entry lies inside 21's range
    EXPECT_EQ(range(0x31), std::make_pair(WORD{6}, WORD{1}));  // the last range runs to the end
    EXPECT_EQ(range(0x30).second, 0);
}

TEST_F(Index, DownwardMistypeGivesEmptyRangesNotWrappedOnes) {
    load("title\n" + topic('D', "10") + topic('D', "20") + topic('D', "05") + topic('D', "30"));
    EXPECT_EQ(TypoCount, 1);
    EXPECT_EQ(IntStart[0x20], kNoEntry);
    EXPECT_EQ(range(0x05).second, 0);  // its next start (10) lies below it
    EXPECT_EQ(range(0x10), std::make_pair(WORD{0}, WORD{3}));
}

TEST_F(Index, WhichLinesAreEntries) {
    std::string text = header('D', "21");  // a first line that is a header is only the caption
    text += topic('!', "--", "Section-Name---");
    text += "--------D-21----------\r\n";              // 23 characters: text
    text += "-------xD-214C-------------------\r\n";   // not eight dashes: text
    text += std::string(40, '-') + "\r\n";           // dashes only: an entry of category '-'
    text += topic('v', "2f");
    text += topic('V', "2F");
    text += header('x', "zz");                        // unreadable digits: an entry, no range
    text += "--------D-314C------------------";        // the last line without a line end
    load(text);
    ASSERT_EQ(EntryCount, 6);
    EXPECT_EQ(record(0).Category, '!');
    EXPECT_EQ(std::string(record(0).IntDigits, 2), "Se");
    EXPECT_EQ(record(1).Category, '-');
    EXPECT_EQ(IntStart[0x2F], 2);  // lower case digits: the same interrupt
    EXPECT_EQ(range(0x2F).second, 3);  // 2f, 2F and the entry with unreadable digits
    EXPECT_EQ(IntStart[0x31], 5);
    EXPECT_EQ(TypoCount, 0);
}

TEST_F(Index, NoHeadersAndEmptyFiles) {
    for (const std::string& text : {std::string(), std::string("title only"), std::string("a\nb\nc\n")}) {
        load(text);
        EXPECT_EQ(EntryCount, 0);
        for (int v = 0; v < 256; ++v) ASSERT_EQ(IntStart[v], kNoEntry);
        DWORD address, position;
        EXPECT_FALSE(FindEntryAt(0, 5, address, position));
    }
}

TEST_F(Index, FindEntryAtGivesTheEntryHoldingAPosition) {
    std::string text = "title\r\n";
    const DWORD first = text.size();
    text += topic('D', "21");
    const DWORD second = text.size();
    text += topic('D', "21", "4C");
    const DWORD third = text.size();
    text += topic('D', "22");
    load(text);
    ASSERT_EQ(EntryCount, 3);
    struct Case {
        DWORD start, p;
        bool ok;
        DWORD header;
    };
    const Case cases[] = {
        {0, 0, false, 0},                       // before the first header
        {0, first - 1, false, 0},
        {0, first, true, first},
        {0, second - 1, true, first},
        {0, second + 3, true, second},
        {0, third + 1000, true, third},         // past the end: the last entry
        {17, third, true, third},               // from a record found before
        {34, second, false, 0},                 // the start record lies after p
        {51, third, false, 0},                  // no such record
    };
    for (const Case& c : cases) {
        DWORD address = 99, position = 99;
        ASSERT_EQ(FindEntryAt(c.start, c.p, address, position), c.ok) << c.p;
        if (c.ok) {
            EXPECT_EQ(position, c.header) << c.p;
            EXPECT_EQ(DWORD{record(static_cast<WORD>(address / sizeof(EntryRecord))).HeaderPosition}, c.header);
        }
    }
}

TEST_F(Index, RecordsAcrossBlocksWithOneBlockLocked) {
    // Entry 3855 begins at 65,535 and ends in the second block.
    std::string text = "title\n";
    for (int i = 0; i < 4000; ++i) text += header('D', i < 3855 ? "21" : "22", i == 3855 ? "AB" : "--");
    load(text);
    ASSERT_EQ(EntryCount, 4000);
    EntryRecord r = record(3855);
    EXPECT_EQ(std::string(r.FunctionChars, 2), "AB");
    EXPECT_EQ(DWORD{r.HeaderPosition}, 6u + 3855u * 32u);
    EXPECT_EQ(range(0x22), std::make_pair(WORD{3855}, WORD{145}));
    EXPECT_EQ(win::GlobalBlockCount(), 2u);
    FreeIndex();
    EXPECT_EQ(win::GlobalBlockCount(), 0u);
}

TEST_F(Index, StopsAtTheLastEntryNumber) {
    std::string text = "title\n";
    text.reserve(70001 * 26);
    for (int i = 0; i < 70000; ++i) text += "--------D-21------------\n";
    load(text);
    EXPECT_EQ(EntryCount, kMaxEntries);
    EXPECT_TRUE(IndexFull);
    EXPECT_EQ(IntStart[256], kMaxEntries);
    EXPECT_EQ(range(0x21), std::make_pair(WORD{0}, kMaxEntries));
    EXPECT_EQ(DWORD{record(kMaxEntries - 1).HeaderPosition}, 6u + (kMaxEntries - 1u) * 25u);
    EXPECT_EQ(IndexEnd, 6u + kMaxEntries * 25u) << "the first header left out";
}

TEST_F(Index, BlocksThatCannotBeAllocatedLeaveGapsNotWrongEntries) {
    win::SetGlobalMemoryLimit(70000);  // one block of the store, not two
    std::string text = "title\n";
    for (int i = 0; i < 4000; ++i) text += header('D', i < 3900 ? "21" : "22");
    load(text);
    EXPECT_EQ(EntryCount, 4000);
    EntryRecord r;
    EXPECT_TRUE(FetchBytes(EntryAddress(10), &r, sizeof r));
    EXPECT_FALSE(FetchBytes(EntryAddress(3855), &r, sizeof r));  // half in the missing block
    EXPECT_FALSE(FetchBytes(EntryAddress(3950), &r, sizeof r));
    BYTE b;
    EXPECT_FALSE(FetchByte(EntryAddress(3950), b));
    EXPECT_FALSE(FetchByte(0xFFFFFFFF, b));  // block number 256 and more
    DWORD address, position;
    EXPECT_FALSE(FindEntryAt(0, 1u << 30, address, position));
}

TEST_F(Index, SkippingToDashLinesFindsWhatReadingEveryLineFinds) {
    // Inputs of header lines, text, dashes, every kind of line end and 0x1A,
    // with lines across the 8 KB block boundaries; the index must hold the
    // same entries as one built by reading every line with ReadLine.
    const std::string pieces[] = {"--------D-21----------------", "--------V-2F00----------", "-", "--",
                                  "text", "\t-", "\r", "\n", "\r\n", "\x1A", std::string(300, '-'), std::string(90, 'x')};
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        std::string text = "title\n";
        bool with_eot = round % 3 == 0;
        while (text.size() < 40000) {
            size_t pick = random() % std::size(pieces);
            if (pieces[pick] == "\x1A" && (!with_eot || random() % 8)) continue;
            text += pieces[pick];
        }
        load(text);
        std::vector<std::pair<DWORD, char>> fast;
        for (WORD n = 0; n < EntryCount; ++n) fast.emplace_back(DWORD{record(n).HeaderPosition}, char{record(n).Category});

        std::vector<std::pair<DWORD, char>> slow;
        open_list(text);
        WORD length;
        ReadLine(true, length);
        for (;;) {
            DWORD position = FileTell();
            if (!ReadLine(true, length)) break;
            EntryRecord r;
            if (ParseHeader(LineBuffer, length, position, r)) slow.emplace_back(position, r.Category);
        }
        FileClose();
        ASSERT_EQ(fast, slow) << "round " << round;
        if (!with_eot) {
            EXPECT_GT(slow.size(), 50u) << "round " << round;
        }
    }
}
