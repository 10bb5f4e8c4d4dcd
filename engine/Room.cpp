#include "engine/Room.h"

#include "engine/ShellPort.h"

namespace engine {

int numberAfter(const std::string& name, std::size_t prefix) {
    int n = 0;
    bool any = false;
    for (std::size_t i = prefix; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        n = n * 10 + (name[i] - '0');
        any = true;
    }
    return any ? n : 0;
}

void registerClasses(rt::ClassRegistry& classes) {
    classes.add<Slot>("Slot");
    classes.add<Icon>("Icon");
}

Room::Room() = default;

rt::DisplayObject* Room::kid(const std::string& name) const { return getChildByName(name).get(); }

void Room::show(const std::string& name, bool on) {
    if (auto* o = kid(name)) o->visible = on;
}

rt::Container* Room::storagedevice() const {
    // The bar stands on every frame for the life of the level: look it up once.
    if (!bar_) {
        auto* o = kid("storagedevice");
        bar_ = o ? o->asContainer() : nullptr;
    }
    return bar_;
}

Slot* Room::pos(int k) const {
    auto* bar = storagedevice();
    if (!bar || k < 1 || k > 30) return nullptr;
    return dynamic_cast<Slot*>(bar->getChildByName("pos" + std::to_string(k)).get());
}

Icon* Room::stobj(int n) const {
    auto* bar = storagedevice();
    if (!bar || n < 1) return nullptr;
    return dynamic_cast<Icon*>(bar->getChildByName("stobj" + std::to_string(n)).get());
}

rt::Clip* Room::panel(int k) const { return kidAs<rt::Clip>("panel" + std::to_string(k) + "_mc"); }

void Room::hideOphide() {
    // From the exit's last frame on, the options button stays covered.
    if (exiting) return;
    if (auto* o = shell().ophide()) o->visible = false;
}

void Room::showOphide() {
    if (auto* o = shell().ophide()) o->visible = true;
}

void Room::releasePanelStop() {
    if (!panelvar1) show("panel_stop_mc", false);
}

void Room::interAdFun() { shell().interAdFun(); }

void Room::wirePickup(rt::DisplayObject* thing) {
    if (!thing) return;
    thing->buttonMode = true;
    thing->on(rt::EventType::Press, this, &Room::addstoragefunction);
    int n = numberAfter(thing->name, 5);
    if (n >= 1 && n < static_cast<int>(th.size()) && th[static_cast<std::size_t>(n)]) thing->visible = false;
}

void Room::wireTarget(rt::DisplayObject* target) {
    if (!target) return;
    target->buttonMode = true;
    target->on(rt::EventType::Press, this, &Room::hitobject);
}

void Room::wirePiece(rt::DisplayObject* piece) {
    if (!piece) return;
    piece->buttonMode = true;
    piece->on(rt::EventType::Press, this, &Room::addfun1);
    int n = numberAfter(piece->name, 5);
    if (n >= 1 && n < static_cast<int>(g.size()) && g[static_cast<std::size_t>(n)]) piece->visible = false;
}

}  // namespace engine
