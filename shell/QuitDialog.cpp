/*
 * Shows the quit dialog on the back key, then ends the application or fades the dialog out. The
 * same child is reused each time, so handleKeys must restore everything noFunclose1 changes:
 * alpha, visibility and y.
 */
#include "shell/QuitDialog.h"

#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

namespace {
constexpr double kDialogX = 559.95, kDialogY = 323.9, kDialogAwayY = 1500;
}  // namespace

void quitApplication() {
    if (rt::Device* d = rt::services().device) d->exitApp();
}

void Mainclass::handleKeys(rt::Event& e) {
    auto dlg = getChildByName("gamesClose_mc");
    if (dlg) {
        // A fade of "no" still running would hide the dialog just shown.
        rt::tweens().killTweensOf(dlg.get());
        dlg->alpha = 1;
        dlg->visible = true;
        dlg->x = kDialogX;
        dlg->y = kDialogY;
        if (auto y = find("gamesClose_mc.yes_btn")) y->on(rt::EventType::Press, this, &Mainclass::yesFunclose1);
        if (auto n = find("gamesClose_mc.no_btn")) n->on(rt::EventType::Press, this, &Mainclass::noFunclose1);
    }
    // Runs even when there is no dialog, so the key's default action is held back either way.
    e.preventDefault();
}

void Mainclass::yesFunclose1() {
    stopAllSound();
    quitApplication();
}

void Mainclass::noFunclose1() {
    auto dlg = getChildByName("gamesClose_mc");
    if (!dlg) return;
    // Held weakly so that the callback does not itself keep the dialog alive.
    std::weak_ptr<rt::DisplayObject> weak = dlg;
    rt::tweens().to(dlg, 0.7, {{rt::Prop::Alpha, 0}}, [weak] {
        if (auto d = weak.lock()) {
            d->visible = false;
            d->y = kDialogAwayY;
        }
    });
}

}  // namespace shell
