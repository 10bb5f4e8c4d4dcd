/*
 * A small two-screen scene: frame scripts wire up the buttons, and the buttons jump between the
 * home and room labels. The press count lives in the clip, so it survives leaving the room.
 */
#include "tools/demo/Demo.h"

#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace demo {

Demo::Demo() {
    addFrameScript(1, this, &Demo::home);
    addFrameScript(2, this, &Demo::room);
}

void Demo::home() {
    // Without this the clip would play on into the room by itself.
    stop();
    getChildByName("go_btn")->on(rt::EventType::Tap, this, &Demo::go);
}

void Demo::room() {
    getChildByName("lamp")->on(rt::EventType::Press, this, &Demo::toggleLamp);
    getChildByName("back_btn")->on(rt::EventType::Press, this, &Demo::back);
    getChildByName("box")->on(rt::EventType::Press, this, &Demo::slideBox);
    child<rt::TextField>("count_txt")->text = std::to_string(presses);
    rt::setTimeout(1000, this, &Demo::showHint);
}

void Demo::go() { gotoAndStop("room"); }
void Demo::back() { gotoAndStop("home"); }

void Demo::toggleLamp() {
    auto lamp = child<rt::Clip>("lamp");
    lamp->gotoAndStop(lamp->currentFrame() == 1 ? 2 : 1);
    child<rt::TextField>("count_txt")->text = std::to_string(++presses);
}

void Demo::slideBox() {
    auto box = getChildByName("box");
    // Just the exact value 700 sends the box to 900; a press in mid-slide, say at x 820, sends it
    // back to 700.
    rt::tweens().to(box, 0.5, {{rt::Prop::X, box->x == 700 ? 900 : 700}});
}

void Demo::showHint() {
    // The timer outlives the room if the player left it: then there is no hint.
    if (auto hint = getChildByName("hint_txt")) hint->visible = true;
}

void registerClasses(rt::ClassRegistry& classes) { classes.add<Demo>("Demo"); }

}  // namespace demo
