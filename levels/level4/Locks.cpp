// Level 4's five puzzle widgets: two tile locks, the button order, the memory
// lock, the clock's hands, and the drawing board.
#include "engine/Room.h"
#include "engine/ShellPort.h"
#include "levels/level4/Clips.h"
#include "levels/level4/level4.h"
#include "nature/randomNumber.h"
#include "runtime/Runtime.h"

namespace l4 {

// ---- tile locks ----
l4TileWidget::l4TileWidget(engine::TileLockSetup setup) : lock(std::move(setup)) {
    addFrameScript(1, [this] { stop(); });
    // Arming waits 300 ms after construction and looks up the running room then; with no room, the
    // lock stays unarmed.
    rt::setTimeout(300, this, &l4TileWidget::buttonfunc);
}

void l4TileWidget::buttonfunc() {
    if (engine::Room* room = engine::runningRoom()) lock.arm(*this, *room);
}

// Tiles must read 2, 6, 2, out of ten faces each. The lock needs th6, belongs to view s10, sets
// openfire and leads to s9.
puzzled1::puzzled1()
    : l4TileWidget({.letter = "z",
                    .tiles = 3,
                    .faces = 10,
                    .answer = {2, 6, 2},
                    .gateEveryMatch = true,
                    .lock = {.needs = {"th6"},
                             .armDelay = 300,
                             .effectDelay = 300,
                             .advert = engine::LockSetup::Advert::InEffect,
                             .view = "s10",
                             .sets = "openfire",
                             .removals = true,
                             // The spent plate's own interstitial, before the lock's.
                             .effect = [](engine::Room& r) { r.interAdFun(); },
                             .goTo = "s9"}}) {}

// Same build as puzzled1, but with six faces, its advert at the press and no effect of its own.
puzzled4::puzzled4()
    : l4TileWidget({.letter = "z",
                    .tiles = 3,
                    .faces = 6,
                    .answer = {6, 4, 2},
                    .gateEveryMatch = true,
                    .lock = {.needs = {"th17"},
                             .armDelay = 300,
                             .effectDelay = 300,
                             .advert = engine::LockSetup::Advert::AtPress,
                             .view = "s21",
                             .sets = "opengrame",
                             .removals = true,
                             .goTo = "s17"}}) {}

puzzled2::puzzled2()
    : OrderLock({.letter = "s",
                 .buttons = 6,
                 .lock = {.needs = {"buttonsSeen"},
                          .armDelay = 100,
                          .effectDelay = 0,
                          .advert = engine::LockSetup::Advert::InEffect,
                          .view = "s13",
                          .sets = "opencolor",
                          .goTo = "s12"}}) {}

// ---- the memory lock ----
puzzled3::puzzled3() {
    addFrameScript(1, [this] { stop(); });
    // Deferred, so startfun looks for button1 after the constructor has finished.
    rt::setTimeout(0, this, &puzzled3::startfun);
}

// Tiles sit one level down, inside puz, as k1 to k12. A missing step gives nullptr, which callers
// test.
rt::Clip* puzzled3::tile(int k) const {
    auto* puz = getChildByName("puz").get();
    auto* c = puz ? puz->asContainer() : nullptr;
    auto* t = c ? c->getChildByName("k" + std::to_string(k)).get() : nullptr;
    return t ? t->asClip() : nullptr;
}

void puzzled3::allTiles(int frame) {
    for (int k = 1; k <= 12; ++k)
        if (rt::Clip* t = tile(k)) t->gotoAndStop(frame);
}

void puzzled3::startfun() {
    if (auto* b = getChildByName("button1").get()) {
        b->buttonMode = true;
        b->on(rt::EventType::Press, this, &puzzled3::click_fun1);
    }
}

namespace {
const rt::GlowFilter kPink{0xFF0099, 1, 7, 7, 7, 7};
}

// Starts the show: a fresh order is drawn and suff() runs every 1500 ms. The button's listener
// comes off, so a press can't replace the order while tiles are lighting.
void puzzled3::click_fun1() {
    auto* b = getChildByName("button1").get();
    a = 0;
    if (b) b->filters = {kPink};
    genArray = nature::randomNumber::generateRandom(1, 12);
    // Stops a show still running, so two timers can't both advance a.
    if (showing_) round_.stop(show_);
    show_ = round_.every(1500, [this] { suff(); });
    showing_ = true;
    engine::shell().showPlaying(*this, true);
    if (b) b->off(rt::EventType::Press, this, &puzzled3::click_fun1);
}

// One tick darkens the tiles, lights genArray[a] and moves a on. Ticks with a from 0 to 10 light
// eleven tiles, the last one 16.5 seconds after the press; the twelfth entry is not lit, and the
// player has to work it out.
void puzzled3::suff() {
    auto* b = getChildByName("button1").get();
    if (b) b->filters.clear();
    allTiles(1);
    if (a >= 0 && a < static_cast<int>(genArray.size()))
        if (rt::Clip* t = tile(genArray[static_cast<std::size_t>(a)])) t->gotoAndStop(litFrame);
    ++a;
    if (a != 11) return;
    round_.stop(show_);
    showing_ = false;
    // The last tile stays lit for 300 ms before armTiles() darkens it.
    round_.after(300, [this] { armTiles(); });
    if (b) {
        b->filters = {kPink};
        b->on(rt::EventType::Press, this, &puzzled3::click_fun1);
    }
}

// Tiles get their listeners here, after the show, so pressing them while it plays does nothing.
void puzzled3::armTiles() {
    engine::shell().showPlaying(*this, false);
    if (auto* b = getChildByName("button1").get()) b->visible = false;
    allTiles(1);
    for (int k = 1; k <= 12; ++k)
        if (rt::Clip* t = tile(k)) {
            t->buttonMode = true;
            t->on(rt::EventType::Press, this, &puzzled3::click_fun);
        }
}

void puzzled3::click_fun(rt::Event& e) {
    const int k = engine::numberAfter(e.currentTarget->name, 1);
    // Lit before it is judged; a wrong press goes dark again with the rest through allTiles(1).
    if (rt::Clip* t = tile(k)) t->gotoAndStop(litFrame);
    // Past the end of genArray this gives 0, which matches no tile, since they start at k1.
    auto entry = [this](int i) { return i < static_cast<int>(genArray.size()) ? genArray[static_cast<std::size_t>(i)] : 0; };
    // One chain: the ten first right presses count on, the eleventh ends the show's
    // order, the dark tile is the twelfth; anything else starts over.
    if (count1 <= 10 && k == entry(count1)) {
        ++count1;
    } else if (count1 == 11 && k == entry(11)) {
        count1 = 12;
        // glStarted_ keeps the win to one time, even if the order is entered again before the view
        // changes.
        if (!glStarted_) {
            glStarted_ = true;
            glfun();
        }
    } else {
        // The wrong press isn't counted as a new first one: even if it was entry 0, that tile must
        // be pressed again.
        count1 = 0;
        allTiles(1);
    }
}

void puzzled3::glfun() {
    engine::Room* room = engine::runningRoom();
    if (!room) return;
    // The delayed call is handed to the room and may outlive this clip, so it holds a weak
    // pointer. The flag, the jump and the interstitial go ahead without the clip.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    room->later(300, [self](engine::Room& r) {
        if (auto w = std::dynamic_pointer_cast<puzzled3>(self.lock())) w->allTiles(1);
        r.flag("opencd") = true;
        r.jumpFrom("s16", "s15");
        r.interAdFun();
    });
}

