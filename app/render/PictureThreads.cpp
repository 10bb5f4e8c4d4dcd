// Pictures made on threads other than the calling one: a frame's new ones side
// by side, and large ones made aside while a kept raster stands in for them.
#include "app/render/Pictures.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "app/render/Placing.h"
#include "runtime/Runtime.h"

namespace app {

namespace {

// Up to this many threads, the calling one included, run job(0) .. job(n - 1),
// taken in that order.
constexpr std::size_t kMaxThreads = 8;
// A picture of at least this many pixels is made in up to this many bands side by side.
constexpr std::int64_t kSplitPixels = 512 * 1024;
constexpr int kBands = 2;

void sideBySide(std::size_t n, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < n;) job(i);
    };
    std::vector<std::thread> pool;
    const std::size_t threads = std::min<std::size_t>({n, std::max(1u, std::thread::hardware_concurrency()), kMaxThreads});
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: fewer do it
        }
    }
    work();
    for (auto& t : pool) t.join();
}

}  // namespace

struct Making {
    std::thread thread;
    std::atomic<bool> done{false}, stop{false};
    bool failed = false;  // the file no longer reads: made here instead
};

Pictures::~Pictures() {
    for (auto it = rasters_.begin(); it != rasters_.end();) it = drop(it);
    for (auto& [m, surface] : stopping_) {
        m->thread.join();
        cairo_surface_destroy(surface);
    }
    for (auto& [key, f] : files_)
        if (f.recording) cairo_surface_destroy(f.recording);
    for (auto& [file, h] : handles_)
        if (h) g_object_unref(h);
}

