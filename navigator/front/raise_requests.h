// How a second start of zepko asks the running one to come to the front: a
// local socket beside the single-instance lock, in the per-user lock folder.
// The running zepko listens on a thread of its own, which only waits for a
// connection and hands each request on; only a process of the same user is
// heard, and a request is one short word, read with a time limit.
#pragma once
#include <functional>
#include <string>
#include <thread>

namespace front {

// The socket's path for a lock file.
std::string RaiseSocketPath(const std::string& lock_path);

class RaiseListener {
public:
    // Listens at path (a stale socket of an instance that ended is
    // replaced: the caller holds the lock). on_request runs on the
    // listener's thread. Listens to nothing when the socket cannot be made.
    RaiseListener(const std::string& path, std::function<void()> on_request);
    ~RaiseListener();
    RaiseListener(const RaiseListener&) = delete;
    RaiseListener& operator=(const RaiseListener&) = delete;

    bool listening() const { return socket_ >= 0; }

private:
    void run();

    std::string path_;
    std::function<void()> on_request_;
    int socket_ = -1;
    int wake_[2] = {-1, -1};  // written to when the listener is to stop
    unsigned long inode_ = 0;  // of the socket file this listener made
    std::thread thread_;
};

// Asks the zepko listening at path to come to the front; false when none of
// the same user listens there.
bool AskToRaise(const std::string& path);

}  // namespace front
