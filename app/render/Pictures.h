#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/render/Region.h"
#include "runtime/Geometry.h"

typedef struct _RsvgHandle RsvgHandle;

namespace app {

// SVG pictures rasterised and kept. A picture of a modest size is rasterised
// whole, once per pixel size, so moving it is a plain copy; a picture scaled
// far up (a zoomed room, a stretched window) is rasterised only where it shows,
// through the exact transform. Rasters are made of settled pictures: while a
// picture's size changes from frame to frame it is drawn from the nearest kept
// raster, scaled, and rasterised again only when that one grows too coarse.
// Everything kept stays inside a memory budget.
class Pictures {
public:
    static constexpr std::size_t kBudget = 64u << 20;

    Pictures() = default;
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // Draws the picture `file` filling the box (x, y, w, h) of the user space
    // of `cr` at opacity `alpha`, on the device pixels `visible` (the canvas,
    // cut to the clips the picture lies in). `settled`: the transform is the
    // one of the frame before.
    // True when drawn as it is to stay; false when a kept raster stood in for
    // one still being made (it then wants drawing again next frame).
    // `id` names one element of the file ("" for all of it), drawn where it
    // stands in the whole picture.
    bool draw(cairo_t* cr, const std::string& file, const std::string& id, const rt::Rect& box, double alpha,
              const IRect& visible, bool settled);
    // After a draw() that returned false while settled: the device pixels that
    // change as the rest is made (where the stand-in still shows).
    const IRect& pending() const { return pending_; }
    // After such a draw(): nothing changes until a raster made aside comes;
    // landed() says when one has.
    bool waiting() const { return waiting_; }
    bool landed() const;

    // A picture a frame is about to draw, with the user space of its box.
    struct Want {
        std::string path, id;
        rt::Rect box;
        rt::Matrix user;
        IRect visible;
    };
    // Makes the whole rasters of settled pictures the frame will draw and has
    // none kept of, side by side on the machine's cores.
    void prepare(const std::vector<Want>& wants);

    // Drops what was not drawn since the last call, oldest first, while the
    // kept rasters exceed the budget; rasters made while a picture moved go
    // when it no longer uses them.
    void endFrame();
    // Known to cover all of its box with opaque pixels (once a whole raster of it was made).
    bool opaque(const std::string& path, const std::string& id) const;
    std::size_t bytes() const { return bytes_; }
    // Rasterisations made so far (for tests and benchmarks).
    std::uint64_t rasterisations() const { return rasterisations_; }

private:
    struct File {
        std::string key, id;           // file#id, and the element ("" for all of it)
        RsvgHandle* handle = nullptr;  // shared by the elements of one file
        cairo_surface_t* recording = nullptr;  // the picture's drawing, to play back
        double width = 0, height = 0;  // intrinsic size; 0 when the file gives none
        rt::Rect ink;                  // where an element has ink, in those units; empty: all of it
        double lastWant = 0;           // its resolution when last drawn moving
        int opaque = -1;               // every pixel of it opaque: 1, 0, or -1 not yet known
    };
    struct Raster {
        std::string file;
        cairo_surface_t* surface = nullptr;
        // The picture's own units (its intrinsic box) to raster pixels.
        rt::Matrix toRaster;
        bool whole = false;
        bool moving = false;  // made while the picture was moving
        int w = 0, h = 0;
        // A whole one's size as fitted; it is cut to the picture's ink.
        int fitW = 0, fitH = 0;
        int done = 0;  // rows drawn so far: it is made a band at a time
        double bandMs = 0;  // what its last band took
        std::uint64_t lastUse = 0;
        // Being made on a thread of its own: its pixels are that thread's
        // until it is collected.
        std::shared_ptr<struct Making> making;
        std::size_t bytes() const { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }
    };
    using Rasters = std::list<Raster>;