// ---- the clock ----
clockpuzzle::clockpuzzle()
    : DragRotate({.hands = {{.hand = "bigneedle", .marker = "hit", .zone = "hit1", .offset = 95},
                            {.hand = "smallneedle", .marker = "blue", .zone = "hit2", .offset = -5}},
                  // Once open, the clock never opens again.
                  .gate = [](engine::Room& r) { return r.holds("hourglassTurned") && !r.holds("openclock"); },
                  .armAtOnce = true,
                  .checkDelay = 200,
                  .view = "s26",
                  .effect =
                      [](engine::Room& r) {
                          if (r.holds("openclock")) return;
                          // Set before runRemovals(), so a removal that depends on openclock finds
                          // it.
                          r.flag("openclock") = true;
                          r.runRemovals();
                      },
                  .goTo = "s25",
                  .advert = true}) {}

// ---- the drawing board ----
namespace {
// Where a snap-back puts the pen, in the sheet's coordinates.
constexpr double kHomeX = 480, kHomeY = 291;
// The third numbers run from 4 to 9, the frames on which draws sets a drawn flag. The bands don't
// touch: 31 to 35, for instance, belongs to none.
engine::PenTrailSetup penSetup() {
    return {.pen = "pen",
            .zones = {"hit1", "hit2", "hit3", "hit4"},
            .homeX = kHomeX,
            .homeY = kHomeY,
            .bands = {{21, 30, 4}, {36, 40, 5}, {46, 50, 6}, {56, 60, 7}, {66, 70, 8}, {76, 80, 9}}};
}
}  // namespace

draws::draws() : trail(*this, penSetup()) {
    addFrameScript(1, [this] {
        stop();
        if (auto* p = parent())
            if (auto* c = p->getChildByName("close2_mc").get())
                c->addListener(rt::EventType::Tap, rt::ListenerKey::named(this, "endDrag"), [this](rt::Event&) { endDrag(); },
                               this);
    });
    addFrameScript(2, [this] {
        stop();
        trail.drawfun();
        if (auto* p = parent())
            if (auto* t = p->getChildByName("hitstobj1").get()) t->visible = false;
    });
    addFrameScript(3, [this] { stop(); });
    // Frame 4 sets drawn1 and frame 9 sets drawn6, where thing12 is also offered.
    for (int f = 4; f <= 9; ++f)
        addFrameScript(f, [this, f] {
            stop();
            engine::Room* l = engine::runningRoom();
            if (!l) return;
            l->flag("drawn" + std::to_string(f - 3)) = true;
            if (f == 9) l->wirePickup(getChildByName("thing12").get());
        });
}

void draws::endDrag() {
    auto* pen = getChildByName("pen").get();
    // On frame 1 drawing hasn't begun, so there is no drag to end.
    if (!pen || currentFrame() < 2) return;
    pen->stopDrag();
    // drawfun() at the end readies the pen afresh, so the old listeners come off first and can't
    // double up.
    pen->removeAllListeners();
    // Back in its place, not left under the close button the pointer went to.
    pen->x = kHomeX;
    pen->y = kHomeY;
    trail.drawfun();
}

}  // namespace l4
