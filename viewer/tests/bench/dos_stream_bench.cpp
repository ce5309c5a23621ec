// How fast the DOS streams read a list the way the index builder does:
// every line with fgets into a 128-byte buffer, and ftell after each, over
// all part files; against grep -c '^--------' over the same files.
//
//   dos_stream_bench DIR [ROUNDS]     (DIR from tools/make_list DIR)
//
// Prints the best of ROUNDS (default 20) for each, and the ratios.
#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dos.h"
#include "host/dos_path.h"
#include "machine.h"
#include "scripted_console.h"
#include "tools/command_output.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: dos_stream_bench DIR [ROUNDS]\n");
        return 2;
    }
    std::string dir = argv[1];
    int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
    std::vector<std::string> parts;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string p = dir + "/INTERRUP." + letter;
        if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
            std::fclose(f);
            parts.push_back(p);
        } else {
            break;
        }
    }
    if (parts.empty() || rounds < 1) {
        std::fprintf(stderr, "no INTERRUP.A in %s\n", dir.c_str());
        return 1;
    }

    std::vector<std::string> command = {"grep", "-c", "^--------"};
    command.insert(command.end(), parts.begin(), parts.end());

    // Rounds of each, taken in turn, so that both see the same machine.
    pc::ScriptedConsole console;
    pc::power_on(console, {});
    std::vector<double> streams, grep, ratios;
    long headers = 0, lines = 0, bytes = 0;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        headers = lines = bytes = 0;
        char line[128];
        for (const auto& p : parts) {
            // Lower-case names, as the viewer builds them: the path rules
            // find the upper-case files.
            std::string dos = host::dos_path_of(p);
            for (size_t i = dos.rfind('\\') + 1; i < dos.size(); ++i)
                dos[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(dos[i])));
            dos::FILE* f = dos::fopen(dos.c_str(), "rb");
            if (!f) return 1;
            while (dos::fgets(line, sizeof line, f)) {
                long after = dos::ftell(f);
                ++lines;
                if (std::memcmp(line, "--------", 8) == 0) ++headers;
                bytes = after;
            }
            dos::fclose(f);
        }
        streams.push_back(seconds_since(t0));
        t0 = std::chrono::steady_clock::now();
        if (!tools::run_for_output(command).ok) return 1;
        grep.push_back(seconds_since(t0));
        ratios.push_back(streams.back() / grep.back());
    }
    pc::power_off();
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    double best_streams = *std::min_element(streams.begin(), streams.end());
    double best_grep = *std::min_element(grep.begin(), grep.end());

    std::printf("%zu part files, %ld lines, %ld headers\n", parts.size(), lines, headers);
    std::printf("fgets+ftell through the DOS streams: %.2f ms\n", best_streams * 1000);
    std::printf("grep -c (a process of its own):      %.2f ms\n", best_grep * 1000);
    std::printf("ratio of the best times: %.2f; median ratio of a round: %.2f\n", best_streams / best_grep,
                median(ratios));
    return 0;
}
