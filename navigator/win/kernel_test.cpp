// KERNEL: the task and module databases as the program reads them, movable
// global memory, and DOS3Call on the host file system.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel.h"
#include "windows.h"

namespace {

using namespace win;
namespace fs = std::filesystem;

// Plays the part of a 16-bit program: it starts a task, calls KERNEL's entry points and checks the
// registers, segments, memory and host files that result. The fixture builds a scratch folder and
// starts a task before each test, then ends both. Task state is one object for the whole process,
// so a test that needs other start settings must end the task and start it again. Database reads
// go through MAKELP, and DOS calls through one helper that fills the registers and returns them as
// DOS3Call leaves them.
WORD word_at(WORD selector, WORD offset) {
    LPBYTE p = MAKELP(selector, offset);
    return static_cast<WORD>(p[0] | (p[1] << 8));
}

// Gives each test a running task and a folder named by process id and test name, so that test
// processes running side by side do not share files or locks.
class Kernel : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("win16_kernel_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that crashed under the same process id may have left its files here.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "locks");
        fs::create_directories(dir_ / "Sub");
        write("LIST.TXT", "hello world\r\nsecond line\r\n");
        write("Sub/Mixed.Dat", "x");
        // Only the path matters to these tests, as the text for the module database and the key of
        // the lock; no program file is written there.
        start_.program_path = (dir_ / "ZEPKO.EXE").string();
        start_.command_line = " d:\\lists";
        // A lock folder named by the caller is used without the ownership and permission checks,
        // which have a test of their own below.
        start_.lock_dir = (dir_ / "locks").string();
        start_.stack_limit = 0x0A00;
        start_.stack_offset = 0x1FFE;
        // The callback holds this fixture, so the task must end before the fixture goes; KernelEnd
        // in TearDown resets the task and drops the callback.
        start_.standard_output = [this](const char* p, size_t n) { out_.append(p, n); };
        KernelStart(start_);
    }
    void TearDown() override {
        KernelEnd();
        fs::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string dos(const std::string& name) { return "C:" + (dir_ / name).string(); }

    fs::path dir_;
    TaskStart start_;
    std::string out_;
};

// The high byte of ax picks the DOS function and the low byte its variant: 0x3D00 is open with
// access mode 0. Functions that take a buffer or a string get it in ptr, while a seek takes its
// offset from cx and dx.
DOSREGS call(WORD ax, WORD bx = 0, WORD cx = 0, WORD dx = 0, void* ptr = nullptr) {
    DOSREGS r{};
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    r.ds_dx = ptr;
    DOS3Call(r);
    return r;
}

TEST_F(Kernel, TaskAndModuleDatabasesLeadToTheProgramPath) {
    HTASK t = GetCurrentTask();
    ASSERT_NE(t, 0);
    // Words are little-endian: 'T' (0x54) at 0xFA is the low byte and 'D' (0x44) at 0xFB the high
    // one.
    EXPECT_EQ(word_at(t, 0xFA), 0x4454);  // "TD"
    WORD module = word_at(t, 0x1E);
    EXPECT_EQ(word_at(module, 0), 0x454E);  // "NE"
    WORD record = word_at(module, 0x0A);
    BYTE length = *MAKELP(module, record);
    // The length counts the 8 bytes before the path, so a record of 8 or less would hold no path
    // at all.
    ASSERT_GT(length, 8);
    // A path of 20 characters gives length 28, and its NUL lies 28 bytes after the start of the
    // record.
    EXPECT_EQ(*MAKELP(module, static_cast<WORD>(record + length)), 0);
    std::string path(reinterpret_cast<const char*>(MAKELP(module, static_cast<WORD>(record + 8))));
    std::string expected = "C:" + start_.program_path;
    for (char& c : expected) c = c == '/' ? '\\' : c;
    EXPECT_EQ(path, expected);
}

TEST_F(Kernel, AnUnknownSelectorReadsAsZeros) {
    // AllocSelector hands out selectors from 0x1007 up, so 1 never names a segment.
    EXPECT_EQ(word_at(0x0001, 0xFA), 0);
    // The second byte of this word lies at 0x10000, past the last offset, so the zero segment
    // needs its few bytes of slack.
    EXPECT_EQ(word_at(0x0001, 0xFFFF), 0);
}

TEST_F(Kernel, TooLongAProgramPathLeavesNoPathToFind) {
    KernelEnd();
    // The path has 311 characters, 313 with the drive; with the 8 bytes before it that is 321,
    // more than the one-byte length can hold.
    start_.program_path = "/" + std::string(300, 'a') + "/ZEPKO.EXE";
    KernelStart(start_);
    WORD module = word_at(GetCurrentTask(), 0x1E);
    WORD record = word_at(module, 0x0A);
    EXPECT_EQ(*MAKELP(module, record), 0);  // empty record: nothing cut to look like a path
}

TEST_F(Kernel, TheFrontEndIsToldWhatTheLockShowed) {
    std::vector<std::pair<bool, std::string>> told;
    TaskStart start = start_;
    // Records every call, so that the size of the list shows how often KERNEL reported and not
    // just what it said last.
    start.instance_lock = [&](bool another, const std::string& path) { told.emplace_back(another, path); };
    KernelEnd();
    KernelStart(start);
    TASKINFO first{};
    ASSERT_TRUE(InitTask(&first));
    // The lock is taken and reported on the first InitTask only; later calls repeat the stored
    // answer.
    ASSERT_TRUE(InitTask(&first));  // told once
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].first);
    EXPECT_EQ(fs::path(told[0].second).parent_path(), dir_ / "locks");
    // flock locks belong to an open file description, so a second open conflicts with KERNEL's own
    // even inside one process.
    const int fd = ::open(told[0].second.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the path told is the lock held";
    KernelEnd();
    // KernelEnd closes the lock's descriptor but leaves the file in place, so this descriptor can
    // now take the lock on the same file that the next start will open.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    KernelStart(start);
    TASKINFO second{};
    ASSERT_TRUE(InitTask(&second));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[1].first) << "another holds it";
    EXPECT_EQ(told[1].second, told[0].second);
    ::close(fd);
}

