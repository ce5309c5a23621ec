/*
 * Lets one process ask another of the same user to run a callback, over a Unix stream socket. The
 * constructor binds and listens, then starts a thread in run(), which polls the socket together
 * with the read end of a pipe. AskToRaise connects, checks who is at the other end and sends one
 * fixed word; run() makes the same check before it reads. The destructor writes to the pipe and
 * joins the thread before it closes the descriptors, so run() does not poll one that is gone.
 */
#include "raise_requests.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace front {

namespace {

constexpr char kRequest[] = "raise\n";
constexpr int kReadLimitMs = 1000;

// The path has to be shorter than sun_path, so that a zero byte left by memset ends it. An empty
// one is refused, as it would not name a file.
bool address_of(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    return true;
}

// Whether the process at the other end of a connected socket is this user's.
bool same_user(int fd) {
    ucred cred{};
    socklen_t size = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::geteuid();
}

}  // namespace

std::string RaiseSocketPath(const std::string& lock_path) { return lock_path + ".raise"; }

RaiseListener::RaiseListener(const std::string& path, std::function<void()> on_request)
    : path_(path), on_request_(std::move(on_request)) {
    sockaddr_un addr;
    if (!address_of(path, addr)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    ::unlink(path.c_str());
    struct stat st;
    // The mode is narrowed before listen, so a connection is possible only once the file is 0600.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::chmod(path.c_str(), 0600) != 0 ||
        ::listen(fd, 4) != 0 || ::lstat(path.c_str(), &st) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        ::close(fd);
        if (wake_[0] >= 0) {
            ::close(wake_[0]);
            ::close(wake_[1]);
        }
        wake_[0] = wake_[1] = -1;
        return;
    }
    socket_ = fd;
    inode_ = st.st_ino;
    // Started last, since run() uses socket_ and wake_ from its first step.
    thread_ = std::thread([this] { run(); });
}

RaiseListener::~RaiseListener() {
    if (socket_ < 0) return;
    const char stop = 1;
    [[maybe_unused]] ssize_t n = ::write(wake_[1], &stop, 1);
    thread_.join();
    ::close(socket_);
    ::close(wake_[0]);
    ::close(wake_[1]);
    // Only the socket this listener made: once the lock is gone a new
    // instance may have put its own there.
    struct stat st;
    if (::lstat(path_.c_str(), &st) == 0 && st.st_ino == inode_) ::unlink(path_.c_str());
}

void RaiseListener::run() {
    for (;;) {
        pollfd fds[2] = {{socket_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Looked at before the socket, so that a stop wins over a waiting connection.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int c = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) continue;
        if (same_user(c)) {
            pollfd in{c, POLLIN, 0};
            char buf[sizeof kRequest] = {};
            size_t got = 0;
            // The word, within a second; a caller that says nothing is dropped.
            while (got < sizeof kRequest - 1 && ::poll(&in, 1, kReadLimitMs) == 1) {
                // A stream may hand the word over in pieces, so the reads add up until all six
                // bytes are there. "rais" and a close end the loop at four.
                const ssize_t n = ::read(c, buf + got, sizeof kRequest - 1 - got);
                if (n <= 0) break;
                got += static_cast<size_t>(n);
            }
            if (got == sizeof kRequest - 1 && std::memcmp(buf, kRequest, got) == 0) on_request_();
        }
        ::close(c);
    }
}

bool AskToRaise(const std::string& path) {
    sockaddr_un addr;
    if (!address_of(path, addr)) return false;
    // Non-blocking, so that a full queue of waiting connections makes connect fail at once instead
    // of holding up the caller.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    bool asked = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && same_user(fd))
        asked = ::send(fd, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kRequest - 1);
    ::close(fd);
    // True once the six bytes are sent, which does not mean that the callback has run.
    return asked;
}

}  // namespace front
