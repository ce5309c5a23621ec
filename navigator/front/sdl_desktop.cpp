#include "sdl_desktop.h"

#include "host_window_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "charset.h"
#include "host/cp437.h"
#include "host/utf8.h"
#include "windows.h"
#include "x11_desktop.h"

namespace front {

namespace {

// Window titles come in the Windows ANSI set.
std::string AnsiToUtf8(const std::string& bytes) {
    std::string out;
    for (unsigned char b : bytes) host::append_utf8(out, win::kAnsiToUnicode[b]);
    return out;
}

}  // namespace

double ChooseScale(const char* setting, float display_dpi) {
    if (setting && *setting) {
        char* end = nullptr;
        const double s = std::strtod(setting, &end);
        if (*end == 0 && s >= 1.0 && s <= 8.0) return s;
    }
    if (!(display_dpi > 0)) return 1.0;
    const double steps = std::round(display_dpi / 96.0 * 4.0) / 4.0;
    return std::clamp(steps, 1.0, 8.0);
}

double FitScale(double scale, int screen_width, int screen_height) {
    const double fits = std::min(static_cast<double>(screen_width) / kSmallestScreenWidth,
                                 static_cast<double>(screen_height) / kSmallestScreenHeight);
    if (scale <= fits) return scale;
    return std::max(1.0, std::floor(fits * 4.0) / 4.0);
}

int VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    switch (key) {
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    // The keypad's operators, and the keys of other layouts that type a
    // character of their own on their keycap.
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: case SDLK_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_LESS: return 0xE2;
    default: return 0;
    }
}

SdlDesktop::SdlDesktop(const std::string& drivers) {
    // Ctrl+C in the terminal ends the program as any other would.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A reader is looked at, not played: the screen saver may come on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Only a display a user can see will do: SDL would otherwise fall back to
    // drawing off screen, and the program would wait for a user who cannot
    // see it. SDL_VIDEODRIVER still chooses when set.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (!chosen || !*chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError(__FILE__, __LINE__, "SDL_Init(SDL_INIT_VIDEO)");
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((!chosen || !*chosen) && driver != "x11" && driver != "wayland") {
        SDL_Quit();
        SDL_SetError("no X11 or Wayland display (SDL offered \"%s\")", driver.c_str());
        throw SdlError(__FILE__, __LINE__, "SDL_Init(SDL_INIT_VIDEO)");
    }
    start_ms_ = SDL_GetTicks64();
    if (SDL_GetDisplayBounds(0, &display_) != 0) display_ = SDL_Rect{0, 0, 1024, 768};
    // The DPI: on X11 what the desktop asks programs to use, else the
    // monitor's own (as SDL finds it), else the X screen's. A Wayland
    // compositor scales windows by its own factor for high-DPI outputs (SDL
    // draws at the output's pixels): scaling again would make them twice too
    // large.
    float dpi = 96.0f;
    if (driver != "wayland") {
        const X11Dpi x11 = driver == "x11" ? X11DisplayDpi() : X11Dpi{};
        float monitor = 0;
        if (SDL_GetDisplayDPI(0, nullptr, &monitor, nullptr) != 0) monitor = 0;
        dpi = x11.desktop > 0 ? x11.desktop : monitor > 0 ? monitor : x11.screen;
    }
    scale_ = FitScale(ChooseScale(std::getenv("ZEPKO_SCALE"), dpi), display_.w, display_.h);
    // Whole-number scales keep the pixels sharp; others are smoothed.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scale_ == std::floor(scale_) ? "nearest" : "linear");
    raise_event_ = SDL_RegisterEvents(1);
    arrow_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    wait_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT));
    SDL_StartTextInput();
}

SdlDesktop::~SdlDesktop() {
    windows_.clear();
    arrow_.reset();
    wait_.reset();
    if (audio_) SDL_CloseAudioDevice(audio_);
    // SDL itself is left running: the process ends next, and shutting SDL's
    // video down would unload the X libraries it opened, whose own memory
    // would then show as leaks that cannot be told from ours.
}

void SdlDesktop::set_scale(double scale) {
    scale_ = scale;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scale_ == std::floor(scale_) ? "nearest" : "linear");
}

