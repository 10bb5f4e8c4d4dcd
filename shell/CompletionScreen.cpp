/*
 * Sets up the completion screen: captions and ticks its check boxes, then connects its buttons to
 * Mainclass handlers. Each child is looked up by name and skipped when absent, so a screen lacking
 * some of them still works.
 */
#include "shell/CheckBox.h"
#include "shell/Mainclass.h"

namespace shell {

namespace {
struct BoxSetting {
    const char* name;
    const char* label;
    bool selected;
};
// The completion screen's check boxes as authored; nothing reads them back.
constexpr BoxSetting kBoxes[] = {
    {"box3", "every room escaped", true},
    {"box2", "every lock opened", true},
    {"box1", "every item found", true},
};
}  // namespace

void Mainclass::comPage() {
    for (const BoxSetting& b : kBoxes)
        if (auto box = child<CheckBox>(b.name)) {
            box->setLabel(b.label);
            box->setSelected(b.selected);
        }
    // Runs after the boxes have their captions and before the buttons are connected.
    referstring();
    if (auto a = getChildByName("Again_btn")) a->on(rt::EventType::Press, this, &Mainclass::againfunc);
    if (auto m = getChildByName("more_btn")) m->on(rt::EventType::Tap, this, &Mainclass::decorefun);
    for (const char* name : {"box1", "box2", "box3"})
        if (auto box = child<CheckBox>(name)) box->setLabelStyle(35, 0xFFFFFF);
    for (const char* name : {"try_btn", "try_btn2"})
        if (auto t = getChildByName(name)) t->on(rt::EventType::Tap, this, &Mainclass::tryFun);
    // Both names lead through ratefun2 to rateFun, which shows the prompt only while this version
    // is unrated.
    for (const char* name : {"Rate_mc", "rate_btn"})
        if (auto r = getChildByName(name)) r->on(rt::EventType::Tap, this, &Mainclass::ratefun2);
    if (auto l = getChildByName("level_btn")) l->on(rt::EventType::Tap, this, &Mainclass::levelFun);
    showRateFrame();
}

}  // namespace shell
