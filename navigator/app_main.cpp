// The program's own start: one instance only, the main window as an anchor,
// the list's path from the command line, and the message loop.
#include "zepko.h"

HINSTANCE InstanceHandle;
HWND MainWindow;
char ListFilePath[kPathRoom];
char SettingsFilePath[kPathRoom];

namespace {
MSG LoopMessage;
}

WORD AppMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int) {
    InstanceHandle = instance;
    if (previousInstance != 0) return 0;  // another copy runs; it is left alone
    if (!RegisterMainClass()) return 0;
    if (!CreateMainWindow()) return 0;
    BuildListPath(kListFileName, ListFilePath, kPathRoom, commandLine);
    PostMessage(MainWindow, WM_STARTNAVIGATOR, 0, 0);
    while (GetMessage(&LoopMessage, 0, 0, 0)) {
        TranslateMessage(&LoopMessage);
        DispatchMessage(&LoopMessage);
    }
    return LoopMessage.wParam;
}
