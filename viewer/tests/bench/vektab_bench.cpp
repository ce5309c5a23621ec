// What the viewer exists for, timed on a generated list of the real list's
// size (tools/make_list DIR: about 6 MB, 9,000 topics, 18 parts):
//   - the index build, against grep -c '^--------' over the same part files;
//   - a start with an existing index, up to the first drawn reference list
//     (processor time);
//   - End, Home, a search that runs to the end of the index, and opening a
//     topic;
//   - the peak memory of a whole run of the driver over the list.
//
//   vektab_bench DIR [ROUNDS]
//
// Prints the best of ROUNDS (default 7) for each. Not a test: figures only.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/command_output.h"
#include "viewer/pc/machine.h"
#include "viewer/pc/scripted_console.h"
#include "viewer/vektab.h"

namespace {

double now_ms(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct timing {
    double wall = 1e30;
    double cpu = 1e30;
};

timing best_of(int rounds, const std::function<void()>& setup, const std::function<void()>& body) {
    timing best;
    for (int i = 0; i < rounds; ++i) {
        setup();
        double w0 = now_ms(CLOCK_MONOTONIC), c0 = now_ms(CLOCK_PROCESS_CPUTIME_ID);
        body();
        double c1 = now_ms(CLOCK_PROCESS_CPUTIME_ID), w1 = now_ms(CLOCK_MONOTONIC);
        best.wall = std::min(best.wall, w1 - w0);
        best.cpu = std::min(best.cpu, c1 - c0);
    }
    return best;
}

// grep -c over the part files, as a process of its own started without a
// shell: wall time from the start to its end.
double grep_ms(const std::string& dir) {
    std::vector<std::string> args = {"grep", "-c", "^--------"};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string part = dir + "/INTERRUP." + letter;
        if (!std::filesystem::exists(part)) break;
        args.push_back(part);
    }
    double w0 = now_ms(CLOCK_MONOTONIC);
    const tools::CommandOutput grep = tools::run_for_output(args);
    double w1 = now_ms(CLOCK_MONOTONIC);
    if (!grep.ok) std::fprintf(stderr, "grep failed\n");
    return w1 - w0;
}

void use_list_dir(const std::string& dos_dir) {
    char drive[vektab::part_size], dir[vektab::part_size], name[vektab::part_size], ext[vektab::part_size];
    vektab::split_path(dos_dir.c_str(), drive, dir, name, ext);
    std::snprintf(vektab::list_drive, sizeof vektab::list_drive, "%.2s", drive);
    std::snprintf(vektab::list_dir, sizeof vektab::list_dir, "%s", dir);
}

void power(pc::ScriptedConsole& console, const std::string& program) {
    if (pc::powered_on()) pc::power_off();
    pc::MachineOptions options;
    options.program_path = program;
    pc::power_on(console, options);
    vektab::reset_state();
    vektab::read_screen_size();
    vektab::visible_rows = static_cast<uint16_t>(vektab::screen_rows - 4);
    vektab::set_video_seg(0);
    vektab::allocate_blocks();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vektab_bench DIR [ROUNDS]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::string dir = fs::absolute(argv[1]).string();
    int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    std::string dos_dir = pc::host_to_dos_path(dir) + "\\";
    std::string program = dos_dir + "VEKTAB.EXE";
    std::string index = dir + "/interrup.idx";
    fs::remove(index);
    fs::remove(dir + "/INTERRUP.LST");  // the parts only, as grep reads them

    pc::ScriptedConsole console;
    power(console, program);
    use_list_dir(dos_dir);

    if (std::getenv("VEKTAB_BENCH_BUILD_ONLY")) {
        for (int i = 0; i < rounds; ++i) {
            fs::remove(index);
            vektab::build_index();
        }
        return 0;
    }
    // The index build and grep, alternating, best of each.
    double grep_best = 1e30;
    timing build = best_of(
        rounds,
        [&] {
            fs::remove(index);
            grep_best = std::min(grep_best, grep_ms(dir));
        },
        [&] { vektab::build_index(); });
    std::printf("index build:          %7.2f ms wall, %7.2f ms cpu\n", build.wall, build.cpu);
    std::printf("grep -c '^--------':  %7.2f ms wall\n", grep_best);
    std::printf("ratio build / grep:   %7.2f\n", build.wall / grep_best);
    std::printf("index size:           %7.0f KB\n", fs::file_size(index) / 1024.0);

    // A start with the index there, to the first drawn reference list: the
    // whole program on the PC, stopped at its first wait for a key.
    timing start = best_of(
        rounds, [] {},
        [&] {
            pc::ScriptedConsole c;
            pc::MachineOptions options;
            options.program_path = program;
            if (pc::powered_on()) pc::power_off();
            pc::run_program(c, options, dos_main);  // no input: ends at the first key wait
        });
    std::printf("start to first list:  %7.2f ms wall, %7.2f ms cpu\n", start.wall, start.cpu);

    // The movements and the search on the reference list.
    power(console, program);
    use_list_dir(dos_dir);
    vektab::ref_window.file = dos::fopen((dos_dir + "interrup.idx").c_str(), "rb");
    vektab::window_load_at(vektab::ref_window, 0);
    timing end = best_of(rounds * 5, [] { vektab::window_home(vektab::ref_window); },
                         [] { vektab::window_end(vektab::ref_window); });
    timing home = best_of(rounds * 5, [] { vektab::window_end(vektab::ref_window); },
                          [] { vektab::window_home(vektab::ref_window); });
    if (std::getenv("VEKTAB_BENCH_PGDN_ONLY")) {  // for a profiler: PgDn from the top, over and over
        for (int k = 0; k < rounds * 1000; ++k) {
            if (k % 20 == 0) vektab::window_home(vektab::ref_window);
            vektab::window_page_down(vektab::ref_window);
        }
        return 0;
    }
    timing page_down = best_of(rounds * 5, [] { vektab::window_home(vektab::ref_window); },
                               [] { vektab::window_page_down(vektab::ref_window); });
    timing line_down = best_of(rounds * 5, [] { vektab::window_home(vektab::ref_window); },
                               [] { vektab::window_line_down(vektab::ref_window); });
    console.on_idle = [](pc::ScriptedConsole& c) {
        c.key(0x1C0D);  // answers the not-found message
        return true;
    };
    timing search = best_of(
        rounds * 5, [] { vektab::window_home(vektab::ref_window); },
        [] { vektab::search_file(vektab::ref_window, "no such words anywhere"); });
    if (std::getenv("VEKTAB_BENCH_SEARCH_ONLY")) {
        for (int k = 0; k < rounds; ++k) vektab::search_file(vektab::ref_window, "no such words anywhere");
        return 0;
    }
    std::printf("End:                  %7.3f ms wall, %7.3f ms cpu\n", end.wall, end.cpu);
    std::printf("Home:                 %7.3f ms wall, %7.3f ms cpu\n", home.wall, home.cpu);
    std::printf("PgDn:                 %7.3f ms wall, %7.3f ms cpu\n", page_down.wall, page_down.cpu);
    std::printf("Down:                 %7.3f ms wall, %7.3f ms cpu\n", line_down.wall, line_down.cpu);
    std::printf("search to the end:    %7.3f ms wall, %7.3f ms cpu\n", search.wall, search.cpu);

    // Opening a topic in the middle of the list: the detail listing drawn,
    // then Esc.
    timing open = best_of(
        rounds * 5,
        [] {
            vektab::window_home(vektab::ref_window);
            for (int i = 0; i < 5; ++i) vektab::window_page_down(vektab::ref_window);
        },
        [&] {
            console.key(0x011B);
            vektab::open_entry(0, nullptr);
        });
    std::printf("open a topic:         %7.3f ms wall, %7.3f ms cpu\n", open.wall, open.cpu);
    dos::fclose(vektab::ref_window.file);
    vektab::free_blocks();
    pc::power_off();

    // Peak memory of the driver over a whole session: the first start builds
    // the index, then End, Home, a search, a topic.
    if (argc > 3) {
        fs::remove(index);
        std::string script = dir + "/bench-commands.txt";
        FILE* f = std::fopen(script.c_str(), "w");
        std::fprintf(f, "key End\nkey Home\nkey F2\ntype nothing like it\nkey Enter\nkey Enter\nkey Enter\nkey End\nkey Esc\nkey Esc\n");
        std::fclose(f);
        std::fflush(stdout);
        pid_t child = fork();
        if (child == 0) {
            std::freopen(script.c_str(), "r", stdin);
            std::freopen("/dev/null", "w", stdout);
            execl(argv[3], argv[3], "--program", program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        std::printf("driver peak memory:   %7.2f MiB (exit %d)\n", usage.ru_maxrss / 1024.0,
                    WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return 0;
}
