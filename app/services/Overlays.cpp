/*
 * Keeps a stack of modal panels and a banner in one display tree, and routes input to them. The
 * two show methods draw a view, list its clickable rectangles and hand both to add, which puts the
 * view on the layer and the panel at the end of panels_, so the last entry is also the topmost
 * view. A press remembers a target and a release on that same target closes the panel; the back
 * key reaches the same close through dismiss. close removes the panel first and runs its action
 * afterwards.
 */
#include "app/services/Overlays.h"

#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace app {

namespace {

constexpr double W = rt::Stage::kWidth;

rt::ShapePrimitive rect(double x, double y, double w, double h, std::uint32_t fill, double alpha = 1,
                        double radius = 0) {
    rt::ShapePrimitive p;
    p.kind = radius > 0 ? rt::ShapePrimitive::Kind::RoundRect : rt::ShapePrimitive::Kind::Rect;
    p.x = x, p.y = y, p.w = w, p.h = h, p.radius = radius;
    p.fill = rt::Paint{fill, alpha};
    return p;
}

rt::ShapePrimitive line(rt::Point a, rt::Point b, std::uint32_t color, double width) {
    rt::ShapePrimitive p;
    p.kind = rt::ShapePrimitive::Kind::Line;
    p.points = {a, b};
    p.stroke = rt::Paint{color, 1};
    p.lineWidth = width;
    return p;
}

void addShape(rt::Container& c, std::vector<rt::ShapePrimitive> prims) {
    // The whole list becomes one child, so callers name the backdrop first and what lies upon it
    // after.
    auto s = std::make_shared<rt::Shape>();
    for (auto& p : prims) s->addPrimitive(std::move(p));
    c.addChild(s);
}

void addText(rt::Container& c, const std::string& text, double x, double y, double w, double h, double size,
             std::uint32_t color, bool bold = false, bool wrap = false) {
    rt::TextDef d;
    d.text = text;
    d.size = size;
    d.color = color;
    // Centred within w, so callers pass the full width of a panel or button instead of measuring
    // the text.
    d.align = rt::TextDef::Center;
    d.width = w;
    d.height = h;
    d.bold = bold;
    d.wrap = wrap;
    auto t = std::make_shared<rt::TextField>(d);
    t->x = x;
    t->y = y;
    c.addChild(t);
}

}  // namespace

// H_ is fixed here for good: showing the banner later changes gameHeight, never the height that
// panels are laid out in.
Overlays::Overlays(bool stripBelowStage)
    : stripBelow_(stripBelowStage),
      H_(stripBelowStage ? kWindowHeight : rt::Stage::kHeight),
      layer_(std::make_shared<rt::Container>()) {
    layer_->name = "overlays";
    // The strip is the window's own: dark until the banner comes.
    if (stripBelow_) {
        auto strip = std::make_shared<rt::Container>();
        strip->name = "strip";
        addShape(*strip, {rect(0, rt::Stage::kHeight, W, kBannerHeight, 0x1d2128)});
        // This takes index 0 of the layer, which is why showBanner inserts at 1 in this mode.
        layer_->addChild(strip);
    }
}

int Overlays::add(std::shared_ptr<rt::Container> view, std::vector<Target> targets,
                  std::function<void()> onDismiss) {
    // Ids start at 1 and are not reused, so 0 can mean that nothing was shown and an old id
    // matches no later panel.
    int id = nextId_++;
    // The layer gets the view before the next line moves it away.
    layer_->addChild(view);
    panels_.push_back(Panel{id, std::move(view), std::move(targets), std::move(onDismiss)});
    return id;
}

