/*
 * Runs a program, looked up through PATH with no shell between, and gathers what it writes through
 * a pipe, then waits for it and keeps its exit code.
 */
#include "tools/command_output.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tools {

CommandOutput run_for_output(const std::vector<std::string>& args, const CommandInput& input) {
    CommandOutput result;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // The spawn call finds the end of the arguments by this null; the pointers before it borrow
    // the strings in args.
    argv.push_back(nullptr);
    int out[2];
    if (args.empty()) return result;
    int in = -1;
    if (!input.stdin_path.empty() && (in = open(input.stdin_path.c_str(), O_RDONLY | O_CLOEXEC)) < 0) return result;
    if (pipe2(out, O_CLOEXEC) != 0) {
        if (in >= 0) close(in);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, 0);
    // The duplicate on 1 loses close-on-exec, so it outlives the exec while the pipe's own
    // descriptors do not.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    if (input.with_stderr) posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (in >= 0) close(in);
    // While the parent held this write end, the read loop would never see end of file.
    close(out[1]);
    char chunk[4096];
    // Reading comes before waitpid because a child facing a full pipe blocks and cannot exit.
    ssize_t n;
    while ((n = read(out[0], chunk, sizeof chunk)) > 0) result.text.append(chunk, static_cast<size_t>(n));
    close(out[0]);
    if (!started) return result;
    int status = 0;
    // A signal may interrupt the wait, which is then repeated so that the child is reaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.ok = result.status == 0;
    return result;
}

}  // namespace tools
