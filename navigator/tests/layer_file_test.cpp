// The file layer on KERNEL's DOS services: the line reader, the search view,
// the settings reader, over ordinary text and over input that is not.
#include <random>
#include <vector>

#include "layer_fixture.h"

namespace {

// Feeds byte strings through the file layer and compares what its readers return with what is
// expected. The fixture's lines and view each open a text, read it to its end and close it again;
// lines also notes the file offset at which each line begins. Fixed tables cover line ends, tabs,
// cuts and block ends. For random text and for single odd bytes, a simple reader built on NextByte
// supplies the expected lines. The readers share one open file, its cursor and LineBuffer, so one
// pass has to be closed before the next begins.
struct Line {
    std::string text;
    DWORD start;
};

}  // namespace

class FileLayer : public TaskTest {
protected:
    std::vector<Line> lines(const std::string& bytes, bool expand) {
        open_list(bytes);
        std::vector<Line> out;
        // The guard ends the loop should ReadLine keep succeeding without moving on.
        for (int guard = 0; guard < 100000; ++guard) {
            DWORD start = FileTell();
            WORD length;
            if (!ReadLine(expand, length)) break;
            // A length below kLineRoom leaves a place for the closing zero checked next. The text
            // is copied by its length, as it may hold zero bytes itself.
            EXPECT_LT(length, kLineRoom);
            EXPECT_EQ(LineBuffer[length], '\0');
            out.push_back({std::string(LineBuffer, length), start});
        }
        FileClose();
        return out;
    }
    std::string view(const std::string& bytes) {
        open_list(bytes);
        std::string out;
        // c is both the character before and the one returned. Starting with a blank makes blanks
        // at the head of the text part of a run already given, so they vanish.
        BYTE c = ' ';
        while (NextTextChar(c, c)) out += static_cast<char>(c);
        FileClose();
        return out;
    }
};

TEST_F(FileLayer, ReadLineSplitsLinesAtEveryKindOfLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        bool expand;
        std::vector<std::string> expect;
    };
    const std::string long250(250, 'x');
    // A tab fills up to the next multiple of 8, so A and a tab make 8 columns. After 196
    // characters the next stop is 200, but only 199 fit: three blanks are added and the rest of
    // the line, z included, is dropped. A literal such as "ab\x1A" "cd" is split because c and d
    // would otherwise be read as further hex digits.
    const Case cases[] = {
        {"CR LF", "ab\r\ncd\r\n", true, {"ab", "cd"}},
        {"no final LF", "ab\ncd", true, {"ab", "cd"}},
        {"bare CR", "ab\rcd\ref\n", true, {"ab", "cd", "ef"}},
        {"empty lines", "\n\r\n\n", true, {"", "", ""}},
        {"empty file", "", true, {}},
        {"tab expanded", "A\tB\n", true, {"A       B"}},
        {"tab kept", "A\tB\n", false, {"A\tB"}},
        {"0x1A ends the line, reading goes on", "ab\x1A" "cd\nef\n", true, {"ab", "cd", "ef"}},
        {"0x1A at a line start ends the text", "ab\n\x1A" "cd\n", true, {"ab"}},
        {"NUL bytes are kept", std::string("a\0b\n", 4), true, {std::string("a\0b", 3)}},
        {"250 characters", long250 + "\r\nnext\r\n", true, {std::string(199, 'x'), "next"}},
        {"cut line with bare CR", long250 + "\rnext\r", true, {std::string(199, 'x'), "next"}},
        {"tab past the room", std::string(196, 'y') + "\tz\nnext\n", true, {std::string(196, 'y') + "   ", "next"}},
        {"exactly 199", std::string(199, 'q') + "\n", true, {std::string(199, 'q')}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const Line& l : lines(c.bytes, c.expand)) got.push_back(l.text);
        EXPECT_EQ(got, c.expect) << c.name;
    }
}

