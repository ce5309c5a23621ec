// Owners of SDL's objects, and the check that turns an SDL failure into an
// error naming the file and line where it happened.
#pragma once
#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace front {

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
};

using SdlWindow = std::unique_ptr<SDL_Window, SdlDeleter>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using SdlCursor = std::unique_ptr<SDL_Cursor, SdlDeleter>;

// The file is named as the build gives __FILE__: relative to the source tree
// (the build maps the tree's own folder away), so that no message carries a
// folder of the machine the program was built on.
class SdlError : public std::runtime_error {
public:
    SdlError(const char* file, int line, const char* what)
        : std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " + what + ": " + SDL_GetError()),
          reason_(SDL_GetError()) {}
    // SDL's own words for what failed.
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// Returns the pointer, or throws naming where it was asked for.
template <typename T>
T* SdlChecked(T* p, const char* file, int line, const char* what) {
    if (!p) throw SdlError(file, line, what);
    return p;
}

#define SDL_CHECKED(call) ::front::SdlChecked((call), __FILE__, __LINE__, #call)

}  // namespace front