TEST_F(Kernel, InitTaskReportsWhatTheLoaderDecided) {
    TASKINFO info{};
    ASSERT_TRUE(InitTask(&info));
    EXPECT_NE(info.hInstance, 0);
    EXPECT_EQ(info.hPrevInstance, 0);
    // The leading blank must survive: InitTask hands out the command line exactly as the loader
    // gave it.
    EXPECT_STREQ(info.lpCmdLine, " d:\\lists");
    EXPECT_EQ(info.wStackLimit, 0x0A00);
    EXPECT_EQ(LoaderStackOffset(), 0x1FFE);
    EXPECT_TRUE(WaitEvent(0));
}

TEST_F(Kernel, ASecondInstanceSeesTheFirstThroughTheLock) {
    // Another process of the same program holds the lock (here: another open
    // file description, which flock treats the same way).
    TASKINFO first{};
    ASSERT_TRUE(InitTask(&first));
    EXPECT_EQ(first.hPrevInstance, 0);
    // The restart clears the stored answer, so the next InitTask has to try the lock afresh.
    KernelEnd();  // the first instance's lock is gone with it
    KernelStart(start_);
    TASKINFO again{};
    ASSERT_TRUE(InitTask(&again));
    EXPECT_EQ(again.hPrevInstance, 0);

    std::string lock;
    // Both starts used the same program path and therefore the same lock name, so the folder holds
    // a single file.
    for (auto& e : fs::directory_iterator(dir_ / "locks")) lock = e.path().string();
    ASSERT_FALSE(lock.empty());
    // The task must let go of the lock first, or the flock below would be refused.
    KernelEnd();
    int fd = ::open(lock.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    KernelStart(start_);
    TASKINFO second{};
    ASSERT_TRUE(InitTask(&second));
    EXPECT_NE(second.hPrevInstance, 0);
    ::close(fd);
}

// Sets an environment variable for the life of the object (unset: null).
class ScopedEnv {
public:
    // Copies the old value, since the pointer from getenv may not survive the setenv that follows.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // An unset variable is removed again rather than set to an empty string, because the two are
    // different states of the environment.
    ~ScopedEnv() {
        if (had_) ::setenv(name_, old_.c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST_F(Kernel, TheLockFolderIsOneOnlyTheUserCanOwn) {
    // The default folders: $XDG_RUNTIME_DIR, else win16-<uid> in $TMPDIR.
    // Another user may have made either beforehand: as a symlink, open to
    // others, as a file, or as their own (made here with chown when the
    // tests run as root). Such a folder is not used; without a safe one the
    // program runs without the single-instance check.
    const fs::path xdg = dir_ / "xdg", tmp = dir_ / "tmp", elsewhere = dir_ / "elsewhere";
    // Must be spelled as KERNEL builds it from $TMPDIR and the effective user id, or the cases
    // would prepare a folder it never looks at.
    const fs::path fallback = tmp / ("win16-" + std::to_string(::geteuid()));
    const bool root = ::geteuid() == 0;
    // Sets the mode to exactly 0700 after creation, because the umask decides what
    // create_directories leaves.
    auto private_dir = [](const fs::path& p) {
        fs::create_directories(p);
        fs::permissions(p, fs::perms::owner_all);
    };
    // The folder in which a case expects the lock file; with none, InitTask still succeeds but no
    // lock is held.
    enum class Where { xdg, fallback, none };
    struct Case {
        const char* what;
        // Builds the case's folders; it runs after the loop has wiped those of the case before.
        std::function<void()> make;
        Where lock;
    } cases[] = {
        {"a private $XDG_RUNTIME_DIR", [&] { private_dir(xdg); }, Where::xdg},
        {"no $XDG_RUNTIME_DIR: the fallback is made private", [] {}, Where::fallback},
        {"$XDG_RUNTIME_DIR a symlink to a private folder", [&] {
             private_dir(elsewhere);
             fs::create_directory_symlink(elsewhere, xdg);
         }, Where::fallback},
        {"$XDG_RUNTIME_DIR open to others", [&] {
             private_dir(xdg);
             fs::permissions(xdg, fs::perms::all);
         }, Where::fallback},
        {"$XDG_RUNTIME_DIR a file", [&] { std::ofstream(xdg) << "x"; }, Where::fallback},
        {"the fallback a symlink to another folder", [&] {
             private_dir(elsewhere);
             fs::create_directories(tmp);
             fs::create_directory_symlink(elsewhere, fallback);
         }, Where::none},
        {"the fallback open to others", [&] {
             private_dir(fallback);
             fs::permissions(fallback, fs::perms::all);
         }, Where::none},
        {"the fallback readable by its group", [&] {
             private_dir(fallback);
             // Adds a single bit, 0040, to show that even read access for the group rules the
             // folder out.
             fs::permissions(fallback, fs::perms::group_read, fs::perm_options::add);
         }, Where::none},
        {"the fallback a file", [&] {
             fs::create_directories(tmp);
             std::ofstream(fallback) << "x";
         }, Where::none},
        {"the lock file a symlink in a private folder", [&] {
             private_dir(fallback);
             private_dir(elsewhere);
             // The lock's name, as the first start makes it.
             TaskStart s = start_;
             // The lock's name depends on the program path and not on the folder, so a start in
             // this probe folder reveals the name that will be used in the fallback.
             s.lock_dir = (dir_ / "probe").string();
             fs::create_directories(s.lock_dir);
             KernelEnd();
             KernelStart(s);
             TASKINFO ti{};
             InitTask(&ti);
             KernelEnd();
             for (auto& e : fs::directory_iterator(s.lock_dir))
                 fs::create_symlink(elsewhere / "planted.lock", fallback / e.path().filename());
         }, Where::none},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    if (root) {
        all.push_back({"$XDG_RUNTIME_DIR another user's", [&] {
                           private_dir(xdg);
                           // Only root may give a folder away, hence the test for root around
                           // these cases. A failed ASSERT leaves just this lambda, not the whole
                           // test.
                           ASSERT_EQ(::chown(xdg.c_str(), 65534, 65534), 0);
                       }, Where::fallback});
        all.push_back({"the fallback another user's", [&] {
                           private_dir(fallback);
                           ASSERT_EQ(::chown(fallback.c_str(), 65534, 65534), 0);
                       }, Where::none});
    }
    // A value from the caller's environment would be taken before either default folder and bypass
    // what is tested here.
    ScopedEnv no_named("WIN16_LOCK_DIR", nullptr);
    ScopedEnv runtime("XDG_RUNTIME_DIR", xdg.c_str());
    ScopedEnv temp("TMPDIR", tmp.c_str());
    TaskStart s = start_;
    // An empty lock_dir makes KERNEL go on to the environment and the default folders.
    s.lock_dir.clear();
    // Counts regular .lock files without following links: a linked folder counts as 0, and so does
    // a planted link with a lock's name. A path that does not exist gives 0 too.
    auto locks_in = [](const fs::path& p) {
        int n = 0;
        std::error_code ec;
        if (fs::is_directory(fs::symlink_status(p, ec)))
            for (auto& e : fs::directory_iterator(p, ec))
                if (e.path().extension() == ".lock" && fs::is_regular_file(fs::symlink_status(e.path()))) ++n;
        return n;
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.what);
        // Ends the task of the fixture or of the previous case, so that no lock is held in a
        // folder about to be deleted.
        KernelEnd();
        // remove_all deletes a symlink itself and not its target, which is why elsewhere is listed
        // on its own.
        for (const fs::path& p : {xdg, tmp, elsewhere}) fs::remove_all(p);
        fs::create_directories(tmp);
        c.make();
        KernelStart(s);
        TASKINFO first{};
        ASSERT_TRUE(InitTask(&first));
        EXPECT_EQ(first.hPrevInstance, 0) << "the program runs";
        EXPECT_EQ(locks_in(xdg), c.lock == Where::xdg ? 1 : 0);
        EXPECT_EQ(locks_in(fallback), c.lock == Where::fallback ? 1 : 0);
        EXPECT_EQ(locks_in(elsewhere), 0) << "nothing made through a symlink";
        // The planted link points at a file that does not exist; had the open followed it, O_CREAT
        // would have made that file.
        EXPECT_FALSE(fs::exists(elsewhere / "planted.lock"));
        if (c.lock == Where::fallback) {
            struct stat st {};
            // lstat, so that a symlink in the fallback's place would show up as one.
            ASSERT_EQ(::lstat(fallback.c_str(), &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            EXPECT_EQ(st.st_mode & 0777, 0700u);
        }
        // Where it took a lock, it holds it: a second instance would see it.
        if (c.lock != Where::none) {
            const fs::path in = c.lock == Where::xdg ? xdg : fallback;
            for (auto& e : fs::directory_iterator(in)) {
                const int fd = ::open(e.path().c_str(), O_RDWR);
                ASSERT_GE(fd, 0);
                EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
                ::close(fd);
            }
        }
        KernelEnd();
        // Takes back the folders that the root cases gave to another user.
        for (const fs::path& p : {xdg, fallback})
            if (::chown(p.c_str(), ::geteuid(), ::getegid()) != 0) {}  // absent ones stay absent
    }
    KernelStart(start_);
}

TEST_F(Kernel, GlobalMemoryKeepsLockCountsAndContents) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 65536);
    ASSERT_NE(h, 0);
    EXPECT_EQ(GlobalSize(h), 65536u);
    auto* p = static_cast<BYTE*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[65535], 0);
    p[0] = 0x12;
    p[65535] = 0x34;
    // A second lock adds to the count but must return the same address, as the first pointer is
    // still in use.
    EXPECT_EQ(GlobalLock(h), p);  // locked: it stays put
    EXPECT_EQ(GlobalLockCount(h), 2);
    // The result says whether the block is still locked: the count goes from 2 to 1 (true), then
    // to 0 (false), and a further unlock finds nothing to drop (false).
    EXPECT_TRUE(GlobalUnlock(h));   // still locked once
    EXPECT_FALSE(GlobalUnlock(h));  // now unlocked
    EXPECT_FALSE(GlobalUnlock(h));  // no lock to drop
    auto* q = static_cast<BYTE*>(GlobalLock(h));
    EXPECT_EQ(q[0], 0x12);
    EXPECT_EQ(q[65535], 0x34);
    GlobalUnlock(h);
    // Success is 0 and failure returns the handle itself, so the second free of the same handle
    // gives it back.
    EXPECT_EQ(GlobalFree(h), 0);
    EXPECT_EQ(GlobalFree(h), h);  // a freed handle fails
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
}

TEST_F(Kernel, UnlockedBlocksMoveWithTheDebugSetting) {
    // KernelEnd switches this off again, so the setting does not reach the next test.
    SetMoveOnUnlock(true);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4096);
    auto* p = static_cast<BYTE*>(GlobalLock(h));
    std::memset(p, 0xAB, 4096);
    GlobalUnlock(h);
    auto* q = static_cast<BYTE*>(GlobalLock(h));
    // Only the addresses are compared; p must not be read here, because its block was freed when
    // the lock count reached 0.
    EXPECT_NE(p, q);
    EXPECT_EQ(q[0], 0xAB);
    EXPECT_EQ(q[4095], 0xAB);
    GlobalUnlock(h);
    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 16);
    void* f = GlobalLock(fixed);
    GlobalUnlock(fixed);
    EXPECT_EQ(GlobalLock(fixed), f);  // fixed blocks never move
}

TEST_F(Kernel, GlobalAllocRefusesWhatItCannotGive) {
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0), 0);
    // 0x01000000 is 16 MiB, so a request for the full block limit is already refused.
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0x01000000), 0);
    // Room for exactly three blocks of 65536 bytes: the fourth fails until one of them is freed.
    SetGlobalMemoryLimit(3 * 65536);
    HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 65536), b = GlobalAlloc(GMEM_MOVEABLE, 65536),
            c = GlobalAlloc(GMEM_MOVEABLE, 65536);
    EXPECT_NE(a, 0);
    EXPECT_NE(b, 0);
    EXPECT_NE(c, 0);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 65536), 0);
    GlobalFree(b);
    EXPECT_NE(GlobalAlloc(GMEM_MOVEABLE, 65536), 0);
    // These are a, c and the block just allocated, whose handle was not kept; KernelEnd has to
    // free all three by itself.
    EXPECT_EQ(GlobalBlockCount(), 3u);
    KernelEnd();
    EXPECT_EQ(GlobalBlockCount(), 0u);
    KernelStart(start_);
}