TEST_F(FileLayer, LineEndsOnTheEndOfABlock) {
    // Short lines up to byte 8184, then a line whose end lies on the last
    // byte of the first block (8191) or straddles the two blocks.
    std::string lead;
    std::vector<std::string> lead_lines;
    // Each line is 8 bytes and 8184 is 1023 times 8, so the loop stops exactly there. The seven
    // letters that follow take bytes 8184 to 8190.
    while (lead.size() < 8184) {
        lead += "abcdefg\n";
        lead_lines.push_back("abcdefg");
    }
    struct Case {
        const char* name;
        std::string rest;
        std::vector<std::string> tail;
    };
    // In the names, the part before the bar lies at byte 8191 and the part after it at 8192. In
    // the first case the LF is the first byte of the new block and must still belong to the CR
    // before it, or an empty line would appear. The tab stands in column 7 and so becomes a single
    // blank.
    const Case cases[] = {
        {"CR | LF", "abcdefg\r\nnext\n", {"abcdefg", "next"}},
        {"CR | plain", "abcdefg\rnext\n", {"abcdefg", "next"}},
        {"CR | CR", "abcdefg\r\rnext\n", {"abcdefg", "", "next"}},
        {"LF | LF", "abcdefg\n\nnext\n", {"abcdefg", "", "next"}},
        {"tab | text", "abcdefg\tnext\n", {"abcdefg next"}},
        {"text | text", "abcdefgh" "next\n", {"abcdefghnext"}},
        {"0x1A | text", "abcdefg\x1Anext\n", {"abcdefg", "next"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expect = lead_lines;
        expect.insert(expect.end(), c.tail.begin(), c.tail.end());
        std::vector<std::string> got;
        for (const Line& l : lines(lead + c.rest, true)) got.push_back(l.text);
        EXPECT_EQ(got, expect) << c.name;
    }
}

TEST_F(FileLayer, LineStartsAreFileOffsets) {
    std::vector<Line> got = lines("ab\r\ncd\rxyz\n\nlast", true);
    ASSERT_EQ(got.size(), 5u);
    // The CR LF at 2 and 3 puts the second line at 4. The bare CR at 6 puts the third at 7: the x
    // read to look for an LF has to be given back, or the start would be 8. The empty line is at
    // 11, after the LF at 10.
    const DWORD starts[] = {0, 4, 7, 11, 12};
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].start, starts[i]) << i;
}

TEST_F(FileLayer, LongLinesAcrossBufferBoundaries) {
    // The first line runs over twelve block ends and its dropped part must still be counted:
    // 100000 and the CR LF make 100002. The second takes 8190 + 2 = 8192 bytes, a block's length,
    // but starts inside a block.
    std::string text = std::string(100000, 'L') + "\r\n" + std::string(8190, 'a') + "\r\nafter\r\n";
    std::vector<Line> got = lines(text, true);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].text, std::string(199, 'L'));
    EXPECT_EQ(got[1].start, 100002u);
    EXPECT_EQ(got[1].text, std::string(199, 'a'));
    EXPECT_EQ(got[2].text, "after");
    EXPECT_EQ(got[2].start, 100002u + 8192u);
}

namespace {

// ReadLine as plainly as it can be said, one NextByte at a time: the
// reference the fast reader is compared with.
bool TakeLfAfterCr() {
    BYTE b;
    // The step back undoes the one NextByte just made, so the cursor is at least 1 even when that
    // call has filled a new block.
    if (NextByte(b) && b != '\n') --ReadCursor;  // not part of the line end: leave it
    // True at the end of the file too, since the CR has already ended the line; the caller returns
    // this as its own result.
    return true;
}

void SkipRestOfLine() {
    BYTE b;
    while (NextByte(b)) {
        // The end mark is consumed along with the rest, so the next read begins on the following
        // line.
        if (b == '\n' || b == 0x1A) return;
        if (b == '\r') {
            TakeLfAfterCr();
            return;
        }
    }
}

bool ReferenceReadLine(bool expand, std::string& line) {
    line.clear();
    BYTE b;
    for (;;) {
        // The end of the file and 0x1A are treated alike: text gathered so far is a line, and with
        // none there is no line. So "ab", 0x1A, "cd" gives ab and then cd, while 0x1A at a line's
        // start gives false.
        if (!NextByte(b) || b == 0x1A) return !line.empty();
        if (b == '\n') return true;
        if (b == '\r') return TakeLfAfterCr();
        // Tested after the line ends, so a line of exactly 199 characters is complete and nothing
        // behind it is skipped. Here b is already one character too many.
        if (line.size() == kLineRoom - 1u) {
            SkipRestOfLine();
            return true;
        }
        if (b == '\t' && expand) {
            do line += ' ';
            while (line.size() % 8 != 0 && line.size() < kLineRoom - 1u);
            // The loop above stops at a multiple of 8 or at 199, and 199 is not a multiple of 8.
            // Any remainder therefore means the tab ran into the end of the room, and the line is
            // cut.
            if (line.size() % 8 != 0) {
                SkipRestOfLine();
                return true;
            }
            continue;
        }
        line += static_cast<char>(b);
    }
}

}  // namespace