int Overlays::showInterstitial(const std::string& service, const std::string& title,
                               std::function<void()> onClose) {
    // Asked before anything is built, so a refusal leaves no trace. A granted cover is given back
    // in close, by way of coversScreen.
    if (!screen_.cover(service)) return 0;
    auto v = std::make_shared<rt::Container>();
    v->name = "interstitial";
    const double H = H_, strip = H - kBannerHeight;
    // The title bar is rounded over y 66 to 122 with radius 18; the plain rectangle from 104 to
    // 122 squares off its lower corners.
    addShape(*v, {rect(0, 0, W, H, 0x14181f, 0.96), rect(173, 66, 801, 479, 0xf3efe6, 1, 18),
                  rect(173, 66, 801, 56, 0xd9822b, 1, 18), rect(173, 104, 801, 18, 0xd9822b),
                  rect(0, strip, W, kBannerHeight, 0x1d2128), rect(0, strip, W, 2, 0xd9822b)});
    addText(*v, "ADVERTISEMENT", 173, 72, 801, 48, 30, 0xffffff, true);
    addText(*v, title, 173, 246, 801, 50, 34, 0x2b2f36, true);
    addText(*v, "This space shows an advert. Close it to return to the game.", 233, 316, 681, 80, 22,
            0x4a505a, false, true);
    // The close button: a round badge with a cross at the right end of the
    // banner's strip. The game is drawn above that strip, so a second quick tap
    // on the same spot lands on the banner, never on a control of the game.
    const double r = 19, cx = W - 48, cy = strip + kBannerHeight / 2;
    rt::ShapePrimitive badge;
    badge.kind = rt::ShapePrimitive::Kind::Ellipse;
    badge.x = cx, badge.y = cy, badge.w = r, badge.h = r;
    badge.fill = rt::Paint{0xffffff, 1};
    badge.stroke = rt::Paint{0xd9822b, 1};
    badge.lineWidth = 3;
    addShape(*v, {badge, line({cx - 8, cy - 8}, {cx + 8, cy + 8}, 0x2b2f36, 4),
                  line({cx + 8, cy - 8}, {cx - 8, cy + 8}, 0x2b2f36, 4)});
    // The target is the full strip height and 104 wide, larger than the badge. The same onClose
    // serves the button and the back key.
    std::vector<Target> targets{{rt::Rect::of(W - 104, strip, 104, kBannerHeight), onClose}};
    int id = add(v, std::move(targets), onClose);
    panels_.back().coversScreen = true;
    return id;
}

int Overlays::showDialog(const std::string& title, const std::string& message, std::vector<Button> buttons) {
    auto v = std::make_shared<rt::Container>();
    v->name = "dialog";
    const double H = H_, dw = 640, dh = 320, dx = (W - dw) / 2, dy = (H - dh) / 2;
    addShape(*v, {rect(0, 0, W, H, 0x000000, 0.55), rect(dx, dy, dw, dh, 0xfbf8f2, 1, 16)});
    addText(*v, title, dx + 20, dy + 24, dw - 40, 44, 30, 0x2b2f36, true);
    addText(*v, message, dx + 30, dy + 84, dw - 60, 110, 22, 0x4a505a, false, true);
    std::vector<Target> targets;
    // At least 1, so that an empty list neither wraps n - 1 round nor divides by zero. Such a
    // dialog has no target and closes only through dismiss.
    const std::size_t n = std::max<std::size_t>(1, buttons.size());
    // The buttons share 600 units less the gaps: two are 292 wide each, starting at dx + 20 and dx
    // + 328, and the second ends 20 short of the dialog's edge.
    const double gap = 16, bw = (dw - 40 - gap * static_cast<double>(n - 1)) / static_cast<double>(n), bh = 58;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        double bx = dx + 20 + static_cast<double>(i) * (bw + gap), by = dy + dh - bh - 24;
        addShape(*v, {rect(bx, by, bw, bh, i == 0 ? 0xd9822b : 0xe4ddd0, 1, 12)});
        addText(*v, buttons[i].caption, bx, by + 12, bw, bh - 12, 21, i == 0 ? 0xffffff : 0x2b2f36, true);
        targets.push_back(Target{rt::Rect::of(bx, by, bw, bh), buttons[i].action});
    }
    // Dismissed by the back key it only closes, as a later answer would.
    return add(v, std::move(targets), nullptr);
}

