#include "app/render/Pictures.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "app/render/Placing.h"
#include "runtime/ContentParse.h"
#include "runtime/Runtime.h"
#include "runtime/SafeFile.h"

namespace app {

namespace {

// A raster more than this many times coarser than the screen wants is
// replaced while a picture moves.
constexpr double kCoarse = 3;
// A picture is rasterised whole while it has at most this many pixels (a
// full-stage picture at twice the screen's size), else only where it shows.
constexpr std::int64_t kWholePixels = 2 * 1920 * 1080;
constexpr int kMaxSide = 8192;
constexpr double kMaxDrawn = 30000;
// Milliseconds of a frame its pictures may take (drawn, and rasters made here
// for those something kept stands in for) before more raster work waits for
// the next frame: while a picture moves, and once it has landed. Large ones
// are made aside instead, where a thread can be had.
constexpr double kMovingMs = 4;
constexpr double kSettledMs = 6;

// Every pixel of the surface fully opaque.
bool allOpaque(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const std::uint8_t* px = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(px + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] < 0xFF000000u) return false;
    }
    return true;
}

// Whether any pixel on the given outermost rows and columns has ink.
bool inkOnEdge(cairo_surface_t* s, bool left, bool top, bool right, bool bottom) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const std::uint8_t* px = cairo_image_surface_get_data(s);
    auto row = [&](int y) { return reinterpret_cast<const std::uint32_t*>(px + static_cast<std::size_t>(y) * stride); };
    for (int x = 0; x < w; ++x)
        if ((top && row(0)[x]) || (bottom && row(h - 1)[x])) return true;
    for (int y = 0; y < h; ++y)
        if ((left && row(y)[0]) || (right && row(y)[w - 1])) return true;
    return false;
}

}  // namespace

RsvgHandle* Pictures::read(const std::string& file, bool& text, std::string& why) {
    // Under the loader's limits, read again here (the file may have changed
    // since): a plain file of a sane size, parsed from memory with the
    // library's own limits, so it names no other file.
    std::string data;
    RsvgHandle* h = nullptr;
    switch (rt::readRegularFile(file, data, why, rt::kMaxPictureBytes)) {
        case rt::ReadResult::Missing: why = "is missing"; break;
        case rt::ReadResult::Refused: break;
        case rt::ReadResult::Read: {
            GError* err = nullptr;
            h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &err);
            text = h && data.find("<text") != std::string::npos;
            if (!h) why = std::string("cannot be read: ") + (err ? err->message : "unknown error");
            if (err) g_error_free(err);
        }
    }
    if (!h) why = "picture " + file + " " + why + "; drawn as missing";
    return h;
}

void Pictures::keep(const std::string& file, RsvgHandle* h, bool text) {
    handles_[file] = h;
    // Text is laid out through the font machinery: drawn on this thread only.
    if (h && text) withText_.insert(h);
}

RsvgHandle* Pictures::handle(const std::string& file) {
    if (auto it = handles_.find(file); it != handles_.end()) return it->second;
    bool text = false;
    std::string why;
    RsvgHandle* h = read(file, text, why);
    if (!h) rt::debugLog(why);
    keep(file, h, text);
    return h;
}

Pictures::File* Pictures::open(const std::string& key) {
    auto it = files_.find(key);
    if (it != files_.end()) return it->second.handle ? &it->second : nullptr;
    File f;
    f.key = key;
    f.id = key.substr(key.rfind('#') + 1);
    f.handle = handle(key.substr(0, key.rfind('#')));
    if (f.handle) {
        gdouble iw = 0, ih = 0;
        if (rsvg_handle_get_intrinsic_size_in_pixels(f.handle, &iw, &ih) && iw > 0 && ih > 0) {
            f.width = iw;
            f.height = ih;
            // Where an element has ink, in the picture's units (its rasters are
            // cut to it). Not asked of text, which it would lay out once more.
            RsvgRectangle whole{0, 0, iw, ih}, ink{};
            if (!f.id.empty() && !withText_.count(f.handle) &&
                rsvg_handle_get_geometry_for_layer(f.handle, ("#" + f.id).c_str(), &whole, &ink, nullptr, nullptr))
                f.ink = ink.width > 0 && ink.height > 0 ? rt::Rect::of(ink.x, ink.y, ink.width, ink.height)
                                                        : rt::Rect::of(0, 0, 1e-3, 1e-3);
        }
    }
    File& kept = files_[key] = f;
    return kept.handle ? &kept : nullptr;
}

