#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace engine {

class Room;

// Hands that turn to face the pointer while dragged about the widget's origin,
// each let go on its mark to count (levels 3 and 4's clocks). A member is this
// widget with its parameters.
struct DragHand {
    std::string hand{};    // child of the widget, turning about its own origin
    std::string marker{};  // child of the hand that must lie on the mark
    std::string zone{};    // the mark: child of the widget
    double offset = 90;  // rotation = pointer angle + offset (the hand's picture)
    // Shown while this holds (none: always); a hidden hand takes no press.
    std::function<bool(Room&)> shown{};
};

struct DragRotateSetup {
    std::vector<DragHand> hands{};
    std::function<bool(Room&)> gate{};  // a release on its mark counts only while this holds
    bool armAtOnce = false;           // hands take presses on the first frame; else after 0 ms
    double checkDelay = 200;          // ms from a counting release to the test of all marks
    std::string view{};               // the widget's own view
    std::function<void(Room&)> effect{};  // flags and removals, once
    std::string goTo{};               // the jump after the effect, only from `view`
    bool advert = true;               // an interstitial after the jump
};

class DragRotate : public rt::Clip {
public:
    explicit DragRotate(DragRotateSetup setup);
    ~DragRotate() override;

    // atan2 in whole degrees, halves rounded up (toward +infinity); (0, 0) gives 0.
    static int angleOf(double dx, double dy);
    static int roundHalfUp(double degrees);

    void arm();
    bool armed() const { return armed_; }
    bool counted(std::size_t hand) const { return hand < counts_.size() && counts_[hand]; }
    bool solved() const { return solved_; }
    bool listening() const { return stage_.lock() != nullptr; }
    int angles() const { return angles_; }
    const DragRotateSetup& setup() const { return setup_; }
    rt::DisplayObject* hand(std::size_t k) const;

private:
    void shown();
    void press(rt::Event& e);
    void move(rt::Event& e);
    void release(rt::Event& e);
    void turn(double stageX, double stageY);
    void listen(rt::DisplayObject* stage);
    void unlisten();
    void callfn(Room& room);

    DragRotateSetup setup_;
    std::vector<bool> counts_;
    bool armed_ = false;
    bool solved_ = false;
    int held_ = -1;  // the hand being dragged
    int angles_ = 0;
    double xx_ = 0, yy_ = 0;
    std::weak_ptr<rt::DisplayObject> stage_;  // where the move and release handlers are
};

}  // namespace engine
