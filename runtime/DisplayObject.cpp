/*
 * Implements what everything in the display tree shares: bounds, hit tests, dragging and event
 * listeners. Geometry goes through concatenatedMatrix(), which is rebuilt from the parent chain at
 * each call, so a change to an ancestor's position or scale counts at once. Dragging is handed to
 * the Stage at the top of that chain and does nothing when there is none. Listeners stay in
 * registration order, and dispatchHere() picks them by id, so handlers may change the list while
 * it is being worked through.
 */
#include "runtime/DisplayObject.h"

#include <algorithm>

#include "runtime/Container.h"
#include "runtime/Stage.h"

namespace rt {

namespace {
// Shared by all objects and counted up for each registration, so a listener removed and added
// again under the same key gets a new id.
std::uint64_t nextListenerId = 1;
}

// Out-of-range values are pulled into range, not refused: color 0xFF336699 is kept as 0x336699,
// alpha 1.5 as 1 and quality 0 as 1.
GlowFilter::GlowFilter(std::uint32_t color_, double alpha_, double blurX_, double blurY_,
                       double strength_, int quality_, bool inner_, bool knockout_)
    : color(color_ & 0xFFFFFF),
      alpha(std::clamp(alpha_, 0.0, 1.0)),
      blurX(std::max(0.0, blurX_)),
      blurY(std::max(0.0, blurY_)),
      strength(std::max(0.0, strength_)),
      quality(std::clamp(quality_, 1, 15)),
      inner(inner_),
      knockout(knockout_) {}

const char* eventTypeName(EventType t) {
    switch (t) {
        case EventType::Press: return "press";
        case EventType::Tap: return "tap";
        case EventType::Release: return "release";
        case EventType::Move: return "move";
        case EventType::Over: return "over";
        case EventType::Out: return "out";
        case EventType::BackKey: return "back";
        case EventType::Activate: return "activate";
        case EventType::Deactivate: return "deactivate";
    }
    return "?";
}

// The number held is irrelevant; only the lifetime of this shared pointer matters, as the weak
// tokens expire with it.
DisplayObject::DisplayObject() : alive_(std::make_shared<const int>(0)) {}

DisplayObject::~DisplayObject() = default;

// An object without a parent is its own root; the result is null when the topmost object is not a
// container.
Container* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o)->asContainer();
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // The parent's matrix goes on the left so that the child's applies first: a child at x 10 in a
    // parent at x 100 with scale 2 has its origin at 120.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
    return m;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix toStage = concatenatedMatrix();
    // Goes up to the stage and back down into the other object's space, so the two need not be
    // ancestor and descendant.
    Matrix m = space ? space->concatenatedMatrix().inverse() * toStage : toStage;
    return m.apply(localBounds());
}

double DisplayObject::width() const { return matrix().apply(localBounds()).width; }
double DisplayObject::height() const { return matrix().apply(localBounds()).height; }

void DisplayObject::setWidth(double w) {
    Rect b = localBounds();
    // Content without extent leaves the scale as it was, since there is nothing to divide by.
    // Otherwise content 50 wide set to 100 gets scaleX 2, whatever the scale was before.
    if (b.empty() || b.width == 0) return;
    scaleX = w / b.width;
}

void DisplayObject::setHeight(double h) {
    Rect b = localBounds();
    if (b.empty() || b.height == 0) return;
    scaleY = h / b.height;
}

bool DisplayObject::hitContent(Point) const { return false; }

bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
    if (!shapeFlag) return stageBounds().contains(Point{sx, sy});
    Matrix m = concatenatedMatrix();
    // An object scaled to zero has no way back from stage to local coordinates, so it counts as
    // not hit.
    if (!m.invertible()) return false;
    return hitContent(m.inverse().apply(Point{sx, sy}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return stageBounds().intersects(other.stageBounds());
}

bool DisplayObject::visibleInTree() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible) return false;
    return true;
}

void DisplayObject::startDrag(bool lockCenter) {
    if (Stage* s = stage()) s->beginDrag(this, lockCenter);
}

void DisplayObject::stopDrag() {
    if (Stage* s = stage()) s->endDrag(this);
}

void DisplayObject::addListener(EventType type, ListenerKey key, Handler fn,
                                const DisplayObject* receiver) {
    // A repeat keeps the first handler and its place in the order; the new one is dropped.
    if (hasListener(type, key)) return;
    Listener l{type, std::move(key), std::move(fn), receiver,
               receiver ? receiver->aliveToken() : std::weak_ptr<const void>{}, nextListenerId++};
    listeners_.push_back(std::move(l));
}

void DisplayObject::removeListener(EventType type, const ListenerKey& key) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

void DisplayObject::removeAllListeners() { listeners_.clear(); }

bool DisplayObject::hasListener(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.type == type; });
}

bool DisplayObject::hasListener(EventType type, const ListenerKey& key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.type == type && l.key == key; });
}

std::size_t DisplayObject::listenerCount(EventType type) const {
    return static_cast<std::size_t>(std::count_if(
        listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; }));
}

void DisplayObject::dispatchHere(Event& e) {
    // Snapshot by id: a listener removed by an earlier one in this dispatch does
    // not run; one added during it waits for the next event.
    std::vector<std::uint64_t> ids;
    for (const Listener& l : listeners_)
        if (l.type == e.type) ids.push_back(l.id);
    if (ids.empty()) return;
    // Keeps this object alive if a handler drops the last other reference to it. It is null when
    // no shared_ptr owns the object, and the local coordinates are then left untouched.
    auto self = weak_from_this().lock();
    for (std::uint64_t id : ids) {
        // Searched afresh each time because a handler may have added or removed listeners, which
        // invalidates iterators into the vector.
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [&](const Listener& l) { return l.id == id; });
        if (it == listeners_.end()) continue;
        std::shared_ptr<const DisplayObject> hold;
        // Without a receiver the token is empty and would read as expired, so it is checked only
        // when there is one.
        if (it->receiver) {
            if (it->alive.expired()) continue;  // its receiver is gone
            hold = it->receiver->weak_from_this().lock();
        }
        Handler fn = it->fn;  // the listener may remove itself
        e.currentTarget = self;
        if (self) {
            // Worked out per listener, as an earlier handler may have moved the object.
            Point local = globalToLocal(Point{e.stageX, e.stageY});
            e.localX = local.x;
            e.localY = local.y;
        }
        fn(e);
    }
}

}  // namespace rt