TEST_F(FileLayer, ReadLineGivesWhatReadingByteByByteGives) {
    // Random text of the bytes that matter, with long plain runs and long
    // lines, over several blocks so that every kind of line end, tab and cut
    // falls on a block's end somewhere.
    const char alphabet[] = {'a', 'b', ' ', '\t', '\t', '\r', '\n', '\n', '\x1A', '\0', '\xFF', 'z'};
    // With a fixed seed each run builds the same texts, so a round named in a failure can be
    // repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        std::string text;
        const size_t size = 8192 * 3 + random() % 9000;
        // Every fourth round has no bare CR and no 0x1A, as the list has
        // none: its blocks are read by the paths for such text.
        const bool plain = round % 4 == 3;
        while (text.size() < size) {
            const unsigned pick = random() % 100;
            if (pick < 3) {
                // The run is 150 to 349 long, so on its own it can fall on either side of the
                // limit.
                text.append(150 + random() % 200, 'r');  // a long line, cut at 199
            } else if (pick < 30) {
                text.append(1 + random() % 70, 'p');
            } else if (pick < 60) {
                // A line as the list has them: a tab first, or none, and a CR LF.
                if (random() % 4) text += '\t';
                std::string q(random() % 66, 'q');
                if (!q.empty() && random() % 6 == 0) q[random() % q.size()] = '\t';
                text += q;
                text += random() % 5 ? "\r\n" : "\n";
            } else if (pick < 32) {
                text += "\r\n";
            } else {
                char c = alphabet[random() % std::size(alphabet)];
                if (c == '\x1A' && round % 2) c = 'x';  // half the rounds read to the end
                if (plain && (c == '\r' || c == '\x1A')) c = '\n';
                text += c;
            }
        }
        // Every other round passes over every third line with SkipLine, as
        // the index builder does, so that lines are also read out of a row;
        // every third round takes the first bytes of every fourth line
        // with NextByte, so that lines are also begun in their middle.
        const bool skips = round % 2 == 0;
        const bool nibbles = round % 3 == 1;
        for (bool expand : {true, false}) {
            // Both readers go through the same loop and skip, nibble and read at the same values
            // of i; otherwise their lists could not be compared entry by entry.
            auto read_all = [&](bool reference) {
                open_list(text);
                std::vector<Line> out;
                std::string line;
                for (int i = 0;; ++i) {
                    const DWORD start = FileTell();
                    if (skips && i % 3 == 2) {
                        // The skipping calls give no result that is used here, so the end of the
                        // text has to be found from the offset, or the loop would not stop.
                        if (start >= text.size()) break;
                        reference ? SkipRestOfLine() : SkipLine();
                        out.push_back({"(passed over)", start});
                        continue;
                    }
                    BYTE b;
                    if (nibbles && i % 4 == 1) {
                        // Takes i % 3 bytes: one at i = 1, two at i = 5, none at i = 9. They are
                        // missing from the line's text, but start was noted before them.
                        for (unsigned k = i % 3; k > 0 && NextByte(b);) --k;
                    }
                    WORD length = 0;
                    if (reference ? !ReferenceReadLine(expand, line) : !ReadLine(expand, length)) break;
                    out.push_back({reference ? line : std::string(LineBuffer, length), start});
                }
                FileClose();
                return out;
            };
            std::vector<Line> expect = read_all(true);
            std::vector<Line> got = read_all(false);
            // ASSERT leaves the test on a difference, so the loop below cannot index past the
            // shorter list.
            ASSERT_EQ(got.size(), expect.size()) << "round " << round << " expand " << expand;
            for (size_t i = 0; i < got.size(); ++i) {
                ASSERT_EQ(got[i].text, expect[i].text) << "round " << round << " expand " << expand << " line " << i;
                ASSERT_EQ(got[i].start, expect[i].start) << "round " << round << " expand " << expand << " line " << i;
            }
        }
    }
}

