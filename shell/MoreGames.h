#pragma once
#include <array>
#include <string>

#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace shell {

// The more-games panel: a scrolling list of 17 store links, two pulsing arrows
// and a close button. It waits off screen; the shell's decorefun brings it in.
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

    // The list's window in panel space: links outside it are hidden.
    static constexpr double kWindowTop = -200, kWindowBottom = 124;

private:
    void setUp();
    void step(double by);
    void showLinksWithin(double fromY, double toY);
};

}  // namespace shell
