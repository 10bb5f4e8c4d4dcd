/*
 * Plays an authored timeline by keeping the child list in step with the placements that span the
 * current frame. Construction builds the frame-1 children but runs no script; that waits for
 * showFirstFrame or for a move to another frame. Every change of frame goes through showFrame,
 * which removes, builds, runs the script and then starts the new child clips. placed_ links a
 * placement to its live child, and pending_ holds child clips that still owe their first showing.
 * Props are read from the map shared with the placement.
 */
#include "runtime/Clip.h"

#include <algorithm>
#include <utility>

#include "runtime/BuildContext.h"
#include "runtime/Runtime.h"

namespace rt {

Clip::Clip() {
    BuildContext ctx = takeBuildContext();
    def_ = ctx.def;
    lib_ = ctx.library;
    // The behaviour's constructor sees its instance name and authored state.
    if (ctx.placement) {
        applyPlacement(*this, *ctx.placement);
        props_ = ctx.placement->props;
    }
    if (!def_ || !lib_) return;
    clipRect = def_->clip;
    // Sized before the loop, because buildPlacement reads and writes placed_ by placement index.
    placed_.resize(def_->placements.size());
    for (std::size_t i = 0; i < def_->placements.size(); ++i)
        if (def_->placements[i].spans(1)) buildPlacement(i);
}

Clip::~Clip() = default;

namespace {
// Gives null for absent props, an unknown key or a value of another type, so the readers below
// fall back to their default instead of throwing.
template <class T>
const T* propOf(const std::shared_ptr<const Props>& props, const std::string& key) {
    if (!props) return nullptr;
    auto it = props->find(key);
    return it == props->end() ? nullptr : std::get_if<T>(&it->second.v);
}
}  // namespace

double Clip::prop(const std::string& key, double dflt) const {
    const double* v = propOf<double>(props_, key);
    return v ? *v : dflt;
}
// Numbers are held as double and cut towards zero: 2.9 reads as 2 and -2.9 as -2.
int Clip::propInt(const std::string& key, int dflt) const {
    const double* v = propOf<double>(props_, key);
    return v ? static_cast<int>(*v) : dflt;
}
bool Clip::propBool(const std::string& key, bool dflt) const {
    const bool* v = propOf<bool>(props_, key);
    return v ? *v : dflt;
}
std::string Clip::propText(const std::string& key, const std::string& dflt) const {
    const std::string* v = propOf<std::string>(props_, key);
    return v ? *v : dflt;
}
std::vector<double> Clip::propNumbers(const std::string& key) const {
    const auto* v = propOf<std::vector<double>>(props_, key);
    return v ? *v : std::vector<double>{};
}
std::vector<int> Clip::propInts(const std::string& key) const {
    std::vector<int> out;
    for (double d : propNumbers(key)) out.push_back(static_cast<int>(d));
    return out;
}
std::vector<std::string> Clip::propTexts(const std::string& key) const {
    const auto* v = propOf<std::vector<std::string>>(props_, key);
    return v ? *v : std::vector<std::string>{};
}

int Clip::totalFrames() const { return def_ ? def_->totalFrames : 1; }

std::string Clip::currentLabel() const { return def_ ? def_->currentLabelAt(currentFrame_) : ""; }

std::string Clip::currentFrameLabel() const { return def_ ? def_->labelAt(currentFrame_) : ""; }

int Clip::frameOf(const std::string& label) const { return def_ ? def_->frameOfLabel(label) : 0; }

int Clip::clampFrame(int frame) const { return std::clamp(frame, 1, totalFrames()); }

void Clip::gotoAndStop(int frame) {
    // Set before the frame is shown, so the frame's script can call play() and have the last word.
    playing_ = false;
    showFrame(clampFrame(frame));
}

void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    showFrame(clampFrame(frame));
}

void Clip::gotoAndStop(const std::string& label) {
    int f = frameOf(label);
    if (f == 0) {
        debugLog("gotoAndStop: no label \"" + label + "\" in " + name);
        return;
    }
    gotoAndStop(f);
}

void Clip::gotoAndPlay(const std::string& label) {
    int f = frameOf(label);
    if (f == 0) {
        debugLog("gotoAndPlay: no label \"" + label + "\" in " + name);
        return;
    }
    gotoAndPlay(f);
}

