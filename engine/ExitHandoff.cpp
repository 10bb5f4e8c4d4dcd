// The road from the exit clip's last frame to the shell's end screen.
#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "runtime/Runtime.h"

namespace engine {

bool Room::running() const { return onStage() && shell().runningLevel() == this; }

void Room::exitShown() {
    // Once per level object, whatever shows the exit's last frame again.
    if (exitStarted_) return;
    exitStarted_ = true;
    show("back_btn", false);
    exiting = true;
    showOphide();
    exitStep(0);
}

void Room::exitStep(std::size_t step) {
    if (step >= cfg.exitDelays.size()) return openfun();
    rt::setTimeout(cfg.exitDelays[step], [self = shared_from_this(), this, step] { exitStep(step + 1); });
}

void Room::openfun() {
    if (!running()) return;
    tweeningFunc();
    if (auto* o = shell().options()) o->visible = false;
    shell().scoreFunc(cfg.level);
    if (cfg.exitTellsStore) shell().incFunc();
}

void Room::tweeningFunc() { rt::setTimeout(500, this, &Room::endJump); }

void Room::endJump() {
    // A level already discarded moves nothing.
    if (running()) shell().gotoScreen(cfg.endScreen);
}

}  // namespace engine
