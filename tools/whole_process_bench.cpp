// Whole processes side by side with grep: the real drivers and grep started
// the same way, interleaved round by round, medians of the rounds.
//
//   whole_process_bench BUILD-DIR [--rounds N] [--sizes 1,16] [--only a,b,c,d,e]
//
// BUILD-DIR holds bin/vektab-drive, bin/zepko-drive and tools/make_list. For
// each size (1: the real list's size, 9,000 topics in 18 parts; 16: sixteen
// times that) a list is made in a temporary folder and timed:
//   a  vektab-drive, first start: the index built, the first screen, Esc,
//      against grep -c '^--------' over the part files;
//   b  the same with the index already there;
//   c  zepko-drive with INTERRUP.LST, to its first idle wait and exit (the
//      driver closes it at the end of its input), against
//      grep -c '^--------' INTERRUP.LST;
//   d  one full search in zepko-drive (Start in the search dialog: the
//      matches collected, the Locations list filled), the run with the
//      search less the same run without it, against
//      LC_ALL=C grep -c -i -F PATTERN (-i with '.' for '?') on INTERRUP.LST;
//   e  cat INTERRUP.LST into a file: reading it from the page cache.
// Every process has its standard input from a file and its standard output
// in a file (GNU grep with its output on /dev/null stops at its first
// match). Wall time from the spawn to wait4; processor time (user + system)
// and peak memory from wait4.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "navigator/control_ids.h"

extern char** environ;

