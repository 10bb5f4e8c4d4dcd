#include "app/Window.h"

#include <vector>

#include "app/render/Canvas.h"
#include "app/services/Overlays.h"
#include "runtime/Stage.h"

namespace app {

std::unique_ptr<Window> Window::open(bool windowed, std::string& error) {
    std::unique_ptr<Window> w(new Window);
    // Cairo draws every pixel; SDL only copies the picture to the screen. Its
    // software path does that without loading a GL driver, which at start costs
    // more time and memory than the whole game (the environment may still ask
    // for another driver).
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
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
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    return w;
}

Window::~Window() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void Window::fullScreen() { SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP); }

void Window::size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }

void Window::pixelSize(int& w, int& h) const {
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) size(w, h);
}

void Window::upload(Canvas& canvas) {
    bool fresh = !texture_ || textureW_ != canvas.width() || textureH_ != canvas.height();
    if (fresh) {
        if (texture_) SDL_DestroyTexture(texture_);
        // Cairo's ARGB32 is a native-endian 32-bit word, as SDL's ARGB8888.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     canvas.width(), canvas.height());
        textureW_ = canvas.width();
        textureH_ = canvas.height();
        if (!texture_) return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    if (fresh) {
        SDL_UpdateTexture(texture_, nullptr, canvas.pixels(), canvas.stride());
    } else {
        for (const IRect& b : canvas.damage().boxes()) {
            SDL_Rect r{b.x0, b.y0, b.width(), b.height()};
            SDL_UpdateTexture(texture_, &r, canvas.pixels() + b.y0 * canvas.stride() + b.x0 * 4, canvas.stride());
        }
    }
    canvas.takeDamage();
}

void Window::present() {
    SDL_RenderClear(renderer_);
    if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

bool Window::saveScreenshot(const std::string& file, std::string& error) {
    int w = 0, h = 0;
    pixelSize(w, h);
    // Read back before the next present replaces the frame.
    if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    std::vector<Uint32> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0) {
        error = std::string("cannot read the window: ") + SDL_GetError();
        return false;
    }
    for (auto& p : px) p |= 0xFF000000u;  // the window is opaque
    return writeArgbPng(reinterpret_cast<const std::uint8_t*>(px.data()), w, h, w * 4, file, error);
}

}  // namespace app
