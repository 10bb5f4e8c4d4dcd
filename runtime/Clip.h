#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Container.h"
#include "runtime/Symbol.h"

namespace rt {

// A container with a timeline of authored frames (numbered from 1, optionally
// labelled). Showing a frame removes the children whose placement does not span
// it, keeps those that span both frames, builds the new ones, runs the frame's
// script, then lets each new child clip show its own first frame.
class Clip : public Container {
public:
    // Built from the symbol the library is instantiating, if any; otherwise an
    // empty clip of one frame.
    Clip();
    ~Clip() override;

    Clip* asClip() override { return this; }

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    std::string currentLabel() const;       // latest label at or before the frame
    std::string currentFrameLabel() const;  // the frame's own label, or ""
    int frameOf(const std::string& label) const;  // 0 when unknown
    bool isPlaying() const { return playing_; }
    const SymbolDef* symbol() const { return def_; }

    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void nextFrame();
    void prevFrame();

    // The script runs every time `frame` is shown. A second script for the same
    // frame replaces the first.
    void addFrameScript(int frame, std::function<void()> fn);
    template <class T>
    void addFrameScript(int frame, T* self, void (T::*fn)()) {
        addFrameScript(frame, [self, fn] { (self->*fn)(); });
    }

    // Runs the first showing of the frame the clip was built on, if it has not
    // happened yet (the library does this for clips created by code).
    void showFirstFrame();

    void advanceFrame() override;

    // The instance's props from content, checked against its class's schema
    // when the content loaded; a prop not given reads as the default.
    double prop(const std::string& key, double dflt) const;
    int propInt(const std::string& key, int dflt) const;
    bool propBool(const std::string& key, bool dflt) const;
    std::string propText(const std::string& key, const std::string& dflt = "") const;
    std::vector<double> propNumbers(const std::string& key) const;
    std::vector<int> propInts(const std::string& key) const;
    std::vector<std::string> propTexts(const std::string& key) const;

protected:
    void childRemoved(DisplayObject* c) override;

private:
    void showFrame(int frame);
    int clampFrame(int frame) const;
    void buildPlacement(std::size_t index);
    void runPendingChildren(std::vector<std::weak_ptr<DisplayObject>> pending);

    const SymbolDef* def_ = nullptr;
    const class Library* lib_ = nullptr;
    std::shared_ptr<const Props> props_;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool firstShowPending_ = true;
    std::map<int, std::function<void()>> scripts_;
    // Placement index -> the child built for it (weak: the container owns it).
    std::vector<std::weak_ptr<DisplayObject>> placed_;
    // Child clips built but not yet shown.
    std::vector<std::weak_ptr<DisplayObject>> pending_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace rt
