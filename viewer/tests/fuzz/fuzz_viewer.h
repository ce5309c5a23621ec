// What the viewer's fuzz targets of the program share: a directory of their own for
// the files an input becomes, the DOS paths of those files, and a run of the
// viewer's routines on a freshly powered PC in which a fatal error or the
// search overrun report only ends that run. Every run starts from the state
// the program starts in and frees what it allocated, so nothing carries over
// from one input to the next.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "viewer/pc/machine.h"
#include "viewer/pc/scripted_console.h"
#include "viewer/vektab.h"

namespace vektab::fuzz {

inline const std::filesystem::path& work_dir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vektab-fuzz-" + std::to_string(getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(work_dir(), ignored);
        });
        return d;
    }();
    return dir;
}

// Empties the work directory of everything an earlier input left there.
inline void clear_work_dir() {
    for (const auto& entry : std::filesystem::directory_iterator(work_dir())) std::filesystem::remove_all(entry.path());
}

inline void write_file(const std::string& name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen((work_dir() / name).c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

inline std::string read_file(const std::string& name) {
    std::string out;
    std::FILE* f = std::fopen((work_dir() / name).c_str(), "rb");
    if (!f) return out;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, got);
    std::fclose(f);
    return out;
}

inline std::string dos_path(const std::string& name) { return pc::host_to_dos_path((work_dir() / name).string()); }

// Powers the PC on over console and sets the viewer up as start-up leaves it,
// with the work directory as the program's and the list directory; runs
// body; returns the exit status body ended with, or -1 when it returned.
inline int run_routines(pc::ScriptedConsole& console, const std::function<void()>& body) {
    console.clear_stdout();
    console.clear_script();
    pc::MachineOptions options;
    options.program_path = dos_path("VEKTAB.EXE");
    pc::power_on(console, options);
    reset_state();
    read_screen_size();
    visible_rows = static_cast<uint16_t>(screen_rows - 4);
    set_video_seg(0);
    char name[part_size], ext[part_size];
    split_path(options.program_path.c_str(), program_drive, program_dir, name, ext);
    std::snprintf(list_drive, sizeof list_drive, "%.2s", program_drive);
    std::snprintf(list_dir, sizeof list_dir, "%s", program_dir);
    int status = -1;
    try {
        allocate_blocks();
        body();
    } catch (const pc::ProgramExit& e) {
        status = e.status;
    }
    free_blocks();
    pc::power_off();
    return status;
}

// run_routines over a console of its own that answers every wait for a key
// with Esc, which ends a status message and the detail listing alike.
inline int run_answering_esc(const std::function<void()>& body) {
    static pc::ScriptedConsole console;
    console.on_idle = [](pc::ScriptedConsole& c) {
        c.key(key::esc);
        return true;
    };
    return run_routines(console, body);
}

}  // namespace vektab::fuzz
