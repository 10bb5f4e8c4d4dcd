// The road from the exit clip's last frame to the shell's end screen.
#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "runtime/Runtime.h"

namespace engine {

bool Room::running() const { return onStage() && shell().runningLevel() == this; }

void Room::exitShown() {
    show("back_btn", false);
    exiting = true;
    showOphide();
    rt::setTimeout(500, this, &Room::openfun);
}

void Room::openfun() {
    if (!running()) return;
    tweeningFunc();
    if (auto* o = shell().options()) o->visible = false;
    shell().scoreFunc(cfg.level);
    shell().incFunc();
}

void Room::tweeningFunc() { rt::setTimeout(500, this, &Room::endJump); }

void Room::endJump() {
    // A level already discarded moves nothing.
    if (running()) shell().gotoScreen(cfg.endScreen);
}

}  // namespace engine