TEST_F(Kernel, OpenReadSeekClose) {
    std::string path = dos("list.txt");  // another case than on disk
    DOSREGS o = call(0x3D00, 0, 0, 0, path.data());
    ASSERT_FALSE(o.carry);
    WORD handle = o.ax;
    char buf[64] = {};
    DOSREGS rd = call(0x3F00, handle, 5, 0, buf);
    ASSERT_FALSE(rd.carry);
    EXPECT_EQ(rd.ax, 5);
    EXPECT_EQ(std::string(buf, 5), "hello");
    // The file has two lines of 13 bytes each, so offset 13 is the start of the second, and the
    // read of 64 after it gets only the 13 bytes left.
    DOSREGS sk = call(0x4200, handle, 0, 13, nullptr);
    ASSERT_FALSE(sk.carry);
    EXPECT_EQ(sk.ax, 13);
    EXPECT_EQ(sk.dx, 0);
    rd = call(0x3F00, handle, 64, 0, buf);
    EXPECT_EQ(rd.ax, 13);
    EXPECT_EQ(std::string(buf, 6), "second");
    rd = call(0x3F00, handle, 64, 0, buf);
    EXPECT_FALSE(rd.carry);
    EXPECT_EQ(rd.ax, 0);  // end of file
    // The offset is a signed 32-bit number with its high word in cx: 0xFFFF and 0xFFFE make -2,
    // and 26 - 2 = 24.
    sk = call(0x4202, handle, 0xFFFF, 0xFFFE, nullptr);  // 2 back from the end
    EXPECT_FALSE(sk.carry);
    EXPECT_EQ(sk.ax, 24);
    EXPECT_FALSE(call(0x3E00, handle).carry);
    // Closing freed the handle, so a second close fails with error 6, as for a handle that was
    // never opened.
    DOSREGS again = call(0x3E00, handle);
    EXPECT_TRUE(again.carry);
    EXPECT_EQ(again.ax, 6);
}