int SdlDesktop::screen_width() { return static_cast<int>(display_.w / scale_); }
int SdlDesktop::screen_height() { return static_cast<int>(display_.h / scale_); }

SdlDesktop::Window* SdlDesktop::find(uint32_t id) {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

uint32_t SdlDesktop::id_of(uint32_t sdl_window_id) const {
    for (const auto& [id, w] : windows_)
        if (w.window && SDL_GetWindowID(w.window.get()) == sdl_window_id) return id;
    return 0;
}

uint32_t SdlDesktop::create_window(const std::string& title, const win::DesktopRect& rect) {
    Window w;
    const int x = display_.x + static_cast<int>(rect.x * scale_), y = display_.y + static_cast<int>(rect.y * scale_);
    const int width = std::max(1, static_cast<int>(std::lround(rect.width * scale_)));
    const int height = std::max(1, static_cast<int>(std::lround(rect.height * scale_)));
    w.window.reset(SDL_CHECKED(SDL_CreateWindow(AnsiToUtf8(title).c_str(), x, y, width, height,
                                                SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI)));
    SDL_Renderer* renderer = SDL_CreateRenderer(w.window.get(), -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CHECKED(SDL_CreateRenderer(w.window.get(), -1, SDL_RENDERER_SOFTWARE));
    w.renderer.reset(renderer);
    w.width = rect.width;
    w.height = rect.height;
    const uint32_t id = next_id_++;
    windows_.emplace(id, std::move(w));
    return id;
}

void SdlDesktop::set_owner(uint32_t window, uint32_t owner) {
    Window* w = find(window);
    Window* o = find(owner);
    // A window manager hides the dialogs of an iconic window, and the
    // navigator, whose owner is the main window that stays an icon, is the
    // program's working window: it stays a window of its own.
    if (!w || !o || !o->shown || o->minimized) return;
    MarkAsDialog(w->window.get(), o->window.get());
}

void SdlDesktop::set_title(uint32_t window, const std::string& title) {
    if (Window* w = find(window)) SDL_SetWindowTitle(w->window.get(), AnsiToUtf8(title).c_str());
}

void SdlDesktop::set_icon(uint32_t window, const uint32_t* pixels, const uint8_t* mask) {
    Window* w = find(window);
    if (!w || !pixels) return;
    std::vector<uint32_t> argb(32 * 32);
    for (int i = 0; i < 32 * 32; ++i) argb[i] = (mask && !mask[i]) ? 0 : (0xFF000000u | (pixels[i] & 0x00FFFFFF));
    SdlSurface icon(SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), 32, 32, 32, 32 * 4, SDL_PIXELFORMAT_ARGB8888));
    if (icon) SDL_SetWindowIcon(w->window.get(), icon.get());
}

void SdlDesktop::show_window(uint32_t window, bool visible, bool minimized) {
    Window* w = find(window);
    if (!w) return;
    w->shown = visible;
    w->minimized = visible && minimized;
    if (!visible) {
        SDL_HideWindow(w->window.get());
        return;
    }
    if (minimized) {
        // An icon where the window manager makes icons; without one the
        // window would stay on the screen as a blank area: it is not shown.
        if (!WindowManagerMinimizes(w->window.get())) {
            SDL_HideWindow(w->window.get());
            return;
        }
        SDL_ShowWindow(w->window.get());
        SDL_MinimizeWindow(w->window.get());
    } else {
        SDL_ShowWindow(w->window.get());
        SDL_RestoreWindow(w->window.get());
        SDL_RaiseWindow(w->window.get());
    }
}

void SdlDesktop::move_window(uint32_t window, const win::DesktopRect& rect) {
    Window* w = find(window);
    if (!w) return;
    SDL_SetWindowPosition(w->window.get(), display_.x + static_cast<int>(rect.x * scale_),
                          display_.y + static_cast<int>(rect.y * scale_));
    SDL_SetWindowSize(w->window.get(), std::max(1, static_cast<int>(std::lround(rect.width * scale_))),
                      std::max(1, static_cast<int>(std::lround(rect.height * scale_))));
    w->width = rect.width;
    w->height = rect.height;
}

