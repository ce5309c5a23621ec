// Where the loader hands over: the DOS part that runs without Windows, and
// the Windows entry with its start-up guard, the task initialisation and the
// end of the process through DOS function 4Ch.
#include "zepko.h"

namespace {

void print_dollar_text(const char* text) {
    DOSREGS r{};
    r.ax = 0x0900;
    r.ds_dx = const_cast<char*>(text);
    DOS3Call(r);
}

[[noreturn]] void terminate(BYTE code) {
    DOSREGS r{};
    r.ax = static_cast<WORD>(0x4C00 | code);
    DOS3Call(r);
    for (;;) {
    }  // DOS does not come back from 4Ch
}

}  // namespace

void DosStubEntry() {
    print_dollar_text("\r\n> This program requires Microsoft Windows < \r\n$");
    terminate(1);
}

void TaskEntry() {
    // A 16-bit loader that starts the program with this stack offset has not
    // been set up by DORAM; nothing of Windows may be called then.
    if (LoaderStackOffset() == kStartupGuardStack) {
        print_dollar_text("\r\n> Run DORAM first <\r\n$");
        terminate(2);
    }
    TASKINFO info{};
    if (!InitTask(&info)) terminate(255);
    if (static_cast<DWORD>(info.wStackLimit) + 256 > 0xFFFF) terminate(255);
    WaitEvent(0);
    if (!InitApp(info.hInstance)) terminate(255);
    WORD result = AppMain(info.hInstance, info.hPrevInstance, info.lpCmdLine, info.nCmdShow);
    terminate(LOBYTE(result));
}
