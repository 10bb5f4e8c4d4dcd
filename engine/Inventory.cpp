// The 30-slot bar: pick-up, placing, gap closing and paging.
#include "engine/Room.h"
#include "runtime/TextField.h"

namespace engine {

namespace {
// Where layoutPage puts the slots of the pages already passed.
constexpr double kParkX = 0.45, kParkY = -428.6;
}

// free is 1 for a slot in use and 0 for an empty one. A missing slot counts as not held.
bool Room::held(int k) const {
    Slot* s = pos(k);
    return s && s->free == 1;
}

void Room::setNext(bool on, double offAlpha) {
    if (auto* a = kid("next_inv")) a->alpha = on ? 1 : offAlpha;
    show("nhit", !on);
}

void Room::setPrev(bool on, double offAlpha) {
    if (auto* a = kid("prev_inv")) a->alpha = on ? 1 : offAlpha;
    show("phit", !on);
}

void Room::addstoragefunction(rt::Event& e) {
    auto* thing = e.currentTarget.get();
    int n = numberAfter(thing->name, cfg.thingPrefix);
    thing->visible = false;
    // "thing12" with prefix 5 gives 12. A number outside these bounds sets no th entry, but its
    // icon is still looked up for the bar.
    if (n >= 1 && n <= cfg.takenMax && n < static_cast<int>(th.size())) th[static_cast<std::size_t>(n)] = true;
    addstorage(stobj(n), n);
    move_inv();
    flagsChanged();
}

void Room::addfun1(rt::Event& e) {
    auto* piece = e.currentTarget.get();
    piece->visible = false;
    const int n = numberAfter(piece->name, cfg.piecePrefix);
    if (bool* f = flagNamed(cfg.pieceFamily + std::to_string(n))) *f = true;
    // Counted before addstorage, which gives the icon a slot only while gcout is 1. With three
    // pieces, the first places the icon, the later ones change just its count, and the third sets
    // gvarr.
    ++gcout;
    Icon* icon = stobj(cfg.countedItem);
    if (icon && !cfg.countText.empty())
        if (auto* t = dynamic_cast<rt::TextField*>(icon->getChildByName(cfg.countText).get()))
            t->text = std::to_string(gcout);
    if (gcout == cfg.countedPieces) gvarr = true;
    addstorage(icon, cfg.countedItem);
    move_inv();
    flagsChanged();
}

void Room::addstorage(Icon* icon, int item) {
    if (cfg.countedItem != 0 && item == cfg.countedItem && gcout > 1) return;
    space = getfreespace();
    if (!icon || space < 1 || space > 30) return;
    icon->refid = space;
    icon->id = item;
    placeobj(*icon);
}

// Finding a slot also claims it, so this must not be called merely to look. 31 means the bar is
// full, which addstorage rejects.
int Room::getfreespace() {
    for (int k = 1; k <= 30; ++k) {
        Slot* s = pos(k);
        if (s && s->free == 0) {
            s->free = 1;
            return k;
        }
    }
    return 31;
}

// refid and id must be set first. The icon takes the slot's present position, which is the parking
// place if its page has been passed.
void Room::placeobj(Icon& icon) {
    icon.pressed = 0;
    Slot* s = pos(icon.refid);
    if (!s) return;
    s->objectId = icon.id;
    icon.x = s->x;
    icon.y = s->y;
}

// The lines build on each other, so their order matters. On page 0 with inVar[1] false, five items
// switch the arrow on at the slot 5 test and off again at the second slot 6 test; with six items
// it stays on and inVar[1] stays true.
void Room::passRules() {
    int p = scount1;
    if (held(6) && !inVar[1]) { inVar[1] = false; setNext(false); }
    if (held(5) && p == 0 && !inVar[1]) { inVar[1] = true; setNext(true); }
    if (held(11) && p == 1 && !inVar[2]) { inVar[2] = true; setNext(true); }
    if (held(16) && p == 2 && !inVar[3]) { inVar[3] = true; setNext(true); }
    if (!held(6) && p == 0 && inVar[1]) { inVar[1] = false; setNext(false); }
    if (!held(11) && p == 1 && inVar[2]) { inVar[2] = false; setNext(false); }
    if (!held(16) && p == 2 && inVar[3]) { inVar[3] = false; setNext(false); }
}

// Each pass moves at most one item, the one right behind the first gap, one slot down. With slots
// 1, 2, 4 and 5 held, the first pass moves 4 to 3 and the second 5 to 4. The arrow rules run
// before the move, so a later pass judges its result.
void Room::move_inv() {
    for (int pass = 0; pass < 30; ++pass) {
        int f = 0;
        for (int k = 1; k <= 30 && !f; ++k)
            if (!held(k)) f = k;
        // A full bar, or a first gap in slot 30, leaves nothing to move; the arrow rules are
        // skipped too.
        if (f == 0 || f == 30) continue;
        if (cfg.arrows == Config::Arrows::PerPage) checkoutPerPage();
        else passRules();
        Slot* next = pos(f + 1);
        Slot* gap = pos(f);
        if (!next || !gap || next->free != 1 || next->objectId == 0) continue;
        gap->free = 1;
        gap->objectId = next->objectId;
        if (Icon* icon = stobj(next->objectId)) {
            // refid must follow the item, since removeItem and holdsSlot find its slot through it.
            icon->refid = f;
            icon->x = gap->x;
            icon->y = gap->y;
        }
        next->free = 0;
        next->objectId = 0;
    }
}

// The Memo branch ignores the page and brings inVar up to date; paging then reads inVar to set the
// arrow for the page it shows.
void Room::checkout() {
    if (cfg.arrows == Config::Arrows::PerPage) return checkoutPerPage();
    if (!held(6) && !inVar[1]) { inVar[1] = false; setNext(false); }
    if (held(5)) { inVar[1] = true; setNext(true); }
    if (held(11)) { inVar[2] = true; setNext(true); }
    if (held(16)) { inVar[3] = true; setNext(true); }
    if (!held(6) && inVar[1]) { inVar[1] = false; setNext(false); }
    if (!held(11) && inVar[2]) { inVar[2] = false; setNext(false); }
    if (!held(16) && inVar[3]) { inVar[3] = false; setNext(false); }
}

// At pageCap the page number stays and the same page is laid out again. Either order of checkout
// and raise comes before the switch, which reads inVar.
void Room::movenext_inv() {
    if (cfg.arrows == Config::Arrows::PerPage) return movenextPerPage();
    if (!cfg.checkoutAfterRaise) checkout();
    if (scount1 < cfg.pageCap) {
        ++scount1;
        if (cfg.checkoutAfterRaise) checkout();
    }
    switch (scount1) {
        case 1:
            scount2 = 5;
            setPrev(true);
            setNext(inVar[2]);
            break;
        case 2:
            setPrev(true);
            scount2 = 10;
            setNext(false, 0.58);
            break;
        case 3:
            setPrev(true);
            scount2 = 15;
            setNext(false, 0.58);
            break;
        case 4: scount2 = 20; break;
        case 5: scount2 = 25; break;
        default: break;
    }
    layoutPage();
}

// scount2 is the number of slots passed, five per page. On page 1 it is 5, so slots 1 to 5 are
// parked and slot 6 takes place 1.
void Room::layoutPage() {
    for (int k = 1; k <= 30; ++k) {
        Slot* s = pos(k);
        if (!s) continue;
        if (k <= scount2) {
            s->x = kParkX;
            s->y = kParkY;
        } else {
            s->x = xpos[static_cast<std::size_t>(k - scount2)];
            s->y = ypos[static_cast<std::size_t>(k - scount2)];
        }
        if (s->objectId != 0)
            if (Icon* icon = stobj(s->objectId)) {
                icon->x = s->x;
                icon->y = s->y;
            }
    }
}

// The cases go by the page being left, as scount1 drops only at the end. Here scount2 is the first
// slot to move and scount3 the shift: leaving page 2 they are 6 and 5, so slot 6 returns to place
// 1 while slots 1 to 5 stay parked.
void Room::moveprev_inv() {
    if (cfg.arrows == Config::Arrows::PerPage) return moveprevPerPage();
    checkout();
    switch (scount1) {
        case 1:
            scount2 = 1, scount3 = 0;
            setPrev(false);
            setNext(inVar[1]);
            break;
        case 2:
            scount2 = 6, scount3 = 5;
            setPrev(true);
            setNext(inVar[2]);
            break;
        case 3:
            scount2 = 11, scount3 = 10;
            setPrev(true);
            setNext(inVar[3]);
            break;
        case 4: scount2 = 16, scount3 = 15; break;
        case 5: scount2 = 21, scount3 = 20; break;
        default: break;
    }
    restFrom(scount2, scount3);
    if (scount1 > 0) --scount1;
}

void Room::restFrom(int first, int shift) {
    // Slots from `first` up go back to the rest places `shift` slots lower, their icons with them.
    for (int k = 30; k >= first && k >= 1; --k) {
        Slot* s = pos(k);
        int r = k - shift;
        if (!s || r < 1 || r > 30) continue;
        s->x = xpos[static_cast<std::size_t>(r)];
        s->y = ypos[static_cast<std::size_t>(r)];
        if (s->objectId != 0)
            if (Icon* icon = stobj(s->objectId)) {
                icon->x = s->x;
                icon->y = s->y;
            }
    }
}

// ---- The zoom form's paging: the page shown alone decides the next arrow ----

void Room::checkoutPerPage() {
    // Page p starts at slot 5p + 1, so an item in the next page's first slot lights the arrow. On
    // page 0, five items turn it on and then off again, leaving it off.
    switch (scount1) {
        case 0:
            if (held(5)) setNext(true);
            if (!held(6)) setNext(false);
            break;
        case 1: setNext(held(11)); break;
        case 2: setNext(held(16)); break;
        case 3: setNext(held(21)); break;
        default: break;  // pages 4 and 5 keep the arrow as it is
    }
}

void Room::movenextPerPage() {
    if (scount1 < cfg.pageCap) ++scount1;
    scount2 = 5 * scount1;
    layoutPage();
    setPrev(true);
    checkoutPerPage();
}

void Room::moveprevPerPage() {
    int k = scount1;
    int first = 1, shift = 0;
    if (k == 1) setPrev(false);
    else if (k >= 2) first = 5 * (k - 1) + 1, shift = 5 * (k - 1);
    restFrom(first, shift);
    if (scount1 > 0) --scount1;
    // Must follow the decrement, so that the arrow is decided for the page now shown.
    checkoutPerPage();
}

void Room::removeItem(int item) {
    Icon* icon = stobj(item);
    if (!icon) return;
    icon->visible = false;
    // Only the item's own slot: an item no longer in the bar must not empty another's.
    if (Slot* s = pos(icon->refid); s && s->objectId == item) {
        s->free = 0;
        s->objectId = 0;
    }
    fix = true;
    move_inv();
}

// Returns true only on the call that removes the items. A call with when false leaves the guard
// unused for a later one.
bool Room::freeOnce(int guard, bool when, std::initializer_list<int> items) {
    auto g_ = static_cast<std::size_t>(guard);
    if (!when || fr[g_]) return false;
    fr[g_] = true;
    for (int item : items) removeItem(item);
    return true;
}

bool Room::holdsSlot(int item) const {
    Icon* icon = stobj(item);
    if (!icon) return false;
    Slot* s = pos(icon->refid);
    // An icon keeps its refid after removal and the slot may have gone to another item, so
    // objectId must match too.
    return s && s->free == 1 && s->objectId == item;
}

}  // namespace engine
