/*
 * Scrolls a list of links behind a fixed window and opens the pressed one in the browser. setUp
 * fills the address table and wires the children. The arrows share step(), which slides the list
 * and holds movePanVar until the tween ends, so a press in between starts no second move. Closing
 * only slides the panel away, and decorefun, on the main timeline, slides it back in.
 */
#include "shell/MoreGames.h"

#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "tarrowen/Settings.h"

namespace shell {

namespace {
constexpr double kStep = 162;
constexpr double kShownY = 364, kAwayY = 1500;
}  // namespace

MoreGamesPanel::MoreGamesPanel() { addFrameScript(1, this, &MoreGamesPanel::setUp); }

void MoreGamesPanel::setUp() {
    movePanVar = false;
    linkArray[0] = "";
    // Shifted by one so that the number in a link's name is its index: link5 uses entry 4 of the
    // settings.
    for (std::size_t i = 0; i < 17; ++i) linkArray[i + 1] = std::string(tarrowen::settings::kMoreGamesUrls[i]);
    auto up = getChildByName("up_mc");
    auto down = getChildByName("down_mc");
    if (up) up->on(rt::EventType::Press, this, &MoreGamesPanel::upFun);
    if (down) down->on(rt::EventType::Press, this, &MoreGamesPanel::downFun);
    for (const auto& arrow : {up, down})
        if (arrow) rt::tweens().pulse(arrow, 0.5, {{rt::Prop::ScaleX, 1.2}, {rt::Prop::ScaleY, 1.2}}, 0.2);
    if (down) down->visible = false;
    if (auto l = list()) {
        for (lk = 1; lk <= 17; ++lk)
            if (auto link = l->asContainer()->getChildByName("link" + std::to_string(lk)))
                link->on(rt::EventType::Press, this, &MoreGamesPanel::linkAddFun);
    }
    if (auto c = getChildByName("close_mc")) c->on(rt::EventType::Press, this, &MoreGamesPanel::closeBtnFun);
}

// Also null when clip_mc holds no children, so setUp may use asContainer() on the result without a
// test.
rt::ObjectPtr MoreGamesPanel::list() const {
    auto window = child<rt::Container>("window_mc");
    auto l = window ? window->getChildByName("clip_mc") : nullptr;
    return l && l->asContainer() ? l : nullptr;
}

// The caller must have found the list already. The target is taken from the current y, so a step
// begun during another would land off the grid of 162.
void MoreGamesPanel::step(double by) {
    auto l = list();
    movePanVar = true;
    rt::tweens().to(l, 0.5, {{rt::Prop::Y, l->y + by}}, [this, alive = aliveToken()] {
        if (!alive.expired()) endPanFun();
    });
}

void MoreGamesPanel::upFun() {
    auto list = this->list();
    auto up = getChildByName("up_mc");
    auto down = getChildByName("down_mc");
    if (!list || !up || !down) return;
    // Both tests use the position before the move. From -850 a press moves the list to -1012; the
    // next press moves nothing and hides the up arrow.
    const double y = list->y;
    if (y > -1000 && !movePanVar) {
        down->visible = true;
        step(-kStep);
    }
    if (y < -900) {
        down->visible = true;
        up->visible = false;
    }
}

void MoreGamesPanel::downFun() {
    auto list = this->list();
    auto up = getChildByName("up_mc");
    auto down = getChildByName("down_mc");
    if (!list || !up || !down) return;
    // The mirror of upFun: from 900 a press goes to 1062, and the next one only hides the down
    // arrow.
    const double y = list->y;
    if (y < 1030 && !movePanVar) {
        up->visible = true;
        step(kStep);
    }
    if (y > 1000) {
        down->visible = false;
        up->visible = true;
    }
}

void MoreGamesPanel::endPanFun() { movePanVar = false; }

void MoreGamesPanel::linkAddFun(rt::Event& e) {
    if (!e.currentTarget) return;
    const std::string& name = e.currentTarget->name;
    if (name.size() < 5) return;
    // "link7" gives "7" and "link12" gives "12". Non-digits are turned away below, and the range
    // test keeps out slot 0 and anything past 17.
    std::string digits = name.size() == 5 ? name.substr(4) : name.substr(name.size() - 2);
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return;
        n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 17) rt::services().browser->open(linkArray[static_cast<std::size_t>(n)]);
}

void MoreGamesPanel::closeBtnFun() {
    rt::tweens().to(shared_from_this(), 0.7, {{rt::Prop::Y, kAwayY}});
}

void Mainclass::decorefun() {
    if (auto p = getChildByName("gamesPanel_mc")) rt::tweens().to(p, 0.7, {{rt::Prop::Y, kShownY}});
}

}  // namespace shell