    // A picture by its key, file#id.
    File* open(const std::string& key);
    RsvgHandle* handle(const std::string& file);
    // The file read and parsed (safe on any thread); null, and why, when it
    // cannot be. `text`: it holds text.
    static RsvgHandle* read(const std::string& file, bool& text, std::string& why);
    void keep(const std::string& file, RsvgHandle* h, bool text);
    // Draws the picture filling its intrinsic box in the user space of `cr`;
    // what went wrong, or "". Safe on any thread for pictures of different
    // files without text.
    static std::string render(const File& f, cairo_t* cr);
    // Rows y0 .. y1 of a raster w pixels wide whose pixels `target` holds: the
    // picture itself, or (for a window of one scaled far up) its recording
    // played back. What went wrong, or "" (safe on another thread alike).
    static std::string drawRows(cairo_surface_t* target, const File& f, cairo_surface_t* recording,
                                const rt::Matrix& toRaster, int w, int y0, int y1);
    // All of a raster in one go, as render() (safe on another thread alike).
    static std::string drawWhole(const File& f, Raster& r);
    // A whole raster just made: 1 when it covers its picture's box with opaque
    // pixels, else 0; one cut to the ink that ink reaches the edge of is drawn
    // again uncut (safe on another thread alike).
    static int finish(const File& f, Raster& r);
    struct Fit {
        bool valid = false;        // a sane transform
        bool axisAligned = false;
        bool whole = false;        // small enough to be rasterised whole
        int left = 0, top = 0, w = 0, h = 0;
    };
    static Fit fitOf(const rt::Rect& box, const rt::Matrix& user);
    // Where the picture filling `box` of `user` lands: its own units to device
    // pixels, and the device pixels of `visible` it covers; false when it
    // covers none (or cannot be drawn).
    static bool placeOf(File& f, const rt::Rect& box, const rt::Matrix& user, const IRect& visible,
                        rt::Matrix& toDevice, IRect& v);
    // Its recording, made once (record() makes one, safe on another thread alike).
    cairo_surface_t* recording(File& f);
    static cairo_surface_t* record(const File& f, std::string& why);
    Raster* findWhole(const std::string& file, int w, int h);
    struct Window {
        rt::Matrix toRaster;
        int w = 0, h = 0;
    };
    // The raster of the part `v` of the screen shows, at toDevice.
    static Window windowOf(const File& f, const rt::Matrix& toDevice, const IRect& v);
    Raster* findWindow(const std::string& file, const File& f, const rt::Matrix& toDevice, const IRect& v);
    // Draws the first `rows` of `inner` where they reach inside `v`, and `outer`
    // on the rest of `v`; false (nothing drawn) when they reach none of it.
    bool drawAround(cairo_t* cr, const Raster& outer, const rt::Matrix& outerTo, const Raster& inner,
                    const rt::Matrix& innerTo, int rows, const IRect& v, double alpha, bool exact);
    // Whether the raster holds all of the device pixels `v` at toDevice.
    static bool covers(const Raster& r, const rt::Matrix& toDevice, const IRect& v);
    // The kept raster that covers `v` and is nearest to the wanted resolution.
    Raster* nearest(const std::string& file, const rt::Matrix& toDevice, const IRect& v);
    Raster* rasterise(const std::string& file, const File& f, const rt::Matrix& toRaster, int w, int h, bool whole,
                      bool moving);
    Raster* rasteriseWindow(const std::string& file, const File& f, const rt::Matrix& toDevice, const IRect& v,
                            bool moving);
    // Draws more of the raster's rows: all of them, or as many as this frame's
    // share of time allows: until the frame's pictures have taken `budgetMs`
    // with `reserveMs` still to come (one band at least if `atLeastOne`).
    void advance(Raster& r, bool all, double budgetMs, bool atLeastOne, double reserveMs);
    // Makes all of a large raster on a thread of its own, from its own reading
    // of the file; collect() takes it in once made (then true).
    void makeAside(const File& f, Raster& r);
    bool collect(Raster& r);
    // Forgets a raster, stopping a thread still making it.
    Rasters::iterator drop(Rasters::iterator it);
    void blit(cairo_t* cr, const Raster& r, const rt::Matrix& toDevice, const IRect& v, double alpha, bool exact);

    std::map<std::string, File> files_;  // by file#id
    std::map<std::string, RsvgHandle*> handles_;
    std::set<RsvgHandle*> withText_;
    std::map<std::string, double> bandMs_;  // by file#id: what its last band took
    Rasters rasters_;
    // Threads told to stop making a dropped raster, and its pixels, until they end.
    std::vector<std::pair<std::shared_ptr<struct Making>, cairo_surface_t*>> stopping_;
    IRect pending_;
    bool waiting_ = false;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t rasterisations_ = 0;
    double spentMs_ = 0;  // spent on pictures this frame
    double blitMs_ = 0, lastBlitMs_ = 0;  // of it drawing them, this frame and the one before
};

}  // namespace app
