// What the viewer's fuzz targets share: the PC powered on over a scripted
// console, a directory of its own for the input file, and the viewer's state
// as start-up leaves it. The console answers every wait for a key with Esc,
// which ends a status message and the detail listing alike.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "viewer/pc/machine.h"
#include "viewer/pc/scripted_console.h"
#include "viewer/vektab.h"

namespace vektab::fuzz {

inline const std::filesystem::path& fuzz_dir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vektab-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline void write_input(const std::string& name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen((fuzz_dir() / name).c_str(), "wb");
    if (!f) return;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

inline std::string dos_path(const std::string& name) { return pc::host_to_dos_path((fuzz_dir() / name).string()); }

// Runs body on a freshly powered PC with the list directory set to the fuzz
// directory; a fatal error or the overrun report simply ends the run.
inline void run_viewer(const std::function<void()>& body) {
    static pc::ScriptedConsole console;
    console.on_idle = [](pc::ScriptedConsole& c) {
        c.key(0x011B);
        return true;
    };
    console.clear_stdout();
    pc::MachineOptions options;
    options.program_path = dos_path("VEKTAB.EXE");
    pc::power_on(console, options);
    reset_state();
    read_screen_size();
    visible_rows = static_cast<uint16_t>(screen_rows - 4);
    set_video_seg(0);
    char drive[part_size], dir[part_size], name[part_size], ext[part_size];
    std::string d = pc::host_to_dos_path(fuzz_dir().string()) + "\\";
    split_path(d.c_str(), drive, dir, name, ext);
    std::snprintf(list_drive, sizeof list_drive, "%.2s", drive);
    std::snprintf(list_dir, sizeof list_dir, "%s", dir);
    std::snprintf(program_drive, sizeof program_drive, "%s", drive);
    std::snprintf(program_dir, sizeof program_dir, "%s", dir);
    try {
        allocate_blocks();
        body();
    } catch (const pc::ProgramExit&) {
    }
    free_blocks();
    pc::power_off();
}

}  // namespace vektab::fuzz
