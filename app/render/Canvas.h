#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/render/DisplayList.h"
#include "app/render/Region.h"
#include "runtime/Stage.h"

namespace rt {
class DisplayObject;
}

namespace app {

class Renderer;

// The picture the window shows: a pixel buffer (premultiplied 32-bit ARGB, native
// byte order). Each update draws again only the boxes where the tree looks
// different from the frame before, and remembers them until they are taken for
// the screen.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // A new size; the next update draws everything.
    void resize(int width, int height);
    // Draws from now on into `pixels` (width x height, the canvas's format,
    // kept alive by the caller until the next resize or drawInto), such as the
    // window's own: the next update draws everything.
    void drawInto(std::uint8_t* pixels, int stride);
    // Stage units of height the stage is fitted into (less than the stage's own
    // while a banner takes the bottom strip) out of the screen's (more than the
    // stage's when the strip lies below it); a change draws everything.
    void setStageHeight(double h, double screen = rt::Stage::kHeight);
    // Draws what changed of the layers (stage first), stretched over the whole
    // buffer; true when it drew anything.
    bool update(std::span<const rt::DisplayObject* const> layers);
    // Draws everything.
    void redraw(std::span<const rt::DisplayObject* const> layers);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const;
    const std::uint8_t* pixels() const;
    std::uint64_t redraws() const { return redraws_; }
    // Boxes drawn since the damage was last taken (for the screen's copy).
    const Region& damage() const { return damage_; }
    void takeDamage() { damage_.clear(); }
    // The boxes the last update drew, and their pixels in all.
    const Region& lastDrawn() const { return drawn_; }
    // A picture is being made aside: an update soon draws it, though nothing changes.
    bool busy() const;
    // Memory of the kept rasters: of pictures, and of moving containers.
    std::size_t pictureBytes() const;
    std::size_t layerBytes() const;

    bool writePng(const std::string& file, std::string& error) const;

private:
    void paint(std::span<const rt::DisplayObject* const> layers, bool everything);

    struct Surface;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Renderer> renderer_;
    int width_ = 0, height_ = 0;
    double stageHeight_;
    double screenHeight_ = rt::Stage::kHeight;
    DisplayList lists_[2];
    int current_ = 0;
    bool valid_ = false;
    Region damage_, drawn_;
    std::uint64_t redraws_ = 0;
};

// Writes premultiplied native-endian ARGB pixels as a PNG.
bool writeArgbPng(const std::uint8_t* pixels, int width, int height, int stride, const std::string& file,
                  std::string& error);

}  // namespace app