Pictures::Raster* Pictures::findWhole(const std::string& file, int w, int h) {
    for (auto& r : rasters_)
        if (r.whole && r.fitW == w && r.fitH == h && r.file == file) return &r;
    return nullptr;
}

Pictures::Window Pictures::windowOf(const File& f, const rt::Matrix& toDevice, const IRect& v) {
    // The drawing library takes pictures up to a size (about 2^15 pixels
    // across); past it the part that shows is rasterised coarser and scaled.
    rt::Rect whole = toDevice.apply(rt::Rect::of(0, 0, f.width, f.height));
    double k = std::min(1.0, kMaxDrawn / std::max(whole.width, whole.height));
    Window w;
    w.toRaster = translation(-v.x0, -v.y0) * toDevice;
    w.w = v.width();
    w.h = v.height();
    if (k < 1) {
        w.toRaster = scaling(k, k) * w.toRaster;
        w.w = std::max(1, static_cast<int>(std::ceil(v.width() * k)));
        w.h = std::max(1, static_cast<int>(std::ceil(v.height() * k)));
    }
    return w;
}

Pictures::Raster* Pictures::findWindow(const std::string& file, const File& f, const rt::Matrix& toDevice,
                                       const IRect& v) {
    Window want = windowOf(f, toDevice, v);
    for (auto& r : rasters_) {
        if (r.whole || r.w != want.w || r.h != want.h || r.file != file) continue;
        const rt::Matrix& m = r.toRaster;
        const rt::Matrix& t = want.toRaster;
        if (m.a == t.a && m.b == t.b && m.c == t.c && m.d == t.d && m.tx == t.tx && m.ty == t.ty) return &r;
    }
    return nullptr;
}

bool Pictures::drawAround(cairo_t* cr, const Raster& outer, const rt::Matrix& outerTo, const Raster& inner,
                          const rt::Matrix& innerTo, int rows, const IRect& v, double alpha, bool exact) {
    // Only an unrotated picture has a box of whole device pixels inside its raster.
    if (outerTo.b != 0 || outerTo.c != 0 || innerTo.b != 0 || innerTo.c != 0) return false;
    rt::Rect in = (innerTo * inner.toRaster.inverse()).apply(rt::Rect::of(0, 0, inner.w, rows));
    IRect box = IRect{static_cast<int>(std::ceil(in.x)), static_cast<int>(std::ceil(in.y)),
                      static_cast<int>(std::floor(in.right())), static_cast<int>(std::floor(in.bottom()))}
                    .intersection(v);
    if (box.empty()) return false;
    blit(cr, outer, outerTo, IRect{v.x0, v.y0, v.x1, box.y0}, alpha, false);
    blit(cr, outer, outerTo, IRect{v.x0, box.y1, v.x1, v.y1}, alpha, false);
    blit(cr, outer, outerTo, IRect{v.x0, box.y0, box.x0, box.y1}, alpha, false);
    blit(cr, outer, outerTo, IRect{box.x1, box.y0, v.x1, box.y1}, alpha, false);
    blit(cr, inner, innerTo, box, alpha, exact);
    return true;
}

bool Pictures::covers(const Raster& r, const rt::Matrix& toDevice, const IRect& v) {
    if (r.whole) return true;
    rt::Rect need = (r.toRaster * toDevice.inverse()).apply(rt::Rect::of(v.x0, v.y0, v.width(), v.height()));
    return need.x >= -0.5 && need.y >= -0.5 && need.right() <= r.w + 0.5 && need.bottom() <= r.h + 0.5;
}

Pictures::Raster* Pictures::nearest(const std::string& file, const rt::Matrix& toDevice, const IRect& v) {
    double want = resolution(toDevice);
    Raster* best = nullptr;
    double bestScore = 0;
    for (auto& r : rasters_) {
        if (r.file != file || r.done < r.h) continue;
        if (!covers(r, toDevice, v)) continue;
        double score = std::abs(std::log(resolution(r.toRaster) / want));
        if (!best || score < bestScore) best = &r, bestScore = score;
    }
    return best;
}