void SdlDesktop::raise_window(uint32_t window) {
    Window* w = find(window);
    // An icon stays an icon: a window manager would restore a window that
    // is asked to come to the front.
    if (!w || !w->shown || w->minimized) return;
    active_ = window;
    SDL_RaiseWindow(w->window.get());
    // Without a window manager nobody hands the keyboard on when the window
    // that had it goes away (a dialog that ends): the X server's focus would
    // stay on nothing and keys would reach no window. Ask for it ourselves.
    SDL_SetWindowInputFocus(w->window.get());
}

void SdlDesktop::request_raise() {
    if (raise_event_ == static_cast<uint32_t>(-1)) return;
    SDL_Event e{};
    e.type = raise_event_;
    SDL_PushEvent(&e);
}

void SdlDesktop::destroy_window(uint32_t window) {
    if (active_ == window) active_ = 0;
    windows_.erase(window);
    std::erase_if(pending_, [&](const win::DesktopEvent& e) { return e.window == window; });
}

void SdlDesktop::present(uint32_t window, const uint32_t* pixels, int width, int height) {
    Window* w = find(window);
    if (!w || !pixels || width <= 0 || height <= 0) return;
    w->pixels.assign(pixels, pixels + static_cast<size_t>(width) * height);
    w->width = width;
    w->height = height;
    if (!w->texture || w->texture_w != width || w->texture_h != height) {
        w->texture.reset(SDL_CHECKED(SDL_CreateTexture(w->renderer.get(), SDL_PIXELFORMAT_RGB888,
                                                       SDL_TEXTUREACCESS_STREAMING, width, height)));
        w->texture_w = width;
        w->texture_h = height;
    }
    SDL_UpdateTexture(w->texture.get(), nullptr, w->pixels.data(), width * 4);
    render(*w);
}

void SdlDesktop::render(Window& w) {
    if (!w.texture) return;
    SDL_RenderClear(w.renderer.get());
    // The texture fills the whole output, whatever the window's scale.
    SDL_RenderCopy(w.renderer.get(), w.texture.get(), nullptr, nullptr);
    SDL_RenderPresent(w.renderer.get());
}

void SdlDesktop::mouse_position(uint32_t id, int x, int y, int& lx, int& ly) {
    lx = x;
    ly = y;
    Window* w = find(id);
    if (!w) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w->window.get(), &ww, &wh);
    if (ww > 0 && wh > 0) {
        lx = static_cast<int>(static_cast<int64_t>(x) * w->width / ww);
        ly = static_cast<int>(static_cast<int64_t>(y) * w->height / wh);
    }
}

