/*
 * Turns raw pointer and key input into events on the display tree, and moves its clips and the
 * dragged object along. A pointer call finds its target with pick, which searches the tree from
 * the top down, then sends the event from that target up through its parents. The over chain, the
 * pressed object and the dragged object are remembered between calls through weak pointers, so the
 * stage keeps none of them alive. Listeners may change the tree during a call, so targets and
 * chains are settled before they run.
 */
#include "runtime/Stage.h"

#include <algorithm>

#include "runtime/Clip.h"

namespace rt {

namespace {

// Searches c's children from the top. Returns the interactive object hit, or
// nullptr; `contentHit` says c's own drawn content (a shape leaf, or a child
// that is not interactive) was hit.
ObjectPtr pick(Container& c, Point stagePt, const Matrix& parentToStage, bool& contentHit) {
    // m takes c's coordinates to the stage; it is handed down so that each level adds only its own
    // matrix.
    Matrix m = parentToStage * c.matrix();
    if (!m.invertible()) return nullptr;  // squashed flat: covers no point
    Matrix inv = m.inverse();
    Point local = inv.apply(stagePt);
    if (c.clipRect && !c.clipRect->contains(local)) return nullptr;  // cut away: none of it is hit
    const auto& kids = c.children();
    for (std::size_t i = kids.size(); i-- > 0;) {
        const ObjectPtr& k = kids[i];
        if (!k->visible || !k->matrix().invertible()) continue;
        if (Container* kc = k->asContainer()) {
            // Such a container is tested as one piece, and nothing inside it can become the
            // target.
            if (!kc->mouseChildren) {
                Point kl = k->matrix().inverse().apply(local);
                if (k->hitContent(kl)) {
                    if (k->mouseEnabled) return k;
                    if (c.mouseEnabled) {
                        contentHit = true;
                        return nullptr;
                    }
                }
                continue;
            }
            bool own = false;
            ObjectPtr t = pick(*kc, stagePt, m, own);
            if (t) return t;
            // Content of k was hit but no interactive object in it, so k itself is the target: a
            // press on a drawn shape goes to the container holding it.
            if (own) {
                if (k->mouseEnabled) return k;
                if (c.mouseEnabled) {
                    contentHit = true;
                    return nullptr;
                }
            }
            continue;
        }
        if (!k->mouseEnabled) continue;  // drawn, but not for the pointer
        Point kl = k->matrix().inverse().apply(local);
        if (!k->hitContent(kl)) continue;
        // A text field is a target in its own right; other leaves count as content of their
        // container.
        if (k->asTextField()) return k;
        if (c.mouseEnabled) {
            contentHit = true;
            return nullptr;
        }
        // Content of a container that takes no pointer: look further down.
    }
    return nullptr;
}

// Lists a parent before its children and goes down into stopped clips too, since these can hold
// playing ones.
void collectPlaying(Container& c, std::vector<std::shared_ptr<DisplayObject>>& out) {
    for (const auto& k : c.children()) {
        if (Clip* clip = k->asClip(); clip && clip->isPlaying()) out.push_back(k);
        if (Container* kc = k->asContainer()) collectPlaying(*kc, out);
    }
}

}  // namespace

ObjectPtr Stage::hitTarget(double sx, double sy) {
    bool own = false;
    ObjectPtr t = pick(*this, Point{sx, sy}, Matrix{}, own);
    if (t) return t;
    return shared_from_this();
}

void Stage::dispatchBubbling(EventType type, const ObjectPtr& target, double sx, double sy) {
    Event e;
    e.type = type;
    e.target = target;
    e.stageX = sx;
    e.stageY = sy;
    // The chain is fixed before any handler runs: a handler that moves or removes
    // an object does not change who hears this event.
    std::vector<ObjectPtr> chain;
    for (DisplayObject* o = target.get(); o; o = o->parent()) chain.push_back(o->shared_from_this());
    for (const ObjectPtr& o : chain) {
        o->dispatchHere(e);
        if (e.propagationStopped) break;
    }
}

void Stage::pointerDown(double sx, double sy) {
    pointer_ = {sx, sy};
    down_ = true;
    ObjectPtr t = hitTarget(sx, sy);
    // A touch can come down with no move before it, so the overs are sent ahead of the press.
    updateOver(t, sx, sy);
    downTarget_ = t;
    dispatchBubbling(EventType::Press, t, sx, sy);
}

void Stage::pointerUp(double sx, double sy) {
    pointer_ = {sx, sy};
    bool wasDown = down_;
    down_ = false;
    ObjectPtr t = hitTarget(sx, sy);
    ObjectPtr pressed = downTarget_.lock();
    // Cleared before any listener runs, so that pointer input sent from one does not meet the old
    // press.
    downTarget_.reset();
    dispatchBubbling(EventType::Release, t, sx, sy);
    // Press on A and release on B gives B a Release and no Tap. The target was chosen before the
    // Release listeners ran, so it still gets its Tap if one of them removes it.
    if (wasDown && pressed && pressed == t) dispatchBubbling(EventType::Tap, t, sx, sy);
}

void Stage::pointerMove(double sx, double sy) {
    pointer_ = {sx, sy};
    // The dragged object moves first, so the hit test below sees it in its new place.
    moveDragged(sx, sy);
    ObjectPtr t = hitTarget(sx, sy);
    updateOver(t, sx, sy);
    dispatchBubbling(EventType::Move, t, sx, sy);
}

void Stage::pointerLeave() {
    pointer_ = {-1, -1};
    // With no target the new chain is empty and every remembered object gets its Out. The pressed
    // state and a drag stay as they are.
    updateOver(nullptr, -1, -1);
}

void Stage::updateOver(const ObjectPtr& target, double sx, double sy) {
    std::vector<ObjectPtr> now;
    for (DisplayObject* o = target.get(); o; o = o->parent()) now.insert(now.begin(), o->shared_from_this());
    std::vector<ObjectPtr> before;
    // Objects destroyed since the last call are skipped and get no Out; the living are held until
    // the events are sent.
    for (auto& w : overChain_)
        if (auto o = w.lock()) before.push_back(std::move(o));
    auto in = [](const std::vector<ObjectPtr>& v, const ObjectPtr& o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    // Stored before any listener runs, so a nested pointer call compares with the new chain.
    // Moving between two buttons of one panel sends Out to the first and Over to the second; the
    // panel and the stage are in both chains and hear nothing.
    overChain_.clear();
    for (auto& o : now) overChain_.push_back(o);
    // Outs from the innermost, overs from the outermost; neither bubbles.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if (in(now, *it)) continue;
        Event e;
        e.type = EventType::Out;
        e.target = *it;
        e.stageX = sx;
        e.stageY = sy;
        (*it)->dispatchHere(e);
    }
    for (auto& o : now) {
        if (in(before, o)) continue;
        Event e;
        e.type = EventType::Over;
        e.target = o;
        e.stageX = sx;
        e.stageY = sy;
        o->dispatchHere(e);
    }
}

void Stage::dispatchStageOnly(EventType type, Event& e) {
    e.type = type;
    e.target = shared_from_this();
    dispatchHere(e);
}

bool Stage::backKey() {
    Event e;
    dispatchStageOnly(EventType::BackKey, e);
    return e.defaultPrevented;
}

void Stage::activate() {
    // Set before the event, so listeners already read the new state.
    active_ = true;
    Event e;
    dispatchStageOnly(EventType::Activate, e);
}

void Stage::deactivate() {
    active_ = false;
    Event e;
    dispatchStageOnly(EventType::Deactivate, e);
}

bool Stage::anyPlaying() const {
    std::vector<const Container*> todo{this};
    while (!todo.empty()) {
        const Container* c = todo.back();
        todo.pop_back();
        for (const auto& k : c->children()) {
            if (const Clip* clip = const_cast<DisplayObject&>(*k).asClip(); clip && clip->isPlaying()) return true;
            if (const Container* kc = k->asContainer()) todo.push_back(kc);
        }
    }
    return false;
}

void Stage::advanceTimelines() {
    std::vector<std::shared_ptr<DisplayObject>> playing;
    // The list is fixed before any clip advances: a clip that appears during this pass waits for
    // the next one, and a clip taken off the stage by an earlier one is skipped.
    collectPlaying(*this, playing);
    for (auto& o : playing)
        if (o->stage() == this) o->advanceFrame();
}

void Stage::beginDrag(DisplayObject* obj, bool lockCenter) {
    // If the object is destroyed while dragged, the drag simply ends.
    drag_ = obj->weak_from_this();
    Point inParent = obj->parent() ? obj->parent()->globalToLocal(pointer_) : pointer_;
    // Measured in the parent's coordinates, so the object keeps its distance from the pointer:
    // with x at 100 and the pointer at 90 the offset is 10, and a move to 150 puts x at 160. With
    // lockCenter its origin goes to the pointer at the next move.
    dragOffset_ = lockCenter ? Point{0, 0} : Point{obj->x - inParent.x, obj->y - inParent.y};
}

void Stage::endDrag(DisplayObject* obj) {
    // Ending the drag of one object must not stop that of another.
    if (drag_.lock().get() == obj) drag_.reset();
}

void Stage::moveDragged(double sx, double sy) {
    auto obj = drag_.lock();
    if (!obj) return;
    Point inParent = obj->parent() ? obj->parent()->globalToLocal(Point{sx, sy}) : Point{sx, sy};
    obj->x = inParent.x + dragOffset_.x;
    obj->y = inParent.y + dragOffset_.y;
}

}  // namespace rt