Pictures::Raster* Pictures::rasterise(const std::string& file, const File& f, const rt::Matrix& toRaster, int w,
                                      int h, bool whole, bool moving) {
    Raster r;
    r.file = file;
    r.toRaster = toRaster;
    r.w = r.fitW = w;
    r.h = r.fitH = h;
    if (whole && !f.ink.empty()) {
        // An element drawn where it stands in a larger picture (one thing of a
        // whole room) is mostly empty: only its inked part is made, with a
        // margin so that scaled, its edge still blends into nothing.
        const IRect all{0, 0, w, h};
        IRect ink = boxOf(toRaster.apply(f.ink));
        ink = IRect{ink.x0 - 2, ink.y0 - 2, ink.x1 + 2, ink.y1 + 2}.intersection(all);
        if (ink.empty()) ink = IRect{0, 0, 1, 1};
        if (ink.area() * 4 <= all.area() * 3) {
            r.toRaster = translation(-ink.x0, -ink.y0) * toRaster;
            r.w = ink.width();
            r.h = ink.height();
        }
    }
    r.whole = whole;
    r.moving = moving;
    r.lastUse = frame_;
    r.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.w, r.h);
    // Its bands are guessed to cost what the picture's last one did.
    if (auto b = bandMs_.find(file); b != bandMs_.end()) r.bandMs = b->second;
    ++rasterisations_;
    bytes_ += r.bytes();
    rasters_.push_front(std::move(r));
    return &rasters_.front();
}

