// Power-on and the run of the one DOS program.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "console.h"

namespace pc {

struct MachineOptions {
    uint16_t dos_version = 0x0616;  // 6.22
    std::string program_path;       // the program's own DOS path, argument 0
    size_t heap_limit = 0;          // bytes dos::malloc may hand out; 0 = no limit
};

// A DOS program's entry, as dos_main (dos_main.h).
using ProgramEntry = int (*)(int argc, char** argv);

// Powers the PC on for the console (memory cleared, BIOS data area filled
// from the console's screen size, video mode 3 or 7), runs the program with
// the program path as argument 0 and returns its exit status, whether it
// returned from its entry or called dos::exit.
int run_program(Console& console, const MachineOptions& options, ProgramEntry program);

// The host path of the running program file as a DOS path ("C:\..."):
// a drive letter names the host's root.
std::string host_to_dos_path(const std::string& host_path);

// For tests and front ends that drive the machine without running dos_main:
// power_on does everything run_program does before it calls the program
// (the clock starts here); power_off closes the streams the program left
// open and lets go of the console. power_on while on powers off first.
void power_on(Console& console, const MachineOptions& options);
void power_off();
bool powered_on();

// Runs body as the program: dos::exit inside it (and stop_program) ends it
// with that status. Streams left open are closed afterwards. Needs power.
int run_guarded(const std::function<int()>& body);

// What dos::exit throws; run_guarded catches it. Tests that call a routine
// which ends the program may catch it themselves and read the status.
struct ProgramExit {
    int status;
};

// Ends the running program with status, as dos::exit does. A console calls
// it when its input has ended for good (end of a script, a terminal gone),
// so that a program waiting for a key does not wait for ever.
[[noreturn]] void stop_program(int status);

// The exit status a program gets when a console stops it because its input
// has ended (the driver at the end of its commands).
constexpr int input_ended_status = 124;

// How long int 16h function 01h lets the console wait for input when no key
// is waiting, unless the program's screen keeps a steady beat (see
// poll_pacing.h): one frame of a 60 Hz display. A program that polls the
// keyboard in a loop then wakes at most about 60 times a second instead of
// spinning a core, what it draws between polls still shows within a frame,
// and a key that comes during the wait ends it at once.
constexpr int key_poll_wait_ms = 16;

// The screen: its size as set at power-on, both adapters in memory.
uint16_t screen_rows();
uint16_t screen_columns();

// The adapter of the current video mode (B800 for mode 3, B000 for mode 7):
// where the BIOS writes (teletype output) and reads (int 10h 08h).
uint16_t active_segment();

// The adapter that is shown. Both adapters are there, so a program may draw
// on either (its settings may name the other one). At each present the PC
// shows the adapter whose screen the program changed since the last
// present, the active one when both changed; when neither did, the one
// shown stays. At power-on it is the active one.
uint16_t displayed_segment();
Adapter displayed_adapter();
const uint8_t* displayed_cells();  // screen_rows * screen_columns words

// Shows the displayed adapter through the console when video memory changed
// since the last present, or nothing was presented yet (no-op when off).
// True when it showed something.
bool present();

}  // namespace pc
