#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace app {

class Canvas;

// The SDL window. The canvas is copied into the window's own pixels, and only
// the boxes it drew since the last present are sent to the screen: a frame that
// changes a strip of the screen costs that strip, not the whole window.
class Window {
public:
    // Full screen, or (windowed) a resizable window of the stage's size with the
    // banner's strip below it.
    // nullptr with `error` set when no window can be opened.
    static std::unique_ptr<Window> open(bool windowed, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void fullScreen();
    // Size in window coordinates (mouse positions) and in pixels (the canvas).
    void size(int& w, int& h) const;
    void pixelSize(int& w, int& h) const;

    // Lets the canvas draw straight into the window's pixels, where their size
    // and format allow (again whenever the window has new pixels).
    void bind(Canvas& canvas);
    // Takes what the canvas drew since the last upload for the screen, copying
    // it into the window's pixels unless the canvas draws there itself (all of
    // it when the window's pixels are new).
    void upload(Canvas& canvas);
    // Shows what was uploaded since the last present; the whole window when
    // nothing was (it was exposed or resized).
    void present();
    // Reads back what the window shows and writes it as a PNG.
    bool saveScreenshot(const std::string& file, std::string& error);

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's pixels, as last uploaded into
    const std::uint8_t* bound_ = nullptr;  // the pixels a bound canvas draws into
    std::vector<SDL_Rect> pending_;   // uploaded, not yet shown
    bool everything_ = true;          // the next present shows the whole window
};

}  // namespace app
