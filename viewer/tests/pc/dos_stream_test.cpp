// The DOS streams: the four modes, positions, failed writes, paths, and
// what happens to streams when the program ends.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dos.h"
#include "machine.h"
#include "scripted_console.h"

namespace {

// Each test gets a fresh temporary directory and a machine powered on for it. Test files are
// written and checked through the host's own streams (put and get), so a fault in the DOS layer
// can't hide itself by being made twice, once writing and once reading.
class Streams : public ::testing::Test {
protected:
    pc::ScriptedConsole console;
    std::string dir;   // host directory
    std::string ddir;  // the same as a DOS path

    void SetUp() override {
        // mkdtemp overwrites the six X in place, so the template must be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/dosstreamXXXXXX";
        dir = ::mkdtemp(tmpl);
        // The closing separator lets path() simply append a name, and create_unique needs it too:
        // it refuses a directory path without one.
        ddir = pc::host_to_dos_path(dir) + "\\";
        pc::power_on(console, {});
    }
    void TearDown() override {
        pc::power_off();
        // The overload with an error code doesn't throw, so a failed cleanup can't fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    // Binary mode keeps CR LF, a lone CR and Ctrl-Z exactly as given. The temporary stream closes
    // at the end of the statement, so the bytes are in the file before a test opens it.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    // A missing file gives an empty string, just as an empty file does; tests that need to know a
    // file is gone try to open it instead.
    std::string get(const std::string& name) {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string path(const std::string& name) { return ddir + name; }

    // Every line fgets gives, with the position after it.
    std::vector<std::pair<std::string, long>> lines(const char* mode, int size = 128) {
        // Reads the file "f" to its end. Each piece is copied up to its first NUL, so contents
        // with NUL bytes would compare short. The loop ends on the first null from fgets, and the
        // two flags then tell a true end of file from a read error.
        std::vector<std::pair<std::string, long>> out;
        dos::FILE* f = dos::fopen(path("f").c_str(), mode);
        EXPECT_NE(f, nullptr);
        if (!f) return out;
        std::vector<char> buf(size);
        while (dos::fgets(buf.data(), size, f)) out.push_back({buf.data(), dos::ftell(f)});
        EXPECT_TRUE(dos::feof(f));
        EXPECT_FALSE(dos::ferror(f));
        dos::fclose(f);
        return out;
    }
};

using Lines = std::vector<std::pair<std::string, long>>;

// The positions are running sums of the piece lengths: 12 + 2 = 14, then 9 more is 23, 2 more is
// 25, and "last", which has no line end, stops at 29.
TEST_F(Streams, BinaryLinesKeepTheirEndsAndPositionsCountEveryByte) {
    put("f", "--------D-21\r\n\tDOS 2+\r\n\r\nlast");
    EXPECT_EQ(lines("rb"), (Lines{{"--------D-21\r\n", 14}, {"\tDOS 2+\r\n", 23}, {"\r\n", 25}, {"last", 29}}));
}

TEST_F(Streams, TextModeTurnsCrLfIntoLfAndStopsAtCtrlZ) {
    // Positions count bytes of the file, not characters handed over: "a\n" is two characters but
    // leaves the position at 3. At Ctrl-Z the position stays on the mark itself, so "b" ends at 4.
    // The literals are split after \x1a because a hex escape takes in every hex digit that
    // follows, and the "c" would become part of it.
    struct Case {
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"a\r\nb\r\n", {{"a\n", 3}, {"b\n", 6}}},
        {"a\rb\n", {{"a\rb\n", 4}}},                   // a lone CR stays
        {"a\r\nb\x1a" "c\r\n", {{"a\n", 3}, {"b", 4}}},  // Ctrl-Z ends the file
        {"\x1a" "hidden\r\n", {}},
        {"end\r", {{"end\r", 4}}},
    };
    for (const auto& c : cases) {
        put("f", c.bytes);
        EXPECT_EQ(lines("rt"), c.expected) << c.bytes;
        EXPECT_EQ(lines("r"), c.expected) << c.bytes;  // text is the default
    }
}

TEST_F(Streams, TextModeJoinsACrLfSplitAcrossTheBuffer) {
    // The stream reads 64 KiB at a time: put a CR as the block's last byte.
    std::string first(65535, 'x');
    // The CR has offset 65535, the last of the first 65536 bytes, and its LF is the first byte of
    // the next block. The stream must therefore look into the next block before it can decide
    // whether the CR stays.
    put("f", first + "\r\nnext\r\n");
    dos::FILE* f = dos::fopen(path("f").c_str(), "rt");
    ASSERT_NE(f, nullptr);
    std::string all;
    char buf[200000];
    size_t n = dos::fread(buf, 1, sizeof buf, f);
    all.assign(buf, n);
    EXPECT_EQ(all, first + "\nnext\n");
    // After the x's come CR LF, "next" and CR LF, 8 bytes in the file, though the reader received
    // only 6 characters for them.
    EXPECT_EQ(dos::ftell(f), 65535 + 8);
    dos::fclose(f);
}

TEST_F(Streams, LongLinesComeInPiecesOfAtMostSizeLessOne) {
    put("f", std::string(10, 'a') + "\r\n");
    // A buffer of 5 holds 4 characters and the NUL. The 12 bytes come as 4 + 4 + 4, with the line
    // end in the last piece; in the next case the text fills a piece exactly, and the line end
    // comes alone as a piece of its own.
    EXPECT_EQ(lines("rb", 5), (Lines{{"aaaa", 4}, {"aaaa", 8}, {"aa\r\n", 12}}));
    put("f", "abcd\r\n");
    EXPECT_EQ(lines("rb", 5), (Lines{{"abcd", 4}, {"\r\n", 6}}));
}

TEST_F(Streams, EveryLineLengthAndBufferSizeGivesTheSamePieces) {
    // Lines of every length from 0 to 100 around the scanner's 16- and
    // 32-byte steps, read with buffers of sizes around those steps too.
    std::string text;
    for (int n = 0; n <= 100; ++n) text += std::string(static_cast<size_t>(n), static_cast<char>('a' + n % 26)) + "\n";
    put("f", text);
    for (int size : {2, 3, 16, 17, 31, 32, 33, 48, 128}) {
        Lines expected;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t nl = text.find('\n', pos);
            // The LF counts as part of the line, hence the + 1. With a buffer of 16, a line of 20
            // letters is 21 bytes and comes as 15 and then 6. Every line in the text ends with LF,
            // so the find above can't fail.
            size_t take = std::min<size_t>(nl - pos + 1, static_cast<size_t>(size - 1));
            expected.push_back({text.substr(pos, take), static_cast<long>(pos + take)});
            pos += take;
        }
        EXPECT_EQ(lines("rb", size), expected) << "size " << size;
    }
}

TEST_F(Streams, LinesAcrossManyBuffersAreReadWhole) {
    std::string text;
    // The text comes to 228890 bytes, more than three blocks of 64 KiB, so some lines lie across a
    // block boundary.
    for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\r\n";
    put("f", text);
    Lines got = lines("rb");
    ASSERT_EQ(got.size(), 20000u);
    long pos = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string want = "line " + std::to_string(i) + "\r\n";
        pos += static_cast<long>(want.size());
        // ASSERT rather than EXPECT, so that one lost byte stops the test at once instead of
        // reporting every later line as wrong.
        ASSERT_EQ(got[i].first, want);
        ASSERT_EQ(got[i].second, pos);
    }
}

