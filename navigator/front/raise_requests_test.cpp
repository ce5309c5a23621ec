/*
 * Runs real listeners and callers on a socket in a fresh temporary folder and counts the
 * callbacks. These come on the listener's thread, so the count is atomic and a test waits for it
 * with heard() instead of reading it at once. Where a further callback must not come, the test
 * sleeps 50 ms before it reads the count. Requests go through AskToRaise or, for malformed ones, a
 * plain socket.
 */
#include "raise_requests.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

namespace front {
namespace {

namespace fs = std::filesystem;

class RaiseRequests : public ::testing::Test {
protected:
    fs::path dir;
    std::string path;
    std::atomic<int> requests{0};
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "raise_XXXXXX";
        // mkdtemp writes the folder's name over the X's in tmpl, so dir takes it from there.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        path = RaiseSocketPath((dir / "win16-ZEPKO-12345678.lock").string());
    }
    void TearDown() override { fs::remove_all(dir); }
    // Waits up to a second for the listener to have heard n requests.
    bool heard(int n) {
        // Ends early once n are counted, else after 100 steps of 10 ms. A count beyond n is a
        // failure too.
        for (int i = 0; i < 100 && requests < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return requests == n;
    }
};

TEST_F(RaiseRequests, ASecondStartIsHeardByTheFirst) {
    EXPECT_FALSE(AskToRaise(path)) << "nobody listens yet";
    {
        RaiseListener listener(path, [this] { ++requests; });
        ASSERT_TRUE(listener.listening());
        struct stat st;
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u) << "for its user only";
        EXPECT_TRUE(AskToRaise(path));
        EXPECT_TRUE(heard(1));
        EXPECT_TRUE(AskToRaise(path));
        EXPECT_TRUE(heard(2));
    }
    EXPECT_FALSE(fs::exists(path)) << "the socket goes with the listener";
    EXPECT_FALSE(AskToRaise(path));
}

TEST_F(RaiseRequests, OnlyTheWordIsARequest) {
    RaiseListener listener(path, [this] { ++requests; });
    ASSERT_TRUE(listener.listening());
    // Nothing, four of the six bytes, six wrong bytes, and six with just the last one wrong: both
    // the length and the content have to match.
    for (const char* said : {"", "rais", "hello\n", "raise!"}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, path.c_str());
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ASSERT_EQ(::write(fd, said, std::strlen(said)), static_cast<ssize_t>(std::strlen(said)));
        ::close(fd);
    }
    // A request after them is still heard, and is the only one.
    EXPECT_TRUE(AskToRaise(path));
    EXPECT_TRUE(heard(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(requests, 1);
}

TEST_F(RaiseRequests, AStaleSocketIsReplacedAndANewOnesIsLeftAlone) {
    // The instance that ended left its socket; the next one takes the lock
    // and listens at the same path, before the old one has quite gone.
    auto old = std::make_unique<RaiseListener>(path, [] {});
    ASSERT_TRUE(old->listening());
    // This constructor unlinks the old socket file and binds one of its own at the same path. The
    // old listener then finds another inode there than the one it noted, and leaves the file.
    RaiseListener next(path, [this] { ++requests; });
    ASSERT_TRUE(next.listening());
    old.reset();
    EXPECT_TRUE(fs::exists(path)) << "the old one took the new one's socket with it";
    EXPECT_TRUE(AskToRaise(path));
    EXPECT_TRUE(heard(1));
}

TEST_F(RaiseRequests, AnotherUserIsNotHeard) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    RaiseListener listener(path, [this] { ++requests; });
    ASSERT_TRUE(listener.listening());
    ::chmod(dir.c_str(), 0755);
    const pid_t child = ::fork();
    // The child leaves by _exit, so it runs neither the listener's destructor nor the test
    // program's exit handlers. The listener's thread lives on in the parent only.
    if (child == 0) {
        // The group goes first: once the user id is given up, the process may no longer change it.
        // Status 2 tells a failed switch from a request that went through, which is 1.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(AskToRaise(path) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another user's request went through";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(requests, 0);
}

TEST_F(RaiseRequests, APathTooLongForASocketListensToNothing) {
    // The name alone has 200 characters, more than the 108 bytes of sun_path on Linux.
    const std::string long_path = (dir / std::string(200, 'x')).string();
    RaiseListener listener(long_path, [] {});
    EXPECT_FALSE(listener.listening());
    EXPECT_FALSE(AskToRaise(long_path));
}

}  // namespace
}  // namespace front