TEST_F(FileLayer, OneOddByteInABlockIsReadAsItStands) {
    // The list's own lines over two blocks, in CR LF or in LF, with one CR,
    // line feed or 0x1A put in the first block, its last 64 bytes among the
    // places: the lines around it must not be taken as plain ones.
    for (const char* end : {"\r\n", "\n"}) {
        std::string plain;
        for (int i = 0; plain.size() < 8192 * 2; ++i) plain += "\tline " + std::to_string(i) + " of the list" + end;
        for (char odd : {'\r', '\n', '\x1A'}) {
            for (size_t at : {size_t{100}, size_t{8192 - 60}, size_t{8192 - 21}, size_t{8192 - 3}, size_t{8192 - 2}}) {
                std::string text = plain;
                // One byte is replaced and none inserted, so the rest of the text keeps its
                // offsets and its place in the blocks.
                text[at] = odd;
                open_list(text);
                std::vector<Line> expect;
                std::string line;
                // The offset is taken before each read, as lines does it, so that both lists carry
                // the same starts.
                for (DWORD start = FileTell(); ReferenceReadLine(true, line); start = FileTell()) {
                    expect.push_back({line, start});
                }
                FileClose();
                const std::vector<Line> got = lines(text, true);
                const std::string where = std::string(end) == "\n" ? "LF text, " : "CR LF text, ";
                ASSERT_EQ(got.size(), expect.size()) << where << "byte " << int(odd) << " at " << at;
                for (size_t i = 0; i < got.size(); ++i) {
                    ASSERT_EQ(got[i].text, expect[i].text) << where << "byte " << int(odd) << " at " << at << " line " << i;
                    ASSERT_EQ(got[i].start, expect[i].start) << where << "byte " << int(odd) << " at " << at << " line " << i;
                }
            }
        }
    }
}

TEST_F(FileLayer, SearchViewFoldsBlankRuns) {
    struct Case {
        std::string bytes, expect;
    };
    // Zero and the other control bytes count as blanks, except 0x1A, which ends the text. The five
    // bytes between ab and cd in the first case become one blank, and a run at the end still gives
    // one, as in "x ". Bytes from 0x80 up pass unchanged.
    const Case cases[] = {
        {"  ab \r\n\t cd", "ab cd"},
        {"a\x01\x02\x1f b", "a b"},
        {std::string("a\0\0b", 4), "a b"},
        {"ab\x1A" "cd", "ab"},
        {"x\r\n", "x "},
        {"", ""},
        {"\xe1\x84\xff", "\xe1\x84\xff"},
    };
    for (const Case& c : cases) EXPECT_EQ(view(c.bytes), c.expect) << c.bytes;
}

TEST_F(FileLayer, TextStretchesEndAtABlocksEndAndAt0x1A) {
    struct Stretch {
        DWORD start;
        size_t size;
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Stretch> expect;
    };
    const std::string block(kReadBufferSize, 'x');
    // A stretch does not cross a block's end: a block and three bytes come as two stretches. With
    // 0x1A as the last byte of the first block the stretch is one byte short of the block, and the
    // abc behind it must not appear.
    const Case cases[] = {
        {"empty file", "", {}},
        {"0x1A first", "\x1A" "ab", {}},
        {"0x1A inside", "ab\x1A" "cd", {{0, 2}}},
        {"two blocks", block + "abc", {{0, kReadBufferSize}, {kReadBufferSize, 3}}},
        {"0x1A first in the second block", block + "\x1A" "abc", {{0, kReadBufferSize}}},
        {"0x1A last in the first block", block.substr(1) + "\x1A" "abc", {{0, kReadBufferSize - 1u}}},
    };
    for (const Case& c : cases) {
        open_list(c.bytes);
        std::vector<Stretch> got;
        const BYTE* bytes;
        WORD count;
        // No case expects more than two stretches, so the limit of four only stops a reader that
        // does not end.
        while (got.size() < 4 && NextTextStretch(bytes, count)) {
            // After a call the file position lies just behind the stretch, so its start is the
            // position less count.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), count), c.bytes.substr(FileTell() - count, count)) << c.name;
            got.push_back({FileTell() - count, count});
        }
        EXPECT_FALSE(NextTextStretch(bytes, count)) << c.name << ": the text stays ended";
        FileClose();
        ASSERT_EQ(got.size(), c.expect.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].start, c.expect[i].start) << c.name << " stretch " << i;
            EXPECT_EQ(got[i].size, c.expect[i].size) << c.name << " stretch " << i;
        }
    }
}