TEST_F(Streams, SeekAndTellMoveByFileBytesInsideAndOutsideTheBuffer) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += static_cast<char>('A' + i % 26);
    put("f", text);
    dos::FILE* f = dos::fopen(path("f").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[16];
    struct Step {
        long offset;
        int whence;
        long expect_pos;
    } steps[] = {
        {10, SEEK_SET, 10}, {5, SEEK_CUR, 23}, {-4, SEEK_END, 99996}, {90000, SEEK_SET, 90000},
        {0, SEEK_SET, 0},   {-1, SEEK_CUR, 7},
    };
    // Each step reads 8 bytes after the seek; expect_pos is where the seek
    // lands, relative to the previous read's end for SEEK_CUR.
    for (const auto& s : steps) {
        // SEEK_CUR must count from what the caller has read, not from how far the buffer was
        // filled: the first step ends at 10 + 8 = 18, so 5 further is 23. Likewise the step to 0
        // ends at 8, and -1 from there is 7.
        ASSERT_EQ(dos::fseek(f, s.offset, s.whence), 0);
        EXPECT_EQ(dos::ftell(f), s.expect_pos);
        size_t n = dos::fread(buf, 1, 8, f);
        // Only the step to 99996 comes up short: 4 bytes are left there, and the read must give
        // those 4 rather than fail.
        size_t want = static_cast<size_t>(std::min<long>(8, 100000 - s.expect_pos));
        ASSERT_EQ(n, want);
        EXPECT_EQ(std::string(buf, n), text.substr(s.expect_pos, n));
        EXPECT_EQ(dos::ftell(f), s.expect_pos + static_cast<long>(n));
    }
    EXPECT_EQ(dos::fseek(f, -1, SEEK_SET), -1);  // before the start
    EXPECT_EQ(dos::fseek(f, 0, 7), -1);
    // A read that reaches the end sets EOF; a seek clears it.
    ASSERT_EQ(dos::fseek(f, 0, SEEK_END), 0);
    EXPECT_EQ(dos::fread(buf, 1, 8, f), 0u);
    EXPECT_TRUE(dos::feof(f));
    dos::fseek(f, 0, SEEK_SET);
    EXPECT_FALSE(dos::feof(f));
    dos::fclose(f);
}

