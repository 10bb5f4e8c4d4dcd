#include <charconv>

#include "runtime/BuildContext.h"
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"

namespace shell {

namespace {

constexpr double kStripY = -24.9;

// The page whose strip x shows level `count`, as the strip opens on it.
double pageX(double count) {
    if (count >= 9) return -4000;
    if (count >= 7) return -3000;
    if (count >= 5) return -2000;
    if (count >= 3) return -1000;
    return 60;
}

// A level object built but not yet shown, so that bgClip names it before its
// first frame runs.
std::shared_ptr<rt::Clip> buildLevel(const std::string& className) {
    auto& r = rt::current();
    if (const rt::SymbolDef* def = r.library.findByClass(className))
        return std::dynamic_pointer_cast<rt::Clip>(r.library.build(*def));
    if (const auto* factory = r.classes.find(className)) {
        rt::setBuildContext(rt::BuildContext{});
        auto clip = (*factory)();
        rt::takeBuildContext();
        return clip;
    }
    return nullptr;
}

}  // namespace

void Mainclass::stripSetup() {
    auto strip = find<rt::Clip>("coml.comlevel");
    auto next = getChildByName("nextlevel");
    auto prev = getChildByName("prevlevel");
    if (!strip || !next || !prev) return;
    if (!selvar) {
        double x = pageX(selectCnt);
        if (x != 60) {
            strip->x = x;
            strip->y = kStripY;
        }
        next->visible = x != 60;
        if (x == -4000) prev->visible = false;
        else if (x != 60) prev->visible = true;
    }
    next->on(rt::EventType::Press, this, &Mainclass::nextfunction);
    prev->on(rt::EventType::Press, this, &Mainclass::prevlevelfun);
    if (selectCnt == 1) next->visible = false;
    for (int k = 1; k <= selectCnt; ++k) {
        auto tile = strip->child<rt::Clip>("levl" + std::to_string(k));
        if (!tile) continue;
        tile->gotoAndStop(2);
        tile->buttonMode = true;
        tile->on(rt::EventType::Press, this, &Mainclass::levelSelected);
    }
}

void Mainclass::nextfunction() {
    auto strip = find("coml.comlevel");
    auto next = getChildByName("nextlevel");
    auto prev = getChildByName("prevlevel");
    if (!strip || !next || !prev) return;
    double to;
    if (strip->x == -1000) {
        next->visible = false;
        prev->visible = true;
        to = 60;
    } else if (strip->x == -2000 || strip->x == -3000 || strip->x == -4000) {
        next->visible = prev->visible = true;
        to = strip->x + 1000;
    } else {
        return;  // between pages: the press is lost
    }
    rt::tweens().to(strip, 1, {{rt::Prop::X, to}, {rt::Prop::Y, kStripY}});
}

void Mainclass::prevlevelfun() {
    auto strip = find("coml.comlevel");
    auto next = getChildByName("nextlevel");
    auto prev = getChildByName("prevlevel");
    if (!strip || !next || !prev) return;
    double to;
    if (strip->x == 60) {
        next->visible = prev->visible = true;
        to = -1000;
    } else if (strip->x == -1000 || strip->x == -2000) {
        next->visible = prev->visible = true;
        to = strip->x - 1000;
    } else if (strip->x == -3000) {
        prev->visible = false;
        next->visible = true;
        to = -4000;
    } else {
        return;
    }
    rt::tweens().to(strip, 1, {{rt::Prop::X, to}, {rt::Prop::Y, kStripY}});
}

void Mainclass::levelSelected(rt::Event& e) {
    if (!e.currentTarget) return;
    const std::string& name = e.currentTarget->name;
    if (name.size() <= 4) return;
    int n = 0;
    auto [end, ec] = std::from_chars(name.data() + 4, name.data() + name.size(), n);
    // Only the tiles of levels 1..7 are ever opened.
    if (ec != std::errc{} || end != name.data() + name.size() || n < 1 || n > 7) return;
    lev = n;
    gotoAndStop("addlevel");
}

void Mainclass::startFunc() {
    auto host = child<rt::Container>("cont_mc");
    if (!host) return;  // the play screen was left within the 10 ms
    const auto before = bgClip;
    std::shared_ptr<rt::Clip> level;
    try {
        // A level's content loads here, on its first build.
        level = buildLevel("level" + std::to_string(lev));
        if (!level) {
            rt::debugLog("no level class \"level" + std::to_string(lev) + "\"");
            return;
        }
        bgClip = level;
        // An options panel tapped before the level was built keeps its blocker.
        if (!optionsOpen_)
            if (auto p = getChildByName("stopPanel")) p->visible = false;
        host->addChild(level);
        level->showFirstFrame();
    } catch (const rt::ContentError& e) {
        // Never a half-built level: what was built goes.
        if (level && level->parent()) host->removeChild(level.get());
        bgClip = before;
        levelCannotOpen(e);
    }
}

void Mainclass::levelCannotOpen(const rt::ContentError& e) {
    rt::reportContentError(e);
    // Back at the level select as through the options panel (one tapped while
    // the level was built closes, its clock with it).
    optionsLevSel();
    if (auto* n = rt::services().notices)
        n->tell(text("IDS_TR_LEVEL_" + std::to_string(lev) + "="), text("IDS_TR_LEVEL_DAMAGED="),
                text("IDS_TR_BACK="));
}

}  // namespace shell