TEST_F(FileLayer, SettingsSectionsAndKeys) {
    struct Case {
        const char* name;
        std::string text;
        bool found;
        std::vector<std::pair<std::string, std::string>> pairs;
    };
    // Blanks around the key are dropped but those of the value stay, so "  Z = Something " gives Z
    // and " Something ". A semicolon starts an ordinary key, and a line without an equals sign is
    // passed over. The next section's header ends the pairs, and the section's name must match in
    // case and inner blanks.
    const Case cases[] = {
        {"plain", "[Other]\nX=1\n[Categories]\nD=DOS kernel\nB=BIOS\n[Next]\nY=2\n", true,
         {{"D", "DOS kernel"}, {"B", "BIOS"}}},
        {"spaces around", "  [Categories] trailing\n  Z = Something \n", true, {{"Z", " Something "}}},
        {"no comments", "[Categories]\n;Z=x\n", true, {{";Z", "x"}}},
        {"no = and empty lines", "[Categories]\n\n   \nnothing here\nK=\n", true, {{"K", ""}}},
        {"other case", "[categories]\nD=x\n", false, {}},
        {"spaces inside", "[ Categories ]\nD=x\n", false, {}},
        {"no ]", "[Categories\nD=x\n", false, {}},
        {"empty section", "[Categories]\n[Next]\nD=x\n", true, {}},
        {"empty file", "", false, {}},
        {"bare CR", "[Categories]\rA=a\rB=b\r", true, {{"A", "a"}, {"B", "b"}}},
    };
    for (const Case& c : cases) {
        std::string path = write("ZEPKO.INI", c.text);
        ASSERT_TRUE(FileOpen(path.c_str()));
        ASSERT_EQ(FindSection("Categories"), c.found) << c.name;
        std::vector<std::pair<std::string, std::string>> got;
        char *key, *value;
        while (c.found && NextKeyValue(key, value)) got.emplace_back(key, value);
        EXPECT_EQ(got, c.pairs) << c.name;
        FileClose();
    }
}

TEST_F(FileLayer, BinaryInputEndsEveryReader) {
    std::mt19937 random(7);
    // One megabyte, or 128 blocks of 8192 bytes.
    std::string bytes(1 << 20, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    std::vector<Line> got = lines(bytes, true);
    EXPECT_FALSE(got.empty());  // up to the first 0x1A at a line start
    open_list(bytes);
    BYTE c = ' ';
    size_t n = 0;
    while (NextTextChar(c, c)) ++n;
    // Folding can only shorten the text, so a higher count would mean bytes were read twice.
    EXPECT_LE(n, bytes.size());
    // The search view has moved the position, so each of the next two readers is set back to the
    // start.
    ASSERT_TRUE(FileSeek(0));
    // Whether random bytes hold the section does not matter; the call only has to return.
    FindSection("Categories");
    ASSERT_TRUE(FileSeek(0));
    char *key, *value;
    for (int i = 0; NextKeyValue(key, value) && i < 1 << 20; ++i) {
        EXPECT_LT(std::strlen(key), kLineRoom);
    }
}

TEST_F(FileLayer, OperationsWithoutAnOpenFileFail) {
    FileClose();
    // Starts at 1 so that the zero expected below must have been written by FileFill.
    WORD count = 1;
    EXPECT_FALSE(FileFill(count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(FileSeek(10));
    EXPECT_FALSE(FileClose());
    WORD length;
    EXPECT_FALSE(ReadLine(true, length));
    EXPECT_FALSE(FileOpen(dos("missing.lst").c_str()));
    // A failed open leaves the handle at 0, the value for no open file.
    EXPECT_EQ(FileHandle, 0);
}

TEST_F(FileLayer, ADirectoryReadsAsNothing) {
    std::filesystem::create_directory(dir_ + "/LISTDIR");
    std::string path = dos("LISTDIR");
    // Opening a directory may fail or succeed; only if it succeeds must the first read give no
    // line.
    if (FileOpen(path.c_str())) {
        WORD length;
        EXPECT_FALSE(ReadLine(true, length));
        FileClose();
    }
}

TEST_F(FileLayer, SeekAndTell) {
    open_list("0123456789\nabcdef\n");
    // The first line takes ten digits and an LF, so 11 is the offset of the a; the seven bytes of
    // the second line then lead to 18.
    ASSERT_TRUE(FileSeek(11));
    EXPECT_EQ(FileTell(), 11u);
    WORD length;
    ASSERT_TRUE(ReadLine(true, length));
    EXPECT_STREQ(LineBuffer, "abcdef");
    EXPECT_EQ(FileTell(), 18u);
}