TEST_F(Streams, LargeReadsAreWholeAndCountOnlyCompleteItems) {
    std::string text(200001, 'z');
    text[150000] = 'q';
    put("f", text);
    dos::FILE* f = dos::fopen(path("f").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<char> buf(31900);
    EXPECT_EQ(dos::fread(buf.data(), 1, 100, f), 100u);
    std::vector<char> big(150000);
    EXPECT_EQ(dos::fread(big.data(), 1, big.size(), f), big.size());
    // The first 100 bytes went to the earlier read, so index 149900 here is offset 150000 of the
    // file, where the 'q' was put. A block lost or repeated in the large read would move it.
    EXPECT_EQ(big[149900], 'q');
    EXPECT_EQ(dos::ftell(f), 150100);
    EXPECT_EQ(dos::fread(big.data(), 1000, 100, f), 49u);  // 49901 bytes left: 49 whole items
    // The 901 bytes after the last whole item are consumed as well, though the count leaves them
    // out, so the position is the end of the file.
    EXPECT_EQ(dos::ftell(f), 200001);
    dos::fclose(f);
}

TEST_F(Streams, WritesInTextModeEndLinesWithCrLfAndBinaryAsGiven) {
    struct Case {
        const char* mode;
        std::string expected;
    } cases[] = {
        {"wt", "a\r\nb 7\r\n\r\nxyz"},
        {"w", "a\r\nb 7\r\n\r\nxyz"},
        {"wb", "a\nb 7\n\nxyz"},
    };
    for (const auto& c : cases) {
        dos::FILE* f = dos::fopen(path("out").c_str(), c.mode);
        ASSERT_NE(f, nullptr) << c.mode;
        EXPECT_EQ(dos::fputs("a\n", f), 0);
        // The result counts the characters formatted, "b 7" and two LFs, in both modes; the CRs
        // that text mode adds are not in it.
        EXPECT_EQ(dos::fprintf(f, "b %d\n\n", 7), 5);
        EXPECT_EQ(dos::fwrite("xyz", 1, 3, f), 3u);
        // Asked before the close, the position already counts bytes that may still be in the
        // buffer, and the added CRs with them: 13 in text mode, 10 in binary.
        EXPECT_EQ(dos::ftell(f), static_cast<long>(c.expected.size()));
        EXPECT_EQ(dos::fclose(f), 0);
        EXPECT_EQ(get("out"), c.expected) << c.mode;
    }
}

TEST_F(Streams, WbReplacesAnExistingFileWhateverItsCase) {
    put("INTERRUP.IDX", "old contents that are longer");
    dos::FILE* f = dos::fopen(path("interrup.idx").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    dos::fputs("new", f);
    dos::fclose(f);
    EXPECT_EQ(get("INTERRUP.IDX"), "new");
    // The write went into the file under its existing name and made no second one in lower case.
    EXPECT_FALSE(std::ifstream(dir + "/interrup.idx").good());
}

// Runs checks in a child whose files may grow to `limit` bytes (a full disk
// for a regular file, since the layer opens no device); the child's status
// is the number of the first check that failed, 0 when all held.
int with_file_size_limit(rlim_t limit, const std::function<int()>& checks) {
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    // The child leaves by _exit, which skips the exit handlers and the flushing of stdio buffers
    // copied from the parent; otherwise the test program's own output could appear twice.
    if (pid == 0) {
        // By default this signal kills a process that writes past its limit. Ignored, it lets the
        // write fail with an error the stream can report.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim = {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        ::_exit(checks());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal has no exit status and gives -1, which can't be mistaken for a
    // check's number.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Streams, AFullDiskIsReportedNotSwallowed) {
    std::string full = path("full");
    // With a limit of 0 not even one byte can be written. The order of the checks matters: the
    // failed flush sets the error flag, and every later write and the close must then fail too.
    EXPECT_EQ(with_file_size_limit(0, [&] {
                  dos::FILE* f = dos::fopen(full.c_str(), "wb");
                  if (!f) return 1;
                  if (dos::fputs("buffered", f) != 0) return 2;  // held in the buffer for now
                  if (dos::fflush(f) != EOF) return 3;
                  if (!dos::ferror(f)) return 4;
                  std::vector<char> big(200000, 'x');
                  // This is far more than the buffer holds, so the failure must show in the count
                  // and can't wait for a flush.
                  if (dos::fwrite(big.data(), 1, big.size(), f) >= big.size()) return 5;
                  if (dos::fputs("more", f) != EOF) return 6;
                  if (dos::fprintf(f, "%s", "x") >= 0) return 7;
                  if (dos::fclose(f) != EOF) return 8;
                  // A failure that shows only when fclose flushes is
                  // reported by fclose.
                  f = dos::fopen(full.c_str(), "wt");
                  if (!f) return 9;
                  if (dos::fputs("line\n", f) != 0) return 10;
                  if (dos::fclose(f) != EOF) return 11;
                  return 0;
              }),
              0);
}

TEST_F(Streams, AFileSizeLimitGivesAShortWrite) {
    // In a child, so the limit does not reach the rest of the tests.
    std::string target = path("limited");
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        // The system writes up to the limit and refuses the rest, so fwrite must add up partial
        // writes: 1000 of the 100000 bytes.
        struct rlimit lim = {1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        dos::FILE* f = dos::fopen(target.c_str(), "wb");
        if (!f) ::_exit(10);
        std::vector<char> big(100000, 'x');
        size_t n = dos::fwrite(big.data(), 1, big.size(), f);
        // The exit codes start at 10, one for each check, so the status the parent compares with 0
        // names the check that failed.
        if (n != 1000) ::_exit(11);  // the bytes that reached the file
        if (!dos::ferror(f)) ::_exit(12);
        if (dos::fclose(f) != EOF) ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(get("limited").size(), 1000u);
}

TEST_F(Streams, OpensOnlyTheFourModesAndOnlyFiles) {
    put("f", "x");
    for (const char* mode : {"r+", "a", "rw", "wbx", "x", "", "ab"})
        EXPECT_EQ(dos::fopen(path("f").c_str(), mode), nullptr) << mode;
    EXPECT_EQ(dos::fopen(path("missing").c_str(), "rb"), nullptr);
    // ddir ends with a separator, so this names the directory itself.
    EXPECT_EQ(dos::fopen(ddir.c_str(), "rb"), nullptr);                 // a directory
    EXPECT_EQ(dos::fopen(path("nodir\\x.txt").c_str(), "wt"), nullptr);  // a missing directory
    // Reading a write stream or writing a read stream fails cleanly.
    dos::FILE* r = dos::fopen(path("f").c_str(), "rb");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(dos::fputs("no", r), EOF);
    dos::fclose(r);
    dos::FILE* w = dos::fopen(path("g").c_str(), "wb");
    char buf[4];
    EXPECT_EQ(dos::fgets(buf, 4, w), nullptr);
    dos::fclose(w);
}

TEST_F(Streams, OpensNoPipeDeviceOrDirectoryAndNeverWaitsOnOne) {
    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0644), 0);
    ::symlink("/dev/zero", (dir + "/zero").c_str());
    ::symlink((dir + "/fifo").c_str(), (dir + "/to-fifo").c_str());
    ::mkdir((dir + "/folder").c_str(), 0755);
    // A pipe with a reader waiting on it, so that a write open would succeed.
    int reader = ::open((dir + "/fifo").c_str(), O_RDONLY | O_NONBLOCK);
    // The non-blocking open for reading returns without waiting for a writer. It stays open
    // through the loop, so a refused write comes from the kind of file and not from a missing
    // reader.
    ASSERT_GE(reader, 0);
    const auto start = std::chrono::steady_clock::now();
    for (const char* name : {"fifo", "zero", "to-fifo", "folder"}) {
        for (const char* mode : {"rb", "rt", "wb", "wt"})
            EXPECT_EQ(dos::fopen(path(name).c_str(), mode), nullptr) << name << " " << mode;
    }
    EXPECT_EQ(dos::fopen("C:\\dev\\zero", "rb"), nullptr);
    EXPECT_EQ(dos::fopen("C:\\dev\\null", "wb"), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ::close(reader);
    struct stat st;
    // Had a "wb" open removed the pipe and created a file in its place, the name would still
    // exist, but not as a pipe.
    ASSERT_EQ(::stat((dir + "/fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));  // left as it was
}

TEST_F(Streams, CreateUniqueMakesANewFileEachTime) {
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        char p[128];
        // create_unique adds the new name to the path in this buffer, so the buffer is set back to
        // the bare directory on each turn.
        std::snprintf(p, sizeof p, "%s", ddir.c_str());
        dos::FILE* f = dos::create_unique(p, sizeof p);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::strncmp(p, ddir.c_str(), ddir.size()), 0);
        std::string name = p + ddir.size();
        EXPECT_EQ(name.size(), 8u) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
        // Each file holds its own name, so the check after the loop shows that no later call
        // opened an earlier file again.
        EXPECT_EQ(dos::fputs(name.c_str(), f), 0);
        EXPECT_EQ(dos::fclose(f), 0);
    }
    for (const std::string& name : names) EXPECT_EQ(get(name), name);
    // A directory path that does not end with a separator, a buffer too
    // small for the name, a missing directory: no file.
    char p[128];
    std::snprintf(p, sizeof p, "%s", dir.c_str());
    EXPECT_EQ(dos::create_unique(p, sizeof p), nullptr);
    std::snprintf(p, sizeof p, "%s", ddir.c_str());
    // The size has room for the directory and the 8 characters of the name, but not for the NUL
    // after them.
    EXPECT_EQ(dos::create_unique(p, ddir.size() + 8), nullptr);
    std::snprintf(p, sizeof p, "%snodir\\", ddir.c_str());
    EXPECT_EQ(dos::create_unique(p, sizeof p), nullptr);
}

TEST_F(Streams, FileDatesAreDosDatesTwoSecondsApart) {
    put("f", "x");
    dos::FILE* f = dos::fopen(path("f").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // A date packs the years since 1980, the month and the day as 7, 4 and 5 bits; a time packs
    // the hour, the minute and half the seconds as 5, 6 and 5 bits. The odd second is lost: 31 is
    // stored as 15 and 59 as 29. A date before 1980 gives the first date there is, with time 0.
    struct {
        int year, month, day, hour, minute, second;
        uint16_t date, time;
    } cases[] = {
        {1994, 7, 15, 13, 45, 31, uint16_t(14 << 9 | 7 << 5 | 15), uint16_t(13 << 11 | 45 << 5 | 15)},
        {1980, 1, 1, 0, 0, 0, uint16_t(0 << 9 | 1 << 5 | 1), 0},
        {2026, 12, 24, 23, 59, 59, uint16_t(46 << 9 | 12 << 5 | 24), uint16_t(23 << 11 | 59 << 5 | 29)},
        {1970, 6, 1, 12, 0, 0, uint16_t(1 << 5 | 1), 0},  // before DOS's first date
    };
    for (const auto& c : cases) {
        struct tm t = {};
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_sec = c.second;
        // -1 lets mktime work out whether summer time applies on that date; a fixed 0 would shift
        // the July case by an hour where it does.
        t.tm_isdst = -1;
        struct timespec times[2] = {{::mktime(&t), 0}, {::mktime(&t), 0}};
        // The date changes while the stream is open, so getftime must ask the file each time and
        // not keep what it saw at the open.
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir + "/f").c_str(), times, 0), 0);
        uint16_t date = 0, time = 0;
        EXPECT_EQ(dos::getftime(f, &date, &time), 0);
        EXPECT_EQ(date, c.date) << c.year;
        EXPECT_EQ(time, c.time) << c.year;
    }
    dos::fclose(f);

    // Set on a stream being written: what it held is written first, and the
    // file keeps the date.
    dos::FILE* w = dos::fopen(path("g").c_str(), "wb");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(dos::fputs("held", w), 0);
    const uint16_t date = 14 << 9 | 7 << 5 | 15, time = 13 << 11 | 45 << 5 | 15;
    // If the held bytes reached the file only at the close, that write would set the modification
    // time to now and undo the date.
    EXPECT_EQ(dos::setftime(w, date, time), 0);
    EXPECT_EQ(dos::fclose(w), 0);
    EXPECT_EQ(get("g"), "held");
    dos::FILE* r = dos::fopen(path("g").c_str(), "rb");
    uint16_t got_date = 0, got_time = 0;
    EXPECT_EQ(dos::getftime(r, &got_date, &got_time), 0);
    EXPECT_EQ(got_date, date);
    EXPECT_EQ(got_time, time);
    dos::fclose(r);
}

TEST_F(Streams, TruenameIsTheSameForEverySpellingOfAFile) {
    ::mkdir((dir + "/Lists").c_str(), 0755);
    put("Lists/INTERRUP.LST", "list");
    ::symlink((dir + "/Lists/INTERRUP.LST").c_str(), (dir + "/link.txt").c_str());
    ::symlink((dir + "/Lists").c_str(), (dir + "/there").c_str());
    char want[256];
    // This result is the measure for all the spellings below: upper case throughout, backslashes,
    // and links followed to the file they name.
    ASSERT_EQ(dos::truename(path("Lists\\INTERRUP.LST").c_str(), want, sizeof want), 0);
    std::string upper_dir = pc::host_to_dos_path(dir);
    // toupper is undefined for negative values other than EOF, and a plain char above 0x7F may be
    // negative, hence the cast.
    for (char& c : upper_dir) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(std::string(want), upper_dir + "\\LISTS\\INTERRUP.LST");
    std::string lower = ddir;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string spelling : {ddir + "lists/interrup.lst", lower + "LISTS\\.\\Interrup.Lst",
                                 ddir + "Lists\\..\\Lists\\interrup.LST", ddir + "link.txt",
                                 ddir + "THERE\\interrup.lst"}) {
        char got[256];
        ASSERT_EQ(dos::truename(spelling.c_str(), got, sizeof got), 0) << spelling;
        EXPECT_STREQ(got, want) << spelling;
    }
    // A file that does not exist yet: its name as it would be created.
    char got[256];
    ASSERT_EQ(dos::truename(path("lists\\new.txt").c_str(), got, sizeof got), 0);
    EXPECT_EQ(std::string(got), upper_dir + "\\LISTS\\NEW.TXT");
    // "Nowhere" doesn't exist, so the host would refuse this path as it stands; ".." must cancel
    // the name before it without looking for the directory.
    ASSERT_EQ(dos::truename(path("Nowhere\\..\\Lists\\interrup.lst").c_str(), got, sizeof got), 0);
    EXPECT_STREQ(got, want);
    EXPECT_EQ(dos::truename(path("lists\\new.txt").c_str(), got, 8), -1);
}

TEST_F(Streams, DosPathsMatchWithoutCaseAndEitherSeparator) {
    ::mkdir((dir + "/Lists").c_str(), 0755);
    put("Lists/INTERRUP.A", "part a\r\n");
    std::string dos_dir = ddir;
    for (auto& c : dos_dir) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Each spelling differs from Lists/INTERRUP.A in the case of at least one part, so an exact
    // match on the host would find none of them.
    for (std::string p : {ddir + "LISTS\\interrup.a", ddir + "lists/INTERRUP.A", ddir + "Lists\\Interrup.A"}) {
        dos::FILE* f = dos::fopen(p.c_str(), "rb");
        ASSERT_NE(f, nullptr) << p;
        char buf[32];
        EXPECT_STREQ(dos::fgets(buf, sizeof buf, f), "part a\r\n");
        dos::fclose(f);
    }
}

TEST_F(Streams, RemoveAndRenameReplacingTheTarget) {
    put("old.idx", "old");
    put("new.tmp", "new");
    // Both names are given in the wrong case: the source must be found and the existing target
    // replaced, keeping its own lower-case name.
    EXPECT_EQ(dos::rename(path("NEW.TMP").c_str(), path("OLD.IDX").c_str()), 0);
    EXPECT_EQ(get("old.idx"), "new");
    EXPECT_FALSE(std::ifstream(dir + "/new.tmp").good());
    EXPECT_EQ(dos::rename(path("absent").c_str(), path("x").c_str()), -1);
    EXPECT_EQ(dos::remove(path("Old.Idx").c_str()), 0);
    EXPECT_FALSE(std::ifstream(dir + "/old.idx").good());
    EXPECT_EQ(dos::remove(path("old.idx").c_str()), -1);
}

TEST_F(Streams, TheProgramsEndFlushesAndClosesWhatItLeftOpen) {
    int status = pc::run_guarded([&] {
        dos::FILE* f = dos::fopen(path("topic.txt").c_str(), "wt");
        dos::fputs("saved\n", f);
        // dos::exit leaves the function here and run_guarded returns its status, so the return
        // below isn't reached; 3 rather than 0 tells the two ways out apart. The text is short
        // enough to be still in the buffer, and only the closing at the program's end brings it to
        // the file, with its CR.
        dos::exit(3);
        return 0;
    });
    EXPECT_EQ(status, 3);
    EXPECT_EQ(get("topic.txt"), "saved\r\n");
}

}  // namespace
