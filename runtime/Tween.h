#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Scheduler.h"

namespace rt {

enum class Prop { X, Y, ScaleX, ScaleY, Width, Height, Alpha, Rotation };

double getProp(const DisplayObject& o, Prop p);
void setProp(DisplayObject& o, Prop p, double v);

using PropValues = std::vector<std::pair<Prop, double>>;

// Tweens on display frames, quadratic ease-out. The last update lands exactly on
// the targets. A new tween of a property that a running tween drives takes the
// property over; a tween whose object has left the stage ends without completing.
class Tweener {
public:
    using Id = unsigned long long;

    explicit Tweener(const Scheduler& clock) : clock_(clock) {}

    Id to(const std::shared_ptr<DisplayObject>& obj, double seconds, PropValues props,
          std::function<void()> onComplete = {});
    // Endless back-and-forth: to the targets over `seconds`, back over `seconds`,
    // then a pause of `pauseSeconds`, again and again until killed.
    Id pulse(const std::shared_ptr<DisplayObject>& obj, double seconds, PropValues props,
             double pauseSeconds = 0);
    void killTweensOf(const DisplayObject* obj);
    void kill(Id id);
    bool isTweening(const DisplayObject* obj) const;
    std::size_t count() const { return tweens_.size(); }
    // Every running tween is a pulse of something that does not show inside
    // `screen` (stage coordinates): off the stage, hidden, or outside it.
    bool onlyUnseenPulses(const Rect& screen) const;

    // Called once per display frame.
    void update();

private:
    struct Track {
        Prop prop;
        double from, to;
    };
    struct Tween {
        Id id;
        std::shared_ptr<DisplayObject> obj;
        double startMs, durationMs, pauseMs;
        bool pulse;
        std::vector<Track> tracks;
        std::function<void()> onComplete;
    };
    Id add(const std::shared_ptr<DisplayObject>& obj, double seconds, PropValues props,
           std::function<void()> onComplete, bool pulse, double pauseSeconds);

    std::vector<Tween> tweens_;
    const Scheduler& clock_;
    Id nextId_ = 1;
};

}  // namespace rt
