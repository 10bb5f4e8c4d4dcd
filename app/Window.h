#pragma once
#include <SDL.h>

#include <memory>
#include <string>

namespace app {

class Canvas;

// The SDL window and the texture the canvas is shown through, stretched over
// the whole window.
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

    // Copies what the canvas drew since the last upload into the texture (all
    // of it into a new texture).
    void upload(Canvas& canvas);
    void present();
    // Reads back what the window shows and writes it as a PNG.
    bool saveScreenshot(const std::string& file, std::string& error);

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
};

}  // namespace app
