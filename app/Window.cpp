#include "app/Window.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/render/Canvas.h"
#include "app/services/Overlays.h"
#include "runtime/Stage.h"

namespace app {

std::unique_ptr<Window> Window::open(bool windowed, std::string& error) {
    std::unique_ptr<Window> w(new Window);
    // Cairo draws every pixel; SDL only copies the picture to the screen,
    // through the window's own pixels, without loading a GL driver (which at
    // start costs more time and memory than the whole game).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Windowed: the stage at its own size with the banner's strip below it.
    SDL_Rect box{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(rt::Stage::kWidth),
                 static_cast<int>(Overlays::kWindowHeight)};
    // Full screen is asked of the window manager, and where none answers the
    // window keeps the size it was created with while SDL reports the screen's.
    // Created borderless over the whole screen, it covers it either way.
    if (!windowed && SDL_GetDisplayBounds(0, &box) == 0) flags |= SDL_WINDOW_BORDERLESS;
    w->window_ = SDL_CreateWindow("Tarrowen", box.x, box.y, box.w, box.h, flags);
    if (!w->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    if (!SDL_GetWindowSurface(w->window_)) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    return w;
}

Window::~Window() {
    if (window_) SDL_DestroyWindow(window_);
}

void Window::fullScreen() { SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP); }

void Window::size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }

void Window::pixelSize(int& w, int& h) const { SDL_GetWindowSizeInPixels(window_, &w, &h); }

namespace {
// Cairo's ARGB32 is a native-endian 32-bit word, as SDL's ARGB8888 and the
// usual X11 window's RGB888.
bool canvasFormat(const SDL_Surface* s) {
    return s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888;
}
}  // namespace

void Window::bind(Canvas& canvas) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || SDL_MUSTLOCK(s) || !canvasFormat(s) || s->w != canvas.width() || s->h != canvas.height() ||
        s->pitch % 4 != 0) {
        // The pixels it drew into are gone with the old surface: its own again.
        if (bound_ && bound_ == canvas.pixels() && s != surface_) canvas.resize(canvas.width(), canvas.height());
        bound_ = nullptr;
        return;
    }
    // Bound again after the canvas was resized (it then draws into its own) or
    // the window's pixels were made anew.
    if (s == surface_ && bound_ == canvas.pixels()) return;
    canvas.drawInto(static_cast<std::uint8_t*>(s->pixels), s->pitch);
    surface_ = s;
    bound_ = canvas.pixels();
    everything_ = true;
}

void Window::upload(Canvas& canvas) {
    // A resized window has new pixels (the old surface is gone with it).
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) return;
    if (s == surface_ && bound_ && bound_ == canvas.pixels()) {
        // Drawn in place: only which boxes to show.
        for (const IRect& b : canvas.damage().boxes())
            pending_.push_back(SDL_Rect{b.x0, b.y0, b.width(), b.height()});
        canvas.takeDamage();
        return;
    }
    bound_ = nullptr;
    bool fresh = s != surface_ || s->w != canvas.width() || s->h != canvas.height();
    surface_ = s;
    std::vector<IRect> boxes;
    IRect all{0, 0, std::min(s->w, canvas.width()), std::min(s->h, canvas.height())};
    if (fresh) boxes.push_back(all);
    else
        for (const IRect& b : canvas.damage().boxes()) boxes.push_back(b.intersection(all));
    // Rows are copied as they stand where the formats agree.
    bool same = canvasFormat(s);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    auto* dst = static_cast<std::uint8_t*>(s->pixels);
    for (const IRect& b : boxes) {
        if (b.empty()) continue;
        const std::uint8_t* from = canvas.pixels() + b.y0 * canvas.stride() + b.x0 * 4;
        std::uint8_t* to = dst + b.y0 * s->pitch + b.x0 * s->format->BytesPerPixel;
        if (same) {
            for (int y = 0; y < b.height(); ++y)
                std::memcpy(to + y * s->pitch, from + y * canvas.stride(), static_cast<std::size_t>(b.width()) * 4);
        } else {
            SDL_ConvertPixels(b.width(), b.height(), SDL_PIXELFORMAT_ARGB8888, from, canvas.stride(),
                              s->format->format, to, s->pitch);
        }
        if (!fresh) pending_.push_back(SDL_Rect{b.x0, b.y0, b.width(), b.height()});
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (fresh) everything_ = true;
    canvas.takeDamage();
}

void Window::present() {
    if (everything_ || pending_.empty()) SDL_UpdateWindowSurface(window_);
    else SDL_UpdateWindowSurfaceRects(window_, pending_.data(), static_cast<int>(pending_.size()));
    pending_.clear();
    everything_ = false;
}

bool Window::saveScreenshot(const std::string& file, std::string& error) {
    SDL_Surface* s = surface_ ? surface_ : SDL_GetWindowSurface(window_);
    if (!s) {
        error = std::string("cannot read the window: ") + SDL_GetError();
        return false;
    }
    std::vector<Uint32> px(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    int rc = SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                               px.data(), s->w * 4);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (rc != 0) {
        error = std::string("cannot read the window: ") + SDL_GetError();
        return false;
    }
    for (auto& p : px) p |= 0xFF000000u;  // the window is opaque
    return writeArgbPng(reinterpret_cast<const std::uint8_t*>(px.data()), s->w, s->h, s->w * 4, file, error);
}

}  // namespace app
