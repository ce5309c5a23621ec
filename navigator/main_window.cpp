// The main window: registered as "MainClass", shown as an icon, and the
// target of the message that starts the navigator. When the navigator ends,
// so does the program.
#include "zepko.h"

namespace {

// Without the program file's path there are no settings and no navigator.
// Ending silently with status 0 would look like a normal end: the user is
// told, and the program ends with a status of its own.
constexpr char kNoModulePathNotice[] =
    "Cannot find the path of the program file (a path of more than 247 characters is too long), "
    "so the settings file cannot be read.";
constexpr int kNoModulePathStatus = 3;

LRESULT StartNavigator(HWND window, UINT, WPARAM, LPARAM) {
    if (!BuildModuleFileName(kSettingsExtension, SettingsFilePath, kPathRoom)) {
        MessageBox(window, kNoModulePathNotice, kProgramTitle, MB_OK | MB_ICONHAND);
        PostQuitMessage(kNoModulePathStatus);
        return 0;
    }
    RunDialog(NavigatorTemplate, kNavigatorTemplateSize, NavigatorDlgProc, window);
    PostQuitMessage(0);
    return 0;
}

LRESULT QuitOnDestroy(HWND, UINT, WPARAM, LPARAM) {
    PostQuitMessage(0);
    return 0;
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

const MessagePair MainMessages[] = {
    {WM_STARTNAVIGATOR, StartNavigator},
    {WM_DESTROY, QuitOnDestroy},
    {kTableEnd, PassOn},
};

}  // namespace

ATOM RegisterMainClass() {
    WNDCLASS wc{};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = MainWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = InstanceHandle;
    wc.hIcon = LoadIcon(InstanceHandle, kIconName);
    wc.hCursor = LoadCursor(0, IDC_ARROW());
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = kMainClassName;
    return RegisterClass(&wc);
}

void MainWindowSize(int screenWidth, int screenHeight, int& width, int& height) {
    width = static_cast<int>(static_cast<LONG>(screenWidth) * 3 / 4);
    height = static_cast<int>(static_cast<LONG>(screenHeight) * 3 / 4);
}

BOOL CreateMainWindow() {
    int width, height;
    MainWindowSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), width, height);
    HWND window = CreateWindow(kMainClassName, kProgramTitle, WS_OVERLAPPEDWINDOW, 0, 0, width, height, 0, 0,
                               InstanceHandle, nullptr);
    if (window == 0) return 0;
    MainWindow = window;
    ShowWindow(MainWindow, SW_SHOWMINIMIZED);  // always an icon, whatever the show state
    UpdateWindow(MainWindow);
    return 1;
}

LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DispatchByKey(static_cast<WORD>(message), MainMessages, window, message, wParam, lParam);
}
