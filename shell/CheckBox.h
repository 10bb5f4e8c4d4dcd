#pragma once
#include <string>

#include "runtime/Clip.h"

namespace shell {

// A check box: frame 1 clear, frame 2 ticked, a text field "label" beside it.
// A tap on it ticks or clears it.
class CheckBox : public rt::Clip {
public:
    CheckBox();

    bool selected() const { return currentFrame() == 2; }
    void setSelected(bool on) { gotoAndStop(on ? 2 : 1); }
    void setLabel(const std::string& text);
    // Size and colour of the label text.
    void setLabelStyle(double size, unsigned colour);

private:
    void toggle();
};

}  // namespace shell
