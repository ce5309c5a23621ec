// Timing of the navigator's work on a list of the real list's size, next to
// grep on the same file in the same run:
//
//   zepko_bench INTERRUP.LST [zepko-drive]
//
// ReadLine over the whole file against grep -c ''; loading the header index
// against grep -c '^--------'; the search for a 9-character pattern with
// case folding against grep -c -i -F; the fill of 5000 locations' lookups.
// grep's time is its whole run as a process of its own, reading every line.
// With the path of zepko-drive it also drives the navigator headless and
// reports the time of each choice as the driver answers it (an upper bound
// of the program's own time) and the driver's peak memory. Prints figures;
// it is not a test. --load, --readline and --search in place of the driver
// run only that work, over and over, for a profiler.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "host/dos_path.h"
#include "kernel.h"
#include "tools/command_output.h"
#include "zepko.h"

namespace {

using Clock = std::chrono::steady_clock;

// The fastest of the runs: the figure least disturbed by other work on the machine.
double best_ms(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return *std::min_element(times.begin(), times.end());
}

void load_index() {
    FreeIndex();
    InitIndexMemory();
    ResetIndex();
    if (!FileOpen(ListFilePath)) return;
    WORD length;
    if (ReadLine(true, length)) IndexRemainingLines();
    IntStart[256] = EntryCount;
    FileClose();
}

DWORD ListFileSize(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fclose(f);
    return static_cast<DWORD>(n);
}

// Drives zepko-drive through pipes: each command's answer timed.
struct Driver {
    FILE* to = nullptr;
    FILE* from = nullptr;
    pid_t pid = 0;
    bool start(const std::string& drive, const std::string& list) {
        int in[2], out[2];
        if (pipe(in) || pipe(out)) return false;
        pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execl(drive.c_str(), drive.c_str(), list.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to = fdopen(in[1], "w");
        from = fdopen(out[0], "r");
        return true;
    }
    std::string ask(const std::string& command, double* ms = nullptr) {
        auto start = Clock::now();
        std::fprintf(to, "%s\n", command.c_str());
        std::fflush(to);
        std::string line;
        int c;
        while ((c = std::fgetc(from)) != EOF && c != '\n') line += static_cast<char>(c);
        if (ms) *ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return line;
    }
    long finish() {
        std::fclose(to);
        std::string rest;
        int c;
        while ((c = std::fgetc(from)) != EOF) rest += static_cast<char>(c);
        int status;
        struct rusage usage {};
        wait4(pid, &status, 0, &usage);
        return usage.ru_maxrss;  // KiB
    }
};

// A control id in a driver command.
std::string id(int control) { return std::to_string(control); }

// Index of an item whose text begins with prefix, from an "items" answer.
int item_index(const std::string& answer, const std::string& prefix) {
    size_t at = 0;
    int index = 0;
    while ((at = answer.find("{\"text\":", at)) != std::string::npos) {
        at += 8;
        while (at < answer.size() && answer[at] == ' ') ++at;
        if (answer.compare(at + 1, prefix.size(), prefix) == 0) return index;
        ++index;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zepko_bench INTERRUP.LST [zepko-drive]\n");
        return 2;
    }
    std::string list = argv[1];
    win::TaskStart start;
    start.program_path = "/tmp/zepko-bench/zepko";
    start.lock_dir = "/tmp";
    win::KernelStart(start);
    TASKINFO info{};
    InitTask(&info);
    std::snprintf(ListFilePath, sizeof ListFilePath, "%s", host::dos_path_of(list).c_str());

    const int runs = 21;
    if (argc > 2 && std::string(argv[2]) == "--load") {  // for a profiler: loading only
        for (int i = 0; i < 100; ++i) load_index();
        return 0;
    }
    if (argc > 2 && std::string(argv[2]) == "--readline") {  // for a profiler: ReadLine only
        for (int i = 0; i < 50; ++i) {
            if (!FileOpen(ListFilePath)) return 1;
            WORD length;
            while (ReadLine(true, length)) {
            }
            FileClose();
        }
        return 0;
    }
    if (argc > 2 && std::string(argv[2]) == "--search") {  // for a profiler: the search only
        std::snprintf(PatternText, sizeof PatternText, "%s", "qwertyuio");
        for (int i = 0; i < 20; ++i) CollectMatches();
        return 0;
    }
    double open_only = best_ms(runs, [] {
        if (FileOpen(ListFilePath)) FileClose();
    });
    std::printf("opening and closing the file: %.3f ms\n", open_only);
    double fill_only = best_ms(runs, [] {
        if (!FileOpen(ListFilePath)) return;
        WORD count;
        while (FileFill(count) && count) {
        }
        FileClose();
    });
    unsigned lines = 0;
    double lines_only = best_ms(runs, [&] {
        lines = 0;
        if (!FileOpen(ListFilePath)) return;
        WORD length;
        while (ReadLine(true, length)) ++lines;
        FileClose();
    });
    tools::CommandOutput grep_count;
    double grep_lines = best_ms(runs, [&] { grep_count = tools::run_for_output({"grep", "-c", "", list}); });
    std::printf("reading the file in 8 KB blocks through DOS3Call: %.2f ms; ReadLine over it: %.2f ms (%u lines), "
                "grep -c '': %.2f ms (%u lines), ratio %.2f\n",
                fill_only, lines_only, lines, grep_lines, static_cast<unsigned>(std::atol(grep_count.text.c_str())),
                lines_only / grep_lines);
    double grep_headers = best_ms(runs, [&] { tools::run_for_output({"grep", "-c", "^--------", list}); });
    double load = best_ms(runs, load_index);
    std::printf("LoadList (header index): %.2f ms, grep -c '^--------': %.2f ms, ratio %.2f\n", load, grep_headers,
                load / grep_headers);
    std::printf("  %u entries, %zu bytes of records (%zu an entry), %zu store blocks\n", EntryCount,
                static_cast<size_t>(WritePosition), sizeof(EntryRecord), win::GlobalBlockCount());

    // Three 9-character patterns: frequent (the search stops at 5000), rare, absent.
    for (const char* pattern : {"interrupt", "security ", "qwertyuio"}) {
        double grep_search = best_ms(runs, [&] { tools::run_for_output({"grep", "-c", "-i", "-F", pattern, list}); });
        std::snprintf(PatternText, sizeof PatternText, "%s", pattern);
        AllowWildcards.State = 1;
        IgnoreCase.State = 1;
        double search = best_ms(runs, CollectMatches);
        std::printf("CollectMatches '%s' ignoring case: %.2f ms (%u matches), grep -c -i -F: %.2f ms, ratio %.2f\n",
                    pattern, search, MatchCount, grep_search, search / grep_search);
    }
    std::snprintf(PatternText, sizeof PatternText, "%s", "interrupt");
    CollectMatches();

    // The longest topic, and where the navigator lists it under all categories.
    load_index();
    int longest_int = -1, longest_function = -1;
    DWORD longest = 0;
    for (WORD v = 0; v < 256; ++v) {
        DWORD address;
        WORD count;
        IntRange(v, address, count);
        int function = 0;
        for (WORD i = 0; i < count; ++i) {
            EntryRecord r, next;
            FetchBytes(EntryAddress(i) + address, &r, sizeof r);
            if (r.Category == '!') continue;
            DWORD end = ListFileSize(list);
            if (address / sizeof(EntryRecord) + i + 1u < EntryCount) {
                FetchBytes(address + sizeof(EntryRecord) * (i + 1u), &next, sizeof next);
                end = next.HeaderPosition;
            }
            if (end - r.HeaderPosition > longest) {
                longest = end - r.HeaderPosition;
                longest_int = v;
                longest_function = function;
            }
            ++function;
        }
    }
    std::printf("longest topic: %u bytes, INT %02X, function %d\n", longest, longest_int, longest_function);
    double lookups = best_ms(runs, [] {
        DWORD from = 0, address, header;
        for (WORD i = 0; i < MatchCount; ++i) {
            if (FindEntryAt(from, MatchPositions[i], address, header)) from = address;
        }
    });
    std::printf("FindEntryAt for %u locations in file order: %.3f ms\n", MatchCount, lookups);
    FreeIndex();
    win::KernelEnd();

    if (argc < 3) return 0;
    Driver d;
    if (!d.start(argv[2], list)) return 1;
    double ms;
    d.ask("controls", &ms);
    std::printf("zepko-drive start to the navigator (load and first fill): %.1f ms\n", ms);
    std::string categories = d.ask("items " + id(kCategoryList));
    int all = item_index(categories, "(all");
    int sections = item_index(categories, "(list");
    if (sections >= 0) {
        d.ask("select " + id(kCategoryList) + " " + std::to_string(sections), &ms);
        std::printf("choose the sections category (Function list of every section): %.2f ms\n", ms);
    }
    if (all >= 0) {
        d.ask("select " + id(kCategoryList) + " " + std::to_string(all), &ms);
        std::printf("choose all categories: %.2f ms\n", ms);
        std::string ints = d.ask("items " + id(kIntList));
        int int21 = item_index(ints, "21");
        d.ask("select " + id(kIntList) + " " + std::to_string(int21), &ms);
        std::printf("choose INT 21 under all categories: %.2f ms\n", ms);
        d.ask("select " + id(kFunctionList) + " 1", &ms);
        std::printf("choose a function (entry text): %.2f ms\n", ms);
        if (longest_int >= 0) {
            std::string ints = d.ask("items " + id(kIntList));
            char name[3] = {0, 0, 0};
            ByteToHexPair(static_cast<BYTE>(longest_int), name);
            d.ask("select " + id(kIntList) + " " + std::to_string(item_index(ints, name)));
            d.ask("select " + id(kFunctionList) + " " + std::to_string(longest_function == 0 ? 1 : 0));
            d.ask("select " + id(kFunctionList) + " " + std::to_string(longest_function), &ms);
            std::string text = d.ask("items " + id(kEntryText));
            int lines = 0;
            for (size_t at = 0; (at = text.find("{\"text\":", at)) != std::string::npos; ++at) ++lines;
            std::printf("choose the longest topic (%d lines of entry text): %.2f ms\n", lines, ms);
        }
    }
    d.ask("click " + id(kSearchButton));
    d.ask("type " + id(kPatternEdit) + " interrupt");
    d.ask("click " + id(kStartButton), &ms);
    std::string locations = d.ask("items " + id(kLocationsList));
    std::printf("Start in the search dialog for 'interrupt' (search and %zu locations filled): %.2f ms\n",
                locations.size() > 30 ? static_cast<size_t>(std::stoul(locations.substr(locations.find("\"count\": ") + 9))) : 0,
                ms);
    d.ask("click " + id(kSearchExitButton));
    d.ask("beeps", &ms);
    std::printf("a driver round trip (beeps): %.2f ms\n", ms);
    d.ask("click " + id(kExitButton));
    long kib = d.finish();
    std::printf("zepko-drive peak memory: %.1f MiB\n", kib / 1024.0);
    return 0;
}
