/*
 * Keeps the tick in the clip's current frame alone, so toggle just moves between frames 1 and 2.
 */
#include "shell/CheckBox.h"

#include "runtime/TextField.h"

namespace shell {

CheckBox::CheckBox() {
    // Without this the clip would play on into its ticked frame.
    stop();
    buttonMode = true;
    on(rt::EventType::Tap, this, &CheckBox::toggle);
}

void CheckBox::toggle() { setSelected(!selected()); }

void CheckBox::setLabel(const std::string& text) {
    if (auto t = child<rt::TextField>("label")) t->text = text;
}

void CheckBox::setLabelStyle(double size, unsigned colour) {
    if (auto t = child<rt::TextField>("label")) {
        t->format.size = size;
        t->format.color = colour;
    }
}

}  // namespace shell