// Reads are served from a read-ahead buffer (128 KB): reads of every size,
// and seeks from the current position in between, must give the file's
// bytes and positions as if each read went to the disk.
TEST_F(Kernel, ReadsAndRelativeSeeksAcrossTheReadAhead) {
    // Longer than the read-ahead buffer, so one fill cannot serve the whole file.
    std::string bytes(200000, '\0');
    // i * 7 alone would repeat every 256 bytes; the slow i / 251 term shifts the pattern, so that
    // data from a wrong offset shows up.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    write("big.bin", bytes);
    std::string path = dos("big.bin");
    DOSREGS o = call(0x3D00, 0, 0, 0, path.data());
    ASSERT_FALSE(o.carry);
    const WORD handle = o.ax;
    std::vector<char> buf(0xFFFF);
    size_t at = 0;
    const struct {
        WORD read;
        int32_t then_seek;  // from the current position, after the read
    } steps[] = {{8192, 0}, {8192, -100}, {65535, 3}, {1, -70000}, {40000, 65000}, {30000, 0}, {65535, 0}};
    for (const auto& step : steps) {
        DOSREGS rd = call(0x3F00, handle, step.read, 0, buf.data());
        ASSERT_FALSE(rd.carry);
        const size_t expect = std::min<size_t>(step.read, bytes.size() - at);
        ASSERT_EQ(rd.ax, expect) << "at " << at;
        EXPECT_EQ(std::string(buf.data(), expect), bytes.substr(at, expect)) << "at " << at;
        at += expect;
        // Splits the signed offset into two words: -100 is 0xFFFFFF9C, so cx gets 0xFFFF and dx
        // gets 0xFF9C.
        const auto raw = static_cast<DWORD>(step.then_seek);
        DOSREGS sk = call(0x4201, handle, HIWORD(raw), LOWORD(raw), nullptr);
        ASSERT_FALSE(sk.carry);
        at = static_cast<size_t>(static_cast<long>(at) + step.then_seek);
        // The new position comes back as dx:ax: 81822 is 0x13F9E, so dx is 1 and ax is 0x3F9E.
        EXPECT_EQ((static_cast<DWORD>(sk.dx) << 16) | sk.ax, at);
    }
    EXPECT_FALSE(call(0x3E00, handle).carry);
}