void Clip::nextFrame() {
    if (currentFrame_ < totalFrames()) gotoAndStop(currentFrame_ + 1);
    else playing_ = false;
}

void Clip::prevFrame() {
    if (currentFrame_ > 1) gotoAndStop(currentFrame_ - 1);
    else playing_ = false;
}

void Clip::addFrameScript(int frame, std::function<void()> fn) {
    if (fn) scripts_[frame] = std::move(fn);
    else scripts_.erase(frame);
}

void Clip::advanceFrame() {
    if (!playing_) return;
    // After the last frame comes 1. In a one-frame clip that is the current frame, so showFrame
    // returns and its script does not run again.
    int next = currentFrame_ < totalFrames() ? currentFrame_ + 1 : 1;
    showFrame(next);
}

void Clip::buildPlacement(std::size_t index) {
    const Placement& p = def_->placements[index];
    ObjectPtr obj = lib_->build(p);
    if (!obj) return;
    // Stack it under the next placed child that is present, so authored order
    // holds and children added by code stay on top.
    int at = -1;
    // With placements 0 and 2 at child indexes 0 and 1, building 1 finds 2 at index 1 and goes in
    // there, pushing 2 up. With no later one present it goes just above the nearest earlier one,
    // or to the bottom.
    for (std::size_t j = index + 1; j < placed_.size() && at < 0; ++j)
        if (auto o = placed_[j].lock(); o && o->parent() == this) at = getChildIndex(o.get());
    if (at < 0) {
        for (std::size_t j = index; j-- > 0 && at < 0;)
            if (auto o = placed_[j].lock(); o && o->parent() == this) at = getChildIndex(o.get()) + 1;
        if (at < 0) at = 0;
    }
    addChildAt(obj, at);
    placed_[index] = obj;
    if (obj->asClip()) pending_.push_back(obj);
}

void Clip::childRemoved(DisplayObject* c) {
    for (auto& w : placed_)
        if (w.lock().get() == c) w.reset();
}

void Clip::showFrame(int frame) {
    int from = currentFrame_;
    if (frame == from) return;  // the shown frame: nothing changes, nothing runs
    auto self = weak_from_this().lock();  // a script may remove us from the tree
    if (def_) {
        const auto& ps = def_->placements;
        for (std::size_t i = 0; i < ps.size(); ++i) {
            if (ps[i].spans(frame)) continue;
            if (auto o = placed_[i].lock()) {
                if (o->parent() == this) removeChild(o.get());
                placed_[i].reset();
            }
        }
        currentFrame_ = frame;
        // Only a span entered by this move is built: with span 2..4, going from 2 to 3 keeps the
        // child and from 1 to 3 builds it. A child that code removed within its span stays gone.
        for (std::size_t i = 0; i < ps.size(); ++i)
            if (ps[i].spans(frame) && !ps[i].spans(from)) buildPlacement(i);
    } else {
        currentFrame_ = frame;
    }
    firstShowPending_ = false;  // this move is the clip's showing of the frame
    if (auto it = scripts_.find(frame); it != scripts_.end()) {
        // Called through a copy, because the script may replace or erase its own entry in scripts_
        // while it runs.
        auto fn = it->second;
        fn();
    }
    // Emptied before the children run. If the script moved the clip again, the inner showFrame has
    // already taken the list.
    runPendingChildren(std::exchange(pending_, {}));
}

void Clip::showFirstFrame() {
    if (!firstShowPending_) return;
    firstShowPending_ = false;
    auto self = weak_from_this().lock();
    if (auto it = scripts_.find(currentFrame_); it != scripts_.end()) {
        auto fn = it->second;
        fn();
    }
    runPendingChildren(std::exchange(pending_, {}));
}

void Clip::runPendingChildren(std::vector<std::weak_ptr<DisplayObject>> pending) {
    std::vector<ObjectPtr> ready;
    for (auto& w : pending)
        if (auto o = w.lock(); o && o->parent() == this) ready.push_back(std::move(o));
    std::stable_sort(ready.begin(), ready.end(), [this](const ObjectPtr& a, const ObjectPtr& b) {
        return getChildIndex(a.get()) < getChildIndex(b.get());
    });
    // An earlier sibling's script may have removed this one, so the parent is looked at again; the
    // references in ready keep it alive meanwhile.
    for (auto& o : ready)
        if (o->parent() == this) o->asClip()->showFirstFrame();
}

}  // namespace rt