void SdlDesktop::translate(const SDL_Event& e) {
    using Kind = win::DesktopEvent::Kind;
    win::DesktopEvent out;
    const SDL_Keymod mods = SDL_GetModState();
    out.shift = mods & KMOD_SHIFT;
    out.control = mods & KMOD_CTRL;
    out.alt = mods & KMOD_ALT;
    if (e.type == raise_event_ && raise_event_ != static_cast<uint32_t>(-1)) {
        // Asked by a second start: the layer activates the window the user
        // works in, and so raises it with the keyboard.
        out.kind = Kind::raise;
        pending_.push_back(out);
        return;
    }
    switch (e.type) {
    case SDL_WINDOWEVENT: {
        out.window = id_of(e.window.windowID);
        if (!out.window) return;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            out.kind = Kind::close;
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && find(out.window) && find(out.window)->minimized) {
            // An icon of the layer's restored by the user (from a taskbar):
            // the layer restores it and it paints itself afresh.
            out.kind = Kind::restored;
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                   e.window.event == SDL_WINDOWEVENT_RESTORED) {
            // Shown again (a restored icon too): draw what the layer last
            // gave, and let it present afresh.
            if (Window* w = find(out.window)) render(*w);
            out.kind = Kind::expose;
        } else {
            return;
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        out.window = id_of(e.button.windowID);
        if (!out.window || e.button.button < 1 || e.button.button > 3) return;
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::mouse_down : Kind::mouse_up;
        out.button = e.button.button;  // SDL numbers them as the layer does: 1 left, 2 middle, 3 right
        mouse_position(out.window, e.button.x, e.button.y, out.x, out.y);
        break;
    }
    case SDL_MOUSEMOTION:
        out.window = id_of(e.motion.windowID);
        if (!out.window) return;
        out.kind = Kind::mouse_move;
        mouse_position(out.window, e.motion.x, e.motion.y, out.x, out.y);
        break;
    case SDL_MOUSEWHEEL: {
        out.window = id_of(e.wheel.windowID);
        out.notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (!out.window || !out.notches) return;
        out.kind = Kind::wheel;
        mouse_position(out.window, e.wheel.mouseX, e.wheel.mouseY, out.x, out.y);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.window = id_of(e.key.windowID);
        out.virtual_key = VirtualKeyOf(e.key.keysym.sym);
        if (!out.window || !out.virtual_key) return;
        out.kind = e.type == SDL_KEYDOWN ? Kind::key_down : Kind::key_up;
        break;
    case SDL_TEXTINPUT: {
        out.window = id_of(e.text.windowID);
        // Alt and Ctrl with a key are commands, not typing.
        if (!out.window || (mods & (KMOD_LALT | KMOD_CTRL))) return;
        out.kind = Kind::text;
        const std::string_view text(e.text.text);
        for (size_t pos = 0; pos < text.size();) {
            const host::Utf8Char u = host::decode_utf8(text, pos);
            pos += u.length;
            const int byte = u.valid ? host::unicode_to_cp437(u.code) : -1;
            if (byte < 0x20 || byte == 0x7F) continue;  // controls and DEL are keys, not typing
            out.character = static_cast<unsigned char>(byte);
            pending_.push_back(out);
        }
        return;
    }
    default: return;
    }
    pending_.push_back(out);
}

bool SdlDesktop::wait_event(win::DesktopEvent& event, int timeout_ms) {
    const uint64_t deadline = timeout_ms < 0 ? 0 : SDL_GetTicks64() + static_cast<uint64_t>(timeout_ms);
    while (pending_.empty()) {
        SDL_Event e;
        int got = 0;
        if (timeout_ms < 0) {
            got = SDL_WaitEvent(&e);
        } else {
            const uint64_t now = SDL_GetTicks64();
            if (now >= deadline) {
                got = SDL_PollEvent(&e);
                if (!got) return false;
            } else {
                got = SDL_WaitEventTimeout(&e, static_cast<int>(deadline - now));
            }
        }
        if (!got) {
            if (timeout_ms < 0) continue;  // an error of the event queue: wait again
            return false;
        }
        translate(e);
    }
    event = pending_.front();
    pending_.pop_front();
    return true;
}

void SdlDesktop::set_clipboard_text(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void SdlDesktop::set_cursor(win::CursorShape shape) {
    SDL_Cursor* c = shape == win::CursorShape::wait ? wait_.get() : arrow_.get();
    if (c) SDL_SetCursor(c);
}

void SdlDesktop::beep() {
    // A short tone through the sound device. Without one, the display's
    // bell, which the desktop turns into its alert sound or a flash, as for
    // any program's beep (on Wayland, which has no bell for SDL, nothing).
    // The devices are counted before one is opened: opening the default
    // device of a machine without sound makes the audio library write
    // lines of complaint to standard error.
    if (!audio_tried_) {
        audio_tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (SDL_GetNumAudioDevices(0) > 0) {
                SDL_AudioSpec want{}, have{};
                want.freq = 22050;
                want.format = AUDIO_S16SYS;
                want.channels = 1;
                want.samples = 512;
                audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            }
            if (!audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!audio_) {
        Window* w = find(active_);
        if (!w && !windows_.empty()) w = &windows_.begin()->second;
        if (w) RingDisplayBell(w->window.get());
        return;
    }
    constexpr int kRate = 22050, kMs = 120, kHz = 880;
    std::vector<int16_t> tone(kRate * kMs / 1000);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = ((i * kHz * 2 / kRate) % 2) ? 3000 : -3000;
    SDL_ClearQueuedAudio(audio_);
    SDL_QueueAudio(audio_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(int16_t)));
    SDL_PauseAudioDevice(audio_, 0);
}

uint64_t SdlDesktop::now_ms() { return SDL_GetTicks64() - start_ms_; }

}  // namespace front
