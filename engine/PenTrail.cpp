/*
 * Runs the drag as a chain of listeners: drawfun arms the press, penfun starts the drag and the
 * move listener, and pensfun counts moves, picks the sheet's frame and, when a zone is touched,
 * ends the drag and calls drawfun again.
 */
#include "engine/PenTrail.h"

namespace engine {

PenTrail::PenTrail(rt::Clip& sheet, PenTrailSetup setup) : sheet_(sheet), setup_(std::move(setup)) {}

rt::DisplayObject* PenTrail::pen() const { return sheet_.getChildByName(setup_.pen).get(); }

void PenTrail::drawfun() {
    rt::DisplayObject* p = pen();
    if (!p) return;
    p->buttonMode = true;
    p->addListener(rt::EventType::Press, rt::ListenerKey::member(this, &PenTrail::penfun),
                   [this](rt::Event& e) { penfun(e); }, &sheet_);
}

void PenTrail::penfun(rt::Event&) {
    rt::DisplayObject* p = pen();
    if (!p) return;
    p->startDrag();
    p->addListener(rt::EventType::Move, rt::ListenerKey::member(this, &PenTrail::pensfun),
                   [this](rt::Event& e) { pensfun(e); }, &sheet_);
}

void PenTrail::pensfun(rt::Event&) {
    rt::DisplayObject* p = pen();
    if (!p) return;
    for (const std::string& z : setup_.zones) {
        auto* zone = sheet_.getChildByName(z).get();
        if (!zone || !p->hitTestObject(*zone)) continue;
        p->x = setup_.homeX;
        p->y = setup_.homeY;
        p->stopDrag();
        // Lambdas cannot be compared, so the same keys given to addListener find them again.
        p->removeListener(rt::EventType::Move, rt::ListenerKey::member(this, &PenTrail::pensfun));
        p->removeListener(rt::EventType::Press, rt::ListenerKey::member(this, &PenTrail::penfun));
        drawfun();
        break;
    }
    ++cout;
    // Both ends are inclusive and the first fitting row wins; between bands the frame stays.
    for (const auto& b : setup_.bands)
        if (cout >= b.from && cout <= b.to) {
            sheet_.gotoAndStop(b.frame);
            break;
        }
}

}  // namespace engine