TEST_F(Kernel, DosFailuresSetTheCarryAndTheErrorCode) {
    fs::create_directories(dir_ / "locked");
    write("unreadable.txt", "secret");
    ::chmod((dir_ / "unreadable.txt").c_str(), 0);
    // Root may read a file whatever its mode, so the unreadable file proves nothing there and is
    // left out.
    bool root = ::geteuid() == 0;
    struct Case {
        std::string name;
        WORD ax;
        std::string path;
        WORD error;
    } cases[] = {
        {"missing file", 0x3D00, dos("nothing.txt"), 2},
        {"missing directory", 0x3D00, dos("nowhere/list.txt"), 3},
        {"a directory", 0x3D00, dos("Sub"), 5},
        {"a directory named with a backslash", 0x3D00, dos("Sub") + "\\", 5},
        {"an empty path", 0x3D00, "", 2},
        {"a bad access mode", 0x3D07, dos("LIST.TXT"), 0x0C},
        {"find a missing file", 0x4E00, dos("nothing.txt"), 2},
        {"find in a missing directory", 0x4E00, dos("nowhere/x"), 3},
        {"find a directory", 0x4E00, dos("sub"), 2},
        {"an unknown function", 0x7700, dos("LIST.TXT"), 1},
    };
    for (auto& c : cases) {
        // The 0x06 in cx matters to find first only: it is the attribute mask without the
        // directory bit 0x10, so a search for a directory reports no file.
        DOSREGS r = call(c.ax, 0, 0x06, 0, c.path.data());
        EXPECT_TRUE(r.carry) << c.name;
        EXPECT_EQ(r.ax, c.error) << c.name;
    }
    if (!root) {
        DOSREGS r = call(0x3D00, 0, 0, 0, dos("unreadable.txt").data());
        EXPECT_TRUE(r.carry);
        EXPECT_EQ(r.ax, 5);
    }
    // No open has succeeded in this test, so close, read and seek must each reject handle 99 with
    // error 6.
    for (WORD fn : {0x3E00, 0x3F00, 0x4200}) {
        char buf[4];
        DOSREGS r = call(fn, 99, 4, 0, buf);
        EXPECT_TRUE(r.carry) << std::hex << fn;
        EXPECT_EQ(r.ax, 6) << std::hex << fn;
    }
}

