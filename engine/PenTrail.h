#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace engine {

// A pen dragged over a sheet that draws in stages by the number of pointer
// moves (level 4's drawing board): a press on the pen starts a drag that lasts
// until the pen touches a snap-back zone, which puts it home; every move of a
// drag counts, and a count inside a band shows that band's frame of the sheet.
struct PenTrailSetup {
    std::string pen = "pen";
    std::vector<std::string> zones{};
    double homeX = 0, homeY = 0;
    struct Band {
        int from = 0, to = 0, frame = 1;
    };
    std::vector<Band> bands{};
};

class PenTrail {
public:
    // `sheet` is the clip whose frames are the stages; the pen and zones are
    // its children.
    PenTrail(rt::Clip& sheet, PenTrailSetup setup);
    void drawfun();  // arms the pen (a frame's script, and after a snap-back)
    int cout = 0;    // moves counted; never set back

private:
    void penfun(rt::Event& e);
    void pensfun(rt::Event& e);
    rt::DisplayObject* pen() const;
    rt::Clip& sheet_;
    PenTrailSetup setup_;
};

}  // namespace engine