namespace {

struct Run {
    double wall_ms = 0;
    double cpu_ms = 0;  // user + system
    long max_rss_kib = 0;
    int status = -1;
};

double now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs args (args[0] on the PATH) with standard input from in_path and
// standard output into out_path; standard error into err_path.
Run run(const std::vector<std::string>& args, const std::string& in_path, const std::string& out_path,
        const std::string& err_path) {
    Run r;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    const double start = now_ms();
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return r;
    int status = 0;
    rusage use{};
    while (wait4(pid, &status, 0, &use) < 0 && errno == EINTR) {
    }
    r.wall_ms = now_ms() - start;
    r.cpu_ms = (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
    r.max_rss_kib = use.ru_maxrss;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The runs of one command over the rounds.
struct Series {
    std::string name;
    std::vector<double> wall, cpu;
    long max_rss_kib = 0;
    std::string statuses;  // the distinct exit statuses seen
    explicit Series(std::string n) : name(std::move(n)) {}
    void add(const Run& r) {
        wall.push_back(r.wall_ms);
        cpu.push_back(r.cpu_ms);
        max_rss_kib = std::max(max_rss_kib, r.max_rss_kib);
        const std::string s = std::to_string(r.status);
        if (statuses.find(" " + s + " ") == std::string::npos) statuses += " " + s + " ";
    }
    double wall_median() const { return median(wall); }
    double cpu_median() const { return median(cpu); }
};

void write_file(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void print_row(const Series& s) {
    std::printf("  %-44s wall %8.2f ms  cpu %8.2f ms  peak %6.1f MiB  status%s\n", s.name.c_str(), s.wall_median(),
                s.cpu_median(), s.max_rss_kib / 1024.0, s.statuses.c_str());
}

void print_ratio(const char* what, double program, double grep) {
    std::printf("  => %-41s %8.2f ms against %8.2f ms: ratio %.2f\n", what, program, grep, grep > 0 ? program / grep : 0);
}

struct Options {
    std::string build;
    int rounds = 21;
    std::vector<int> sizes{1, 16};
    std::string only = "abcde";
};

bool wanted(const Options& o, char figure) { return o.only.find(figure) != std::string::npos; }

void bench_size(const Options& o, const std::string& work, int size) {
    // The same list twice: as part files only (the viewer then indexes the
    // parts) and as INTERRUP.LST only.
    const std::string base = work + "/list" + std::to_string(size);
    const std::string dir = base + "-parts", joined = base + "-joined";
    const std::string make_list = o.build + "/tools/make_list";
    const std::string topics = std::to_string(9000 * size);
    const std::string devnull = "/dev/null";
    const std::string out = work + "/out", err = work + "/err";
    for (const std::string& d : {dir, joined}) {
        mkdir(d.c_str(), 0755);
        Run made = run({make_list, d, "--topics", topics, "--parts", "18", d == dir ? "--no-joined" : "--no-parts"},
                       devnull, out, err);
        if (made.status != 0) {
            std::fprintf(stderr, "make_list failed (status %d)\n", made.status);
            std::exit(1);
        }
    }
    const std::string list = joined + "/INTERRUP.LST";
    struct stat st;
    stat(list.c_str(), &st);
    std::printf("\nsize %dx: %s topics, INTERRUP.LST %.1f MB in 18 parts, %d rounds (medians)\n", size, topics.c_str(),
                st.st_size / 1e6, o.rounds);
    std::vector<std::string> parts;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string p = dir + "/INTERRUP." + c;
        if (exists(p)) parts.push_back(p);
    }
    std::vector<std::string> grep_parts{"grep", "-c", "^--------"};
    grep_parts.insert(grep_parts.end(), parts.begin(), parts.end());
    const std::vector<std::string> grep_list{"grep", "-c", "^--------", list};

    const std::string vektab = o.build + "/bin/vektab-drive";
    const std::string program = dir + "/VEKTAB.EXE";
    const std::string viewer_script = work + "/viewer.in";
    write_file(viewer_script, "screen\nkey Esc\nwait 100\n");
    const std::string index = dir + "/interrup.idx";  // the name the viewer writes
    if (wanted(o, 'a') || wanted(o, 'b')) {
        Series first("a vektab-drive, index built, screen, Esc"), again("b vektab-drive, index there, screen, Esc"),
            grep("grep -c '^--------' over the part files");
        for (int i = 0; i < o.rounds; ++i) {
            if (wanted(o, 'a')) {
                unlink(index.c_str());
                first.add(run({vektab, "--program", program}, viewer_script, out, err));
            }
            grep.add(run(grep_parts, devnull, out, err));
            if (wanted(o, 'b')) {
                if (!exists(index)) run({vektab, "--program", program}, viewer_script, out, err);
                again.add(run({vektab, "--program", program}, viewer_script, out, err));
            }
        }
        if (wanted(o, 'a')) print_row(first);
        if (wanted(o, 'b')) print_row(again);
        print_row(grep);
        if (wanted(o, 'a')) print_ratio("a first start / grep", first.wall_median(), grep.wall_median());
        if (wanted(o, 'b')) print_ratio("b start with index / grep", again.wall_median(), grep.wall_median());
    }

    const std::string zepko = o.build + "/bin/zepko-drive";
    const std::string no_commands = work + "/empty.in";
    write_file(no_commands, "");
    if (wanted(o, 'c')) {
        Series start("c zepko-drive LIST, first idle wait, exit"), grep("grep -c '^--------' INTERRUP.LST");
        for (int i = 0; i < o.rounds; ++i) {
            start.add(run({zepko, list}, no_commands, out, err));
            grep.add(run(grep_list, devnull, out, err));
        }
        print_row(start);
        print_row(grep);
        print_ratio("c zepko-drive start / grep", start.wall_median(), grep.wall_median());
    }

    Series cat("e cat INTERRUP.LST > file");
    if (wanted(o, 'd') || wanted(o, 'e')) {
        for (int i = 0; i < o.rounds; ++i) cat.add(run({"cat", list}, devnull, out, err));
    }
    if (wanted(o, 'd')) {
        struct Pattern {
            const char* what;
            const char* text;
            const char* grep_text;
            bool fixed;
        };
        // make_list's topics are made of a few hundred words: "interrupt"
        // comes often enough to fill the 5000 locations.
        const Pattern patterns[] = {
            {"common word", "interrupt", "interrupt", true},
            {"9-character phrase", "the drive", "the drive", true},
            {"10 characters, absent", "qwertyuiop", "qwertyuiop", true},
            {"with '?'", "int?rrupt", "int.rrupt", false},
        };
        // A list of more topics than the navigator can number opens with a
        // message box first: its OK (IDOK) is clicked; on a list without
        // one the click is answered with an error and changes nothing.
        const std::string open_search = "click 1\nclick " + std::to_string(kSearchButton) + "\n";
        for (const Pattern& p : patterns) {
            const std::string typed = open_search + "type " + std::to_string(kPatternEdit) + " " + p.text + "\n";
            const std::string leave = "click " + std::to_string(kSearchExitButton) + "\n";
            const std::string with = work + "/search.in", without = work + "/nosearch.in";
            write_file(with, typed + "click " + std::to_string(kStartButton) + "\nitems " +
                                 std::to_string(kLocationsList) + "\n" + leave);
            write_file(without, typed + leave);
            Series searched(std::string("d zepko-drive, search '") + p.text + "'"),
                plain("d zepko-drive, the same without the search"),
                grep(std::string("LC_ALL=C grep -c -i ") + (p.fixed ? "-F '" : "'") + p.grep_text + "'");
            std::vector<std::string> grep_args{"grep", "-c", "-i"};
            if (p.fixed) grep_args.push_back("-F");
            grep_args.push_back(p.grep_text);
            grep_args.push_back(list);
            for (int i = 0; i < o.rounds; ++i) {
                searched.add(run({zepko, list}, with, out, err));
                plain.add(run({zepko, list}, without, out, err));
                setenv("LC_ALL", "C", 1);
                grep.add(run(grep_args, devnull, out, err));
                unsetenv("LC_ALL");
            }
            std::printf("  %s:\n", p.what);
            print_row(searched);
            print_row(plain);
            print_row(grep);
            // Wall time, and processor time as the steadier check of it.
            const double search = searched.wall_median() - plain.wall_median();
            print_ratio("d the search / grep", search, grep.wall_median());
            print_ratio("d the search / grep, processor time", searched.cpu_median() - plain.cpu_median(),
                        grep.cpu_median());
            if (size == 16) print_ratio("d the search / reading the file", search, cat.wall_median());
        }
    }
    if (wanted(o, 'e')) print_row(cat);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) {
            o.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--sizes" && i + 1 < argc) {
            o.sizes.clear();
            for (const char* s = argv[++i]; *s;) {
                o.sizes.push_back(std::max(1, std::atoi(s)));
                while (*s && *s != ',') ++s;
                if (*s) ++s;
            }
        } else if (a == "--only" && i + 1 < argc) {
            o.only = argv[++i];
        } else if (o.build.empty() && a[0] != '-') {
            o.build = a;
        } else {
            std::fprintf(stderr, "usage: whole_process_bench BUILD-DIR [--rounds N] [--sizes 1,16] [--only abcde]\n");
            return 64;
        }
    }
    if (o.build.empty()) {
        std::fprintf(stderr, "usage: whole_process_bench BUILD-DIR [--rounds N] [--sizes 1,16] [--only abcde]\n");
        return 64;
    }
    char work[] = "/tmp/whole-process-bench-XXXXXX";
    if (!mkdtemp(work)) {
        std::perror("mkdtemp");
        return 1;
    }
    // The navigator's one-instance lock in a folder of this run's own.
    const std::string locks = std::string(work) + "/locks";
    mkdir(locks.c_str(), 0755);
    setenv("WIN16_LOCK_DIR", locks.c_str(), 1);
    for (int size : o.sizes) bench_size(o, work, size);
    const std::string cleanup = std::string("rm -rf '") + work + "'";
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