TEST_F(Kernel, FindFirstMatchesPlainFilesOnly) {
    struct Case {
        std::string path;
        // 0x06 admits hidden and system files besides plain ones; 0x16 adds the directory bit,
        // which is why Sub is found only with it.
        WORD mask;
        bool found;
        std::string name;
    } cases[] = {
        {dos("LIST.TXT"), 0x06, true, "LIST.TXT"},
        {dos("sub/mixed.dat"), 0x06, true, "MIXED.DAT"},
        {dos("Sub"), 0x06, false, ""},
        {dos("Sub"), 0x16, true, "SUB"},
        {dos("*.txt"), 0x06, true, "LIST.TXT"},
        {dos("l?st.*"), 0x06, true, "LIST.TXT"},
        {dos("*.none"), 0x06, false, ""},
    };
    for (auto& c : cases) {
        DOSREGS r = call(0x4E00, 0, c.mask, 0, c.path.data());
        EXPECT_EQ(!r.carry, c.found) << c.path;
        if (c.found) {
            // The name starts at 1Eh of the transfer area and is in capitals, whatever the case on
            // disk.
            EXPECT_STREQ(reinterpret_cast<const char*>(DosTransferArea() + 0x1E), c.name.c_str()) << c.path;
        }
    }
}

TEST_F(Kernel, LongHostNamesAreReachedThroughTheirShortNames) {
    // The blank is not allowed in a DOS name, so the folder is reached as MYLIST~1: the blank
    // dropped, six letters, then ~1.
    fs::create_directories(dir_ / "my lists");
    write("my lists/Interrupt List.txt", "the list");
    // The program upper-cases its command line: the short names in capitals.
    for (std::string path : {dos("MYLIST~1\\INTERR~1.TXT"), dos("mylist~1/interr~1.txt")}) {
        DOSREGS r = call(0x4E00, 0, 0x06, 0, path.data());
        ASSERT_FALSE(r.carry) << path;
        EXPECT_STREQ(reinterpret_cast<const char*>(DosTransferArea() + 0x1E), "INTERR~1.TXT");
        r = call(0x3D00, 0, 0, 0, path.data());
        ASSERT_FALSE(r.carry) << path;
        char buf[16] = {};
        // The file has 8 bytes and the buffer 16 zeroed ones, so the text read is still
        // NUL-terminated for the comparison.
        DOSREGS read = call(0x3F00, r.ax, sizeof buf, 0, buf);
        EXPECT_EQ(read.ax, 8);
        EXPECT_STREQ(buf, "the list");
        call(0x3E00, r.ax);
    }
    // Find first reports the short names of what it finds.
    std::string pattern = dos("MYLIST~1\\*.*");
    ASSERT_FALSE(call(0x4E00, 0, 0x06, 0, pattern.data()).carry);
    EXPECT_STREQ(reinterpret_cast<const char*>(DosTransferArea() + 0x1E), "INTERR~1.TXT");
    // A short name that names nothing is not found.
    std::string none = dos("MYLIST~2\\INTERR~1.TXT");
    // Only one folder shortens to MYLIST, so ~2 names nothing.
    EXPECT_TRUE(call(0x3D00, 0, 0, 0, none.data()).carry);
}

