// The game's port: the shell's main timeline.
#include "engine/ShellPort.h"
#include "shell/Mainclass.h"

namespace engine {

namespace {

// The main timeline's child on the play screen, or nullptr off it.
rt::DisplayObject* screenChild(const char* name) {
    auto* m = shell::Mainclass::instance();
    return m ? m->getChildByName(name).get() : nullptr;
}

class MainclassPort : public ShellPort {
public:
    rt::DisplayObject* ophide() override { return screenChild("ophide"); }
    rt::DisplayObject* options() override { return screenChild("options"); }
    void interAdFun() override {
        if (auto* m = shell::Mainclass::instance()) m->interAdFun();
    }
    void startClock(int level) override {
        if (auto* m = shell::Mainclass::instance()) m->startClock(level);
    }
    void scoreFunc(int level) override {
        if (auto* m = shell::Mainclass::instance()) m->scoreFunc(level);
    }
    void incFunc() override {
        if (auto* m = shell::Mainclass::instance()) m->incFunc();
    }
    void gotoScreen(const std::string& label) override {
        if (auto* m = shell::Mainclass::instance()) m->gotoAndStop(label);
    }
    void showPlaying(rt::DisplayObject& show, bool on) override {
        if (auto* m = shell::Mainclass::instance()) m->showPlaying(show.shared_from_this(), on);
    }
    // A level runs from its build until the main timeline leaves "addlevel":
    // bgClip still names it after that, until the next level is built.
    rt::Clip* runningLevel() override {
        auto* m = shell::Mainclass::instance();
        if (!m || m->currentLabel() != "addlevel" || !m->bgClip->onStage()) return nullptr;
        return m->bgClip.get();
    }
};

}  // namespace

ShellPort& gamePort() {
    static MainclassPort port;
    return port;
}

}  // namespace engine
