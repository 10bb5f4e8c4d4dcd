#pragma once
#include <array>
#include <string>

#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace shell {

// The more-games panel: a list of 17 store links scrolling inside its window
// (window_mc, which clips it), two pulsing arrows and a close button. It waits
// off screen; the shell's decorefun brings it in.
class MoreGamesPanel : public rt::Clip {
public:
    MoreGamesPanel();

    std::array<std::string, 18> linkArray;  // "" then link1..link17
    bool movePanVar = false;                // a scroll step is running
    int lk = 0;

    void upFun();
    void downFun();
    void endPanFun();
    void linkAddFun(rt::Event& e);
    void closeBtnFun();

private:
    void setUp();
    void step(double by);
    // The list, scrolled inside the window that clips it.
    rt::ObjectPtr list() const;
};

}  // namespace shell
