// Processor time of zepko-drive from its start to its end when the list is
// missing: the program starts, shows its notice, the driver finds the end of
// its input at the first idle wait, answers the notice and the program ends.
// Usage: front_startup_bench PATH-TO-zepko-drive [RUNS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH-TO-zepko-drive [RUNS]\n", argv[0]);
        return 64;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    char locks[] = "/tmp/zepko-bench-XXXXXX";
    if (!mkdtemp(locks)) return 1;
    setenv("WIN16_LOCK_DIR", locks, 1);
    std::vector<double> cpu_ms;
    for (int i = 0; i < runs; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int null_in = open("/dev/null", O_RDONLY), null_out = open("/dev/null", O_WRONLY);
            dup2(null_in, 0);
            dup2(null_out, 1);
            execl(argv[1], argv[1], "/nonexistent/INTERRUP.LST", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        struct rusage use {};
        if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "run %d failed (status %d)\n", i, status);
            return 1;
        }
        cpu_ms.push_back((use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
                         (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3);
    }
    rmdir(locks);
    std::sort(cpu_ms.begin(), cpu_ms.end());
    double sum = 0;
    for (double v : cpu_ms) sum += v;
    std::printf("zepko-drive, no list, start to exit: processor time min %.2f ms, median %.2f ms, mean %.2f ms (%d runs)\n",
                cpu_ms.front(), cpu_ms[cpu_ms.size() / 2], sum / runs, runs);
    return 0;
}