void Pictures::blit(cairo_t* cr, const Raster& r, const rt::Matrix& toDevice, const IRect& v, double alpha,
                    bool exact) {
    if (v.empty()) return;
    auto started = std::chrono::steady_clock::now();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, v.x0, v.y0, v.width(), v.height());
    cairo_clip(cr);
    rt::Matrix m = r.toRaster * toDevice.inverse();  // device to raster
    auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    bool aligned = near(m.a, 1) && near(m.d, 1) && near(m.b, 0) && near(m.c, 0) && near(m.tx, std::round(m.tx)) &&
                   near(m.ty, std::round(m.ty));
    if (exact && aligned) {
        // Pixel for pixel: a plain copy.
        cairo_set_source_surface(cr, r.surface, -std::round(m.tx), -std::round(m.ty));
    } else {
        // Through the transform, and no further than the raster reaches.
        setMatrix(cr, m.inverse());
        cairo_rectangle(cr, 0, 0, r.w, r.h);
        cairo_clip(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, r.surface, 0, 0);
        cairo_pattern_t* p = cairo_get_source(cr);
        cairo_matrix_t pm{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_pattern_set_matrix(p, &pm);
        cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    }
    if (alpha >= 1) {
        // What shows through nothing replaces what lies beneath: copied, not blended.
        auto f = files_.find(r.file);
        if (f != files_.end() && f->second.opaque > 0) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    spentMs_ += took;
    blitMs_ += took;
}

Pictures::Fit Pictures::fitOf(const rt::Rect& box, const rt::Matrix& user) {
    // The size it would have rasterised whole.
    Fit f;
    f.axisAligned = user.b == 0 && user.c == 0 && user.a > 0 && user.d > 0;
    if (f.axisAligned) {
        // Snapped to whole device pixels, the whole raster is a straight copy.
        double x0 = user.tx + box.x * user.a, y0 = user.ty + box.y * user.d;
        double x1 = x0 + box.width * user.a, y1 = y0 + box.height * user.d;
        if (std::max({std::abs(x0), std::abs(y0), std::abs(x1), std::abs(y1)}) > 1e8) return f;
        f.left = static_cast<int>(std::lround(x0));
        f.top = static_cast<int>(std::lround(y0));
        f.w = static_cast<int>(std::lround(x1)) - f.left;
        f.h = static_cast<int>(std::lround(y1)) - f.top;
    } else {
        f.w = static_cast<int>(std::min(1e8, std::round(box.width * std::hypot(user.a, user.b))));
        f.h = static_cast<int>(std::min(1e8, std::round(box.height * std::hypot(user.c, user.d))));
    }
    f.valid = true;
    f.whole = f.w > 0 && f.h > 0 && f.w <= kMaxSide && f.h <= kMaxSide &&
              static_cast<std::int64_t>(f.w) * f.h <= kWholePixels;
    return f;
}

bool Pictures::placeOf(File& f, const rt::Rect& box, const rt::Matrix& user, const IRect& visible,
                       rt::Matrix& toDevice, IRect& v) {
    if (box.width <= 0 || box.height <= 0) return false;
    // A file that gives no size of its own takes its box's.
    if (f.width <= 0) f.width = box.width, f.height = box.height;
    toDevice = user * translation(box.x, box.y) * scaling(box.width / f.width, box.height / f.height);
    if (!toDevice.invertible()) return false;
    v = boxOf(toDevice.apply(rt::Rect::of(0, 0, f.width, f.height))).intersection(visible);
    return !v.empty();
}

bool Pictures::draw(cairo_t* cr, const std::string& path, const std::string& id, const rt::Rect& box, double alpha,
                    const IRect& visible, bool settled) {
    const std::string file = path + "#" + id;
    pending_ = IRect{};
    waiting_ = false;
    File* f = open(file);
    if (!f) return true;
    const rt::Matrix user = matrixOf(cr);
    rt::Matrix toDevice;
    IRect v;
    if (!placeOf(*f, box, user, visible, toDevice, v)) return true;
    const double iw = f->width, ih = f->height;

    Fit fit = fitOf(box, user);
    if (!fit.valid) return true;
    const bool axisAligned = fit.axisAligned, wholeFits = fit.whole;
    const int left = fit.left, top = fit.top, w = fit.w, h = fit.h;
    auto wholeToDevice = [&] {
        // Where the whole raster lands: its pixel grid on the device's.
        if (!axisAligned) return toDevice;
        return translation(left, top) * scaling(static_cast<double>(w) / iw, static_cast<double>(h) / ih);
    };
    auto draw = [&](Raster& r, const rt::Matrix& to, bool exact) {
        r.lastUse = frame_;
        blit(cr, r, to, v, alpha, exact);
    };

    // The raster of exactly this state, if it is kept or is the one wanted.
    Raster* exact = nullptr;
    rt::Matrix exactTo = toDevice;
    if (wholeFits) {
        exact = findWhole(file, w, h);
        exactTo = wholeToDevice();
        if (axisAligned) v = v.intersection(IRect{left, top, left + w, top + h});
    } else if (settled) {
        exact = findWindow(file, *f, toDevice, v);
    }
    if (exact && exact->done == exact->h) {
        draw(*exact, exactTo, true);
        return true;
    }
    double want = resolution(toDevice);
    Raster* stand = nearest(file, toDevice, v);
    if (settled || exact) {
        // Settled (or only moved): the exact raster, made a band a frame while
        // a kept one stands in for it; at once when none can.
        if (!exact) {
            if (wholeFits) exact = rasterise(file, *f, scaling(w / iw, h / ih), w, h, true, false);
            else exact = rasteriseWindow(file, *f, toDevice, v, false);
        }
        // Small ones cost less than the stand-in's blur would show; a large
        // one is made aside while the stand-in shows.
        const bool quick = !stand || static_cast<std::int64_t>(exact->w) * exact->h <= kQuickPixels;
        if (!quick && !withText_.count(f->handle) && exact->done == 0 && !exact->making) makeAside(*f, *exact);
        if (!exact->making || collect(*exact))
            advance(*exact, quick, settled ? kSettledMs : kMovingMs, true, lastBlitMs_);
        if (exact->done == exact->h) {
            draw(*exact, exactTo, true);
            return true;
        }
        // The rows made so far from the exact raster, the rest from the stand-in.
        stand->lastUse = exact->lastUse = frame_;
        // Made aside, nothing changes until all of it comes.
        waiting_ = exact->making != nullptr;
        pending_ = v;
        if (!drawAround(cr, *stand, toDevice, *exact, exactTo, exact->done, v, alpha, true)) {
            blit(cr, *stand, toDevice, v, alpha, false);
        } else {
            // Only the rows still to come change on the frames that make them.
            rt::Rect rest = (exactTo * exact->toRaster.inverse())
                                .apply(rt::Rect::of(0, exact->done, exact->w, exact->h - exact->done));
            pending_ = boxOf(rest).intersection(v);
            pending_ = IRect{pending_.x0 - 1, pending_.y0 - 1, pending_.x1 + 1, pending_.y1 + 1}.intersection(v);
        }
        return false;
    }

    // Moving at a new size (a zoom): drawn from the nearest kept raster.
    if (!stand) {
        // Nothing kept covers it: the whole picture at no more than the screen's size.
        double shrink = std::min(1.0, std::sqrt(static_cast<double>(visible.area()) / (want * want * iw * ih)));
        int cw = std::max(1, static_cast<int>(std::lround(want * shrink * iw)));
        int ch = std::max(1, static_cast<int>(std::lround(want * shrink * ih)));
        stand = rasterise(file, *f, scaling(cw / iw, ch / ih), cw, ch, true, false);
        advance(*stand, true, kMovingMs, true, 0);
    }
    // Shrinking, what shows now is soon a part of what will: no raster is made of it.
    bool shrinking = want < f->lastWant;
    f->lastWant = want;
    if (resolution(stand->toRaster) * kCoarse < want) {
        // Too coarse: a raster of what shows at this size is made meanwhile,
        // and a finer kept one of part of it drawn over this one.
        Raster* next = nullptr;
        for (auto it = rasters_.begin(); it != rasters_.end();) {
            if (it->moving && it->file == file && it->done < it->h && next) {
                it = drop(it);
                continue;
            }
            if (it->moving && it->file == file && it->done < it->h) next = &*it;
            ++it;
        }
        if (!next && !shrinking) next = rasteriseWindow(file, *f, toDevice, v, true);
        // Made aside while the picture moves, where it can be.
        if (next) {
            next->lastUse = frame_;
            if (!next->making && next->done == 0 && !withText_.count(f->handle)) makeAside(*f, *next);
            if (next->making) collect(*next);
        }
        Raster* finer = nullptr;
        for (auto& r : rasters_) {
            double res = resolution(r.toRaster);
            if (r.file == file && &r != stand && r.done == r.h && res * kCoarse >= want && res <= want * 1.5 &&
                (!finer || res > resolution(finer->toRaster)))
                finer = &r;
        }
        // The finer one where it reaches, the coarse one only around it.
        stand->lastUse = frame_;
        if (finer) finer->lastUse = frame_;
        if (!finer || !drawAround(cr, *stand, toDevice, *finer, toDevice, finer->h, v, alpha, false)) {
            blit(cr, *stand, toDevice, v, alpha, false);
            if (finer) blit(cr, *finer, toDevice, v, alpha, false);
        }
        // Drawn first: the raster work takes what time the frame has left.
        if (next && !next->making && next->done < next->h) advance(*next, false, kMovingMs, false, 0);
        return false;
    }
    draw(*stand, toDevice, false);
    return false;
}

std::string Pictures::render(const File& f, cairo_t* cr) {
    RsvgRectangle whole{0, 0, f.width, f.height};
    GError* err = nullptr;
    bool drawn = f.id.empty() ? rsvg_handle_render_document(f.handle, cr, &whole, &err)
                              : rsvg_handle_render_layer(f.handle, cr, ("#" + f.id).c_str(), &whole, &err);
    std::string why;
    if (!drawn) why = "picture " + f.key + " cannot be drawn: " + (err ? err->message : "unknown error");
    if (err) g_error_free(err);
    return why;
}

std::string Pictures::drawWhole(const File& f, Raster& r) {
    cairo_t* cr = cairo_create(r.surface);
    setMatrix(cr, r.toRaster);
    std::string why = render(f, cr);
    cairo_destroy(cr);
    cairo_surface_flush(r.surface);
    r.done = r.h;
    return why;
}

int Pictures::finish(const File& f, Raster& r) {
    const bool cut = r.w != r.fitW || r.h != r.fitH;
    // Cut at x0, y0 of the whole (its raster's offset).
    const int x0 = static_cast<int>(std::lround(-r.toRaster.tx)), y0 = static_cast<int>(std::lround(-r.toRaster.ty));
    if (cut && inkOnEdge(r.surface, x0 > 0, y0 > 0, x0 + r.w < r.fitW, y0 + r.h < r.fitH)) {
        // The library's ink box fell short: drawn again at the whole size.
        cairo_surface_destroy(r.surface);
        r.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.fitW, r.fitH);
        r.toRaster = scaling(r.fitW / f.width, r.fitH / f.height);
        r.w = r.fitW;
        r.h = r.fitH;
        std::string why = drawWhole(f, r);
        (void)why;  // said when it was first drawn
        return 0;
    }
    // One cut to its ink does not cover the picture's box.
    return !cut && allOpaque(r.surface);
}

