/*
 * Ties class names to the shell's types for building by name, and gives paths a "bgClip" root.
 */
#include "shell/CheckBox.h"
#include "shell/LabelClass.h"
#include "shell/Mainclass.h"
#include "shell/MoreGames.h"
#include "shell/PreloaderClass.h"
#include "shell/Shell.h"

namespace shell {

void registerClasses(rt::ClassRegistry& classes) {
    classes.add<Mainclass>("Mainclass");
    classes.add<PreloaderClass>("PreloaderClass");
    classes.add<MoreGamesPanel>("MoreGamesPanel");
    classes.add<CheckBox>("CheckBox");
    registerLabelClasses(classes);
}

void addPathRoots(rt::Runtime& runtime) {
    // Looks the shell up at each call, so a replaced bgClip is followed; null without a shell.
    runtime.pathRoots["bgClip"] = []() -> std::shared_ptr<rt::DisplayObject> {
        Mainclass* m = Mainclass::instance();
        return m ? m->bgClip : nullptr;
    };
}

}  // namespace shell