double Overlays::gameHeight() const {
    // With its own strip below, the stage keeps its full height whether or not the banner shows.
    if (stripBelow_) return rt::Stage::kHeight;
    return banner_ ? H_ - kBannerHeight : H_;
}

void Overlays::showBanner(const std::string& service) {
    // A second call keeps the first banner and its service name.
    if (banner_) return;
    banner_ = std::make_shared<rt::Container>();
    banner_->name = "banner";
    const double H = H_;
    addShape(*banner_, {rect(0, H - kBannerHeight, W, kBannerHeight, 0x1d2128),
                        rect(0, H - kBannerHeight, W, 2, 0xd9822b)});
    addText(*banner_, "Advertisement \u00b7 " + service, 0, H - kBannerHeight + 10, W, 34, 20, 0xe8e2d6);
    // Under any panel, above the game.
    layer_->addChildAt(banner_, stripBelow_ ? 1 : 0);
}

bool Overlays::showing(int id) const {
    for (const auto& p : panels_)
        if (p.id == id) return true;
    return false;
}

void Overlays::close(int id, const std::function<void()>& then) {
    for (auto it = panels_.begin(); it != panels_.end(); ++it) {
        if (it->id != id) continue;
        layer_->removeChild(it->view.get());
        // pressed_ points into this panel's targets, which the erase destroys.
        if (pressedPanel_ == id) pressed_ = nullptr;
        // Read now, because the panel is gone by the time it is needed.
        bool covered = it->coversScreen;
        panels_.erase(it);
        // A copy: the action may open another panel.
        if (then) {
            auto action = then;
            action();
        }
        // The game has the screen again: activated as when a phone's app comes back.
        if (covered) screen_.uncover();
        // The erase, and perhaps the action, has invalidated the iterator, so the loop must not go
        // on.
        return;
    }
}

void Overlays::dismiss(int id) {
    for (const auto& p : panels_)
        if (p.id == id) {
            // A copy, since close destroys the panel that holds it. For a dialog it is empty and
            // close runs nothing.
            auto then = p.onDismiss;
            close(id, then);
            return;
        }
}

const Overlays::Target* Overlays::targetAt(double x, double y) const {
    if (panels_.empty()) return nullptr;
    // Only the top panel is searched; those beneath it are inert.
    for (const auto& t : panels_.back().targets)
        if (t.rect.contains(rt::Point{x, y})) return &t;
    return nullptr;
}

bool Overlays::pointerDown(double x, double y) {
    downTaken_ = false;
    if (modal()) {
        downTaken_ = true;
        // Null when the press misses every button; the panel takes the press all the same.
        pressed_ = targetAt(x, y);
        pressedPanel_ = panels_.back().id;
        return true;
    }
    if (banner_ && y >= H_ - kBannerHeight) {
        downTaken_ = true;
        pressed_ = nullptr;
        return true;
    }
    return false;
}

bool Overlays::pointerUp(double x, double y) {
    if (!downTaken_) return false;
    downTaken_ = false;
    const Target* hit = targetAt(x, y);
    // The null test matters: a press and a release that both miss the buttons would compare equal.
    // Sliding off a button before release cancels it.
    if (pressed_ && hit == pressed_) {
        pressed_ = nullptr;
        // Copied before close destroys the target.
        auto action = hit->action;
        close(pressedPanel_, action);
    }
    pressed_ = nullptr;
    return true;
}

// Moves over the banner still reach the game, unlike presses.
bool Overlays::pointerMove(double, double) { return modal(); }

bool Overlays::backKey() {
    if (!modal()) return false;
    dismiss(panels_.back().id);
    return true;
}

// Indexes follow the order the buttons were given in; an unknown id or index yields a default
// rectangle.
rt::Rect Overlays::buttonRect(int id, std::size_t index) const {
    for (const auto& p : panels_)
        if (p.id == id && index < p.targets.size()) return p.targets[index].rect;
    return rt::Rect{};
}

}  // namespace app
