#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Room.h"
#include "runtime/Scheduler.h"

namespace engine {

// The zoom-view form of the room (levels 6 and 7): one room picture `baseImage`,
// authored at (0, 0), zoomed and centred onto the pressed hotspot and back,
// instead of a frame per view. The bar, pick-up, selection, use, panels and
// blockers are the room's; the form sets the per-page arrow rule, sliding
// panels, the slot glow and glows over the whole bar. Hotspots hit1..hit<K> are
// children of the level lying over the picture.
class ZoomRoom : public Room {
public:
    ZoomRoom();

    // One row of the hotspot table (room.json's "zoom"): its base zoom factor;
    // a flag a press sets; a condition that, holding, replaces the factor by
    // the second one.
    struct Hotspot {
        double factor = 3;
        std::string sets{};
        std::string when{};
        double factor2 = 0;
    };
    std::map<int, Hotspot> hotspots;  // by K; a hotspot without a row keeps the factor
    int hotspotCount = 0;             // hit1..hit<hotspotCount>

    double pknumm = 3;       // the next zoom's factor
    double sx = 1, sy = 1;   // the picture's scale when the room view showed
    rt::Scheduler::Handle pctok = 0;

    struct Frame {
        double x, y, width, height;
    };
    // Where `clip` must go to show `point` at the centre of a view of w x h at
    // `factor`, without moving it. No point: (0, 0) and its unscaled size.
    static Frame pcenterOnk2(rt::DisplayObject& clip, const rt::Point* point, double factor = 1,
                             double w = 1147, double h = 659);

    void phitfunk(rt::Event& e);
    void pbackfunk();
    void pfunkk1();
    void backar();
    void startGame() override;
    void fillnull() { clearGlows(); }
    // Removes the selected item from the bar.
    void freeobject() { removeItem(num); }

protected:
    // The table's zoom: its hotspot rows and the scripts of the room view and
    // the sub-views (the constructor does it for room.json beside the content).
    void applyZoomTable();
    // Frame script of the room view, each time it shows: the zoom's steps,
    // then the table's pick-ups, targets and pieces on the picture wired.
    void roomView();
    // Frame script of a sub-view reached from the picture, with its own back
    // button that returns to `roomLabel`.
    void subView(const std::string& backButton);
    std::string roomLabel = "bg1";

private:
    rt::DisplayObject* picture() const { return kid("baseImage"); }
    void showHotspots(bool on);
    void settle();
    void zoomOut();
    void backToRoom() { gotoAndStop(roomLabel); }
    // A child by a dotted path from the level ("baseImage.thing8"), or nullptr.
    rt::DisplayObject* at(const std::string& path) const;
};

}  // namespace engine