TEST_F(Kernel, TooManyOpenFilesFailWithCodeFour) {
    std::string path = dos("LIST.TXT");
    int opened = 0;
    DOSREGS r{};
    // The bound only keeps the loop finite; it should stop at the sixteenth open, after 15 have
    // succeeded.
    for (int i = 0; i < 40; ++i) {
        r = call(0x3D00, 0, 0, 0, path.data());
        if (r.carry) break;
        ++opened;
    }
    EXPECT_TRUE(r.carry);
    EXPECT_EQ(r.ax, 4);
    EXPECT_EQ(opened, 15);
    // The handles were not kept one by one, so they are closed together; that an open then works
    // shows the slots are free again.
    DosCloseAll();
    EXPECT_FALSE(call(0x3D00, 0, 0, 0, path.data()).carry);
}

TEST_F(Kernel, PrintStringStopsAtTheDollar) {
    char text[] = "\r\n> Run DORAM first <\r\n$ not this";
    EXPECT_FALSE(call(0x0900, 0, 0, 0, text).carry);
    // Neither the dollar sign nor the text after it is written; the output arrives through the
    // callback set in SetUp.
    EXPECT_EQ(out_, "\r\n> Run DORAM first <\r\n");
}

TEST_F(Kernel, TerminateThrowsTheExitCode) {
    try {
        // The low byte of ax is the exit code, here 2. The call leaves through an exception, so
        // reaching the next line is itself a failure.
        call(0x4C02);
        FAIL() << "4Ch returned";
    } catch (const TaskExit& e) {
        EXPECT_EQ(e.code, 2);
    }
}

}  // namespace