std::string Pictures::drawRows(cairo_surface_t* target, const File& f, cairo_surface_t* recording,
                               const rt::Matrix& toRaster, int w, int y0, int y1) {
    cairo_t* cr = cairo_create(target);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    cairo_clip(cr);
    setMatrix(cr, toRaster);
    std::string why;
    if (recording) {
        cairo_set_source_surface(cr, recording, 0, 0);
        cairo_paint(cr);
    } else {
        why = render(f, cr);
    }
    cairo_destroy(cr);
    return why;
}

cairo_surface_t* Pictures::record(const File& f, std::string& why) {
    // The drawing library's calls, played back at any transform: it would
    // otherwise make its groups (opacity) at the picture's whole scaled size,
    // however little of it shows.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* rc = cairo_create(rec);
    why = render(f, rc);
    cairo_destroy(rc);
    return rec;
}

cairo_surface_t* Pictures::recording(File& f) {
    if (!f.recording) {
        std::string why;
        f.recording = record(f, why);
        if (!why.empty()) rt::debugLog(why);
    }
    return f.recording;
}

void Pictures::advance(Raster& r, bool all, double budgetMs, bool atLeastOne, double reserveMs) {
    r.lastUse = frame_;
    File* f = open(r.file);
    if (!f) {
        r.done = r.h;
        return;
    }
    auto started = std::chrono::steady_clock::now();
    // A whole raster is drawn by the library straight into it, band by band or
    // in one go alike; a window of a picture scaled far up plays its recording.
    if (all && r.done == 0 && r.whole) {
        if (std::string why = drawWhole(*f, r); !why.empty()) rt::debugLog(why);
    }
    bool first = true;
    while (r.done < r.h) {
        auto band = std::chrono::steady_clock::now();
        double spent = std::chrono::duration<double, std::milli>(band - started).count();
        // A band is begun only if one like the last still fits.
        if (!all && (!first || !atLeastOne) && spentMs_ + reserveMs + spent + r.bandMs > budgetMs) break;
        first = false;
        int rows = std::min(r.h - r.done, std::max(16, r.h / 16));
        std::string why = drawRows(r.surface, *f, r.whole ? nullptr : recording(*f), r.toRaster, r.w, r.done,
                                   r.done + rows);
        if (!why.empty()) rt::debugLog(why);
        r.done += rows;
        r.bandMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - band).count();
        bandMs_[r.file] = r.bandMs;
    }
    cairo_surface_flush(r.surface);
    if (r.whole && r.done == r.h) {
        const std::size_t before = r.bytes();
        int opaque = finish(*f, r);
        if (f->opaque < 0) f->opaque = opaque;
        bytes_ += r.bytes() - before;
    }
    spentMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

bool Pictures::opaque(const std::string& path, const std::string& id) const {
    auto it = files_.find(path + "#" + id);
    return it != files_.end() && it->second.opaque > 0;
}

Pictures::Raster* Pictures::rasteriseWindow(const std::string& file, const File& f, const rt::Matrix& toDevice,
                                            const IRect& v, bool moving) {
    Window w = windowOf(f, toDevice, v);
    return rasterise(file, f, w.toRaster, w.w, w.h, false, moving);
}

}  // namespace app
