#include "levels/level6/level6.h"

#include "engine/ShellPort.h"
#include "levels/level6/Clips.h"

namespace l6 {
level6* lv() { return engine::runningLevelAs<level6>(); }
}  // namespace l6

namespace {
level6& as6(engine::Room& r) { return static_cast<level6&>(r); }

void to(rt::Clip* c, int frame) {
    if (c) c->gotoAndStop(frame);
}
}  // namespace

level6::level6() {
    stateFamily("gap", gap);
    stateFamily("open", open);
    stateFamily("use", use);
    stateFamily("a", a);

    hook("advert", [this](const Use&) { interAdFun(); });
    hook("potsCheck", [this](const Use&) { potsCheck(); });
    hook("gemInSlot", [this](const Use& u) { gemInSlot(u.item, u.target); });
    hook("paint", [this](const Use& u) { paint(u.item, u.target); });

    // Frame 1 plays on into the room.
    play();
}

// ---- The hooks of the use rules ----

void level6::potsCheck() {
    if (!(flag("pot1Watered") && flag("pot2Watered") && flag("pot3Watered") && flag("pot4Watered"))) return;
    if (rt::Clip* t = clipAt("panel4.hitstobj4")) t->visible = false;
    interAdFun();
}

void level6::gemInSlot(int item, int target) {
    // The box takes its gems only where the player sees it.
    if (currentLabel() != "bg1") return;
    const int slot = target - 7;
    flag("slot" + std::to_string(slot) + "Filled") = true;
    pyvar[static_cast<std::size_t>(slot)] = item - 10;
    ++mcc;
    removeItem(item);
    succf();
}

void level6::succf(bool advert) {
    if (mcc != 3 || !flag("gemLockOpen")) return;
    // The box follows its flag and offers item 19.
    if (!freeOnce(6, true, {2})) return;
    if (advert) interAdFun();
}

namespace {
// Per target 15..18: its regions, its right paint and the flag of each paint
// (26, 27, 29, 28 in that order).
struct PaintTarget {
    std::vector<const char*> regions;
    int right;
    int flags[4];
};
const PaintTarget kTargets[] = {
    {{"s1"}, 29, {15, 16, 17, 18}},
    {{"s3"}, 26, {19, 20, 21, 22}},
    {{"s2", "s5"}, 28, {23, 24, 25, 26}},
    {{"s4"}, 27, {27, 28, 29, 30}},
};
int paintColumn(int paintItem) { return paintItem == 26 ? 0 : paintItem == 27 ? 1 : paintItem == 29 ? 2 : 3; }
int paintFrame(int paintItem) { return 2 + 2 * paintColumn(paintItem); }
}  // namespace

void level6::paint(int paintItem, int target) {
    const PaintTarget& t = kTargets[target - 15];
    // The paint goes on; the other paints still in the bar show again.
    if (engine::Icon* i = stobj(paintItem)) i->visible = false;
    for (int p = 26; p <= 29; ++p)
        if (p != paintItem && holdsSlot(p))
            if (engine::Icon* i = stobj(p)) i->visible = true;
    // Each (region, paint) has its flag; a wrong paint clears the region's right one.
    const int right = t.flags[paintColumn(t.right)];
    use[static_cast<std::size_t>(t.flags[paintColumn(paintItem)])] = true;
    if (paintItem != t.right) use[static_cast<std::size_t>(right)] = false;
    for (const char* region : t.regions)
        to(clipAt(std::string("baseImage.photo1.") + region), paintFrame(paintItem));
    // Set after the regions' own 300 ms steps, so it sees the paint shown again.
    if (paintItem == t.right) later(300, [](engine::Room& r) { as6(r).paintingCheck(); });
}

void level6::paintingCheck() {
    // The painting and its targets follow the guard once set.
    if (!freeOnce(10, paintingSolved(), {19, 26, 27, 28, 29})) return;
    interAdFun();
}

bool level6::readState(const std::string& name, std::string& value) const {
    if (name == "mcc") return value = std::to_string(mcc), true;
    for (int k = 1; k <= 4; ++k)
        if (name == "ppcout" + std::to_string(k)) return value = std::to_string(ppcout[static_cast<std::size_t>(k)]), true;
    for (int k = 1; k <= 3; ++k)
        if (name == "pyvar" + std::to_string(k)) return value = std::to_string(pyvar[static_cast<std::size_t>(k)]), true;
    return ZoomRoom::readState(name, value);
}

void level6::registerClasses(rt::ClassRegistry& classes) {
    classes.add<level6>("level6");
    l6::registerClips(classes);
}