void Pictures::prepare(const std::vector<Want>& wants) {
    auto started = std::chrono::steady_clock::now();
    // By file: a file's elements share its parsed picture, which takes one
    // thread at a time. Each file is read and drawn by the thread that takes
    // it, so files are read side by side as well.
    struct Group {
        std::string path;
        std::vector<const Want*> wants;
        std::int64_t area = 0;
        bool read = false;   // already read before this frame
        bool split = false;  // a large picture alone in its file, made in bands
        // Filled in by the thread that reads it.
        std::vector<std::pair<File*, Raster*>> jobs;
        std::vector<std::string> errors;
        std::vector<char> opaque;
        std::vector<std::size_t> grown;
        std::string missing;  // why it drew as missing
        RsvgHandle* handle = nullptr;
        bool text = false, ready = false, redo = false;
        std::atomic<int> left{kBands};  // bands still to draw
    };
    std::vector<std::unique_ptr<Group>> groups;
    std::map<std::string, Group*> byPath;
    std::size_t candidates = 0;
    for (const Want& want : wants) {
        Fit fit = fitOf(want.box, want.user);
        if (!fit.valid || !fit.whole || findWhole(want.path + "#" + want.id, fit.w, fit.h)) continue;
        Group*& g = byPath[want.path];
        if (!g) {
            groups.push_back(std::make_unique<Group>());
            g = groups.back().get();
            g->path = want.path;
            g->read = handles_.count(want.path) > 0;
        }
        g->wants.push_back(&want);
        g->area += static_cast<std::int64_t>(fit.w) * fit.h;
        ++candidates;
    }
    if (candidates < 2) return;  // draw() makes a lone one as well
    // Files already read first, then the largest pictures.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a->read != b->read ? a->read : a->area > b->area;
    });
    struct Task {
        Group* group;
        int band;
    };
    std::vector<Task> tasks;
    for (auto& g : groups) {
        g->split = g->wants.size() == 1 && g->wants.front()->id.empty() && g->area >= kSplitPixels &&
                   std::thread::hardware_concurrency() > 1;
        for (int k = 0; k < (g->split ? kBands : 1); ++k) tasks.push_back(Task{g.get(), k});
    }

    std::mutex lock;  // the cache's own state, while the threads run
    std::condition_variable ready;
    auto settle = [&](Group& g, std::size_t i) {
        Raster& r = *g.jobs[i].second;
        const std::size_t before = r.bytes();
        g.opaque[i] = static_cast<char>(finish(*g.jobs[i].first, r));
        g.grown[i] = r.bytes() - before;
    };
    // The raster of each picture of the group, made under the lock; false for
    // a file with text unless `withText` (it is made on this thread once the
    // others are done).
    auto place = [&](Group& g, bool known, bool withText) {
        RsvgHandle* h = nullptr;
        bool text = false;
        if (!known) h = read(g.path, text, g.missing);
        std::lock_guard<std::mutex> hold(lock);
        if (!known) keep(g.path, h, text);
        g.handle = h = handles_[g.path];
        g.text = h && withText_.count(h);
        for (const Want* want : g.wants) {
            if ((g.text && !withText) || !h) break;
            const std::string file = want->path + "#" + want->id;
            File* f = open(file);
            rt::Matrix toDevice;
            IRect v;
            if (!f || !placeOf(*f, want->box, want->user, want->visible, toDevice, v)) continue;
            Fit fit = fitOf(want->box, want->user);
            if (findWhole(file, fit.w, fit.h)) continue;
            // Only what draw() would make at once: where a kept raster stands
            // in, a large one is made a band a frame instead.
            if (nearest(file, toDevice, v) && static_cast<std::int64_t>(fit.w) * fit.h > kQuickPixels) continue;
            g.jobs.emplace_back(f, rasterise(file, *f, scaling(fit.w / f->width, fit.h / f->height), fit.w, fit.h,
                                             true, false));
        }
        g.errors.resize(g.jobs.size());
        g.opaque.resize(g.jobs.size());
        g.grown.resize(g.jobs.size());
        g.ready = true;
        return !g.text || withText;
    };
    // Band k of the group's one raster, through `h`.
    auto band = [&](Group& g, int k, RsvgHandle* h) {
        Raster& r = *g.jobs.front().second;
        File mine = *g.jobs.front().first;
        mine.handle = h;
        const int y0 = r.h * k / kBands, y1 = r.h * (k + 1) / kBands;
        // A surface of its own over the raster's pixels, no drawing state
        // shared, cut to its rows (so it draws them as one drawing would).
        cairo_surface_t* rows = cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(r.surface), CAIRO_FORMAT_ARGB32, r.w, r.h, cairo_image_surface_get_stride(r.surface));
        std::string why = drawRows(rows, mine, nullptr, r.toRaster, r.w, y0, y1);
        cairo_surface_flush(rows);
        cairo_surface_destroy(rows);
        if (k == 0) g.errors.front() = why;
    };
    // All of the group's rasters in one go, here.
    auto makeAll = [&](Group& g) {
        for (std::size_t i = 0; i < g.jobs.size(); ++i) {
            g.errors[i] = drawWhole(*g.jobs[i].first, *g.jobs[i].second);
            settle(g, i);
        }
    };
    auto bandDone = [&](Group& g) {
        if (g.left.fetch_sub(1) != 1 || g.redo) return;
        Raster& r = *g.jobs.front().second;
        cairo_surface_mark_dirty(r.surface);
        r.done = r.h;
        settle(g, 0);
    };
    sideBySide(tasks.size(), [&](std::size_t t) {
        Group& g = *tasks[t].group;
        if (tasks[t].band == 0) {
            const bool here = place(g, g.read, false);
            ready.notify_all();
            if (!here) return;
            if (g.split && g.jobs.size() == 1) {
                band(g, 0, g.handle);
                bandDone(g);
                return;
            }
            makeAll(g);
            return;
        }
        // A later band reads the file for a picture of its own meanwhile.
        bool text = false;
        std::string why;
        RsvgHandle* own = read(g.path, text, why);
        {
            std::unique_lock<std::mutex> hold(lock);
            ready.wait(hold, [&] { return g.ready; });
        }
        if (g.text || g.jobs.size() != 1) {
            if (own) g_object_unref(own);
            return;
        }
        if (own) {
            band(g, tasks[t].band, own);
            g_object_unref(own);
        } else {
            g.redo = true;  // it no longer reads: made whole once the threads are done
        }
        bandDone(g);
    });
    for (auto& gp : groups) {
        Group& g = *gp;
        if (!g.missing.empty()) rt::debugLog(g.missing);
        if (g.text) {
            // With text: here, now the other threads are done.
            g.jobs.clear();
            place(g, true, true);
            makeAll(g);
        }
        if (g.redo) {
            Raster& r = *g.jobs.front().second;
            cairo_surface_mark_dirty(r.surface);
            cairo_t* cr = cairo_create(r.surface);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(cr);
            cairo_destroy(cr);
            g.errors.front() = drawWhole(*g.jobs.front().first, r);
            settle(g, 0);
        }
        for (std::size_t i = 0; i < g.jobs.size(); ++i) {
            if (!g.errors[i].empty()) rt::debugLog(g.errors[i]);
            g.jobs[i].first->opaque = g.opaque[i];
            bytes_ += g.grown[i];
        }
    }
    spentMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void Pictures::makeAside(const File& f, Raster& r) {
    auto m = std::make_shared<Making>();
    const std::string path = f.key.substr(0, f.key.rfind('#'));
    try {
        m->thread = std::thread([m = m.get(), path, f, surface = r.surface, toRaster = r.toRaster, w = r.w, h = r.h,
                                 whole = r.whole] {
            bool text = false;
            std::string why;
            File mine = f;
            mine.handle = read(path, text, why);
            mine.recording = nullptr;
            if (!mine.handle || text) {
                m->failed = true;
            } else {
                // A window of a picture scaled far up plays its recording, as advance() does.
                cairo_surface_t* rec = whole ? nullptr : record(mine, why);
                const int rows = std::max(16, h / 16);
                for (int y = 0; y < h && !m->stop; y += rows)
                    drawRows(surface, mine, rec, toRaster, w, y, std::min(y + rows, h));
                cairo_surface_flush(surface);
                if (rec) cairo_surface_destroy(rec);
            }
            if (mine.handle) g_object_unref(mine.handle);
            m->done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        return;  // no thread to be had: made here, band by band
    }
    r.making = std::move(m);
}

bool Pictures::collect(Raster& r) {
    if (!r.making->done.load(std::memory_order_acquire)) return false;
    r.making->thread.join();
    const bool failed = r.making->failed;
    r.making.reset();
    cairo_surface_mark_dirty(r.surface);
    // Failed, it is made here instead, from its first band; made, advance()
    // finishes it as one made here.
    if (!failed) r.done = r.h;
    return true;
}

bool Pictures::landed() const {
    for (const auto& r : rasters_)
        if (r.making && r.making->done.load(std::memory_order_acquire)) return true;
    return false;
}

Pictures::Rasters::iterator Pictures::drop(Rasters::iterator it) {
    bytes_ -= it->bytes();
    if (it->making) {
        it->making->stop = true;
        stopping_.emplace_back(std::move(it->making), it->surface);
    } else {
        cairo_surface_destroy(it->surface);
    }
    return rasters_.erase(it);
}

void Pictures::endFrame() {
    for (auto it = stopping_.begin(); it != stopping_.end();) {
        if (!it->first->done.load(std::memory_order_acquire)) {
            ++it;
            continue;
        }
        it->first->thread.join();
        cairo_surface_destroy(it->second);
        it = stopping_.erase(it);
    }
    for (auto it = rasters_.begin(); it != rasters_.end();) {
        if (it->moving && it->lastUse != frame_) it = drop(it);
        else ++it;
    }
    while (bytes_ > kBudget) {
        // The raster drawn longest ago, unless it was drawn this frame.
        auto oldest = rasters_.end();
        for (auto it = rasters_.begin(); it != rasters_.end(); ++it)
            if (it->lastUse != frame_ && (oldest == rasters_.end() || it->lastUse < oldest->lastUse)) oldest = it;
        if (oldest == rasters_.end()) break;
        drop(oldest);
    }
    ++frame_;
    spentMs_ = 0;
    lastBlitMs_ = blitMs_;
    blitMs_ = 0;
}

}  // namespace app
