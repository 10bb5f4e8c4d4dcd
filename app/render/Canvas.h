#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace rt {
class DisplayObject;
}

namespace app {

class Renderer;

// The picture the window shows: a pixel buffer (premultiplied 32-bit ARGB, native
// byte order) redrawn only when the tree's signature changed since the last frame.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // A new size; the next update redraws.
    void resize(int width, int height);
    // Stage units of height the stage is fitted into (less than the stage's own
    // while a banner takes the bottom strip); a change redraws.
    void setStageHeight(double h);
    // Draws the layers (stage first) stretched over the whole buffer when they
    // changed; true when it drew.
    bool update(std::span<const rt::DisplayObject* const> layers);
    // Draws whatever the signature says.
    void redraw(std::span<const rt::DisplayObject* const> layers);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const;
    const std::uint8_t* pixels() const;
    std::uint64_t redraws() const { return redraws_; }

    bool writePng(const std::string& file, std::string& error) const;

private:
    struct Surface;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Renderer> renderer_;
    int width_ = 0, height_ = 0;
    double stageHeight_;
    std::uint64_t signature_ = 0;
    bool valid_ = false;
    std::uint64_t redraws_ = 0;
};

// Writes premultiplied native-endian ARGB pixels as a PNG.
bool writeArgbPng(const std::uint8_t* pixels, int width, int height, int stride, const std::string& file,
                  std::string& error);

}  // namespace app
