// Pointer and key input: hit-testing, press versus tap, bubbling, listeners.
#include "Fixture.h"
#include "runtime/Clip.h"

namespace {

// Later children lie above earlier ones, so nomouse covers under at x 700, and window lies over
// behind at x 600. blocker, 300 wide at scaleX 3, lies over btn once a test makes it visible. The
// points in the tests follow from these numbers: btn spans 10 to 110 by 10 to 60, round is centred
// on 900, 100 with radii of 40, and b in group starts at 150, 200.
const char* kScene = R"({
  "symbols": {
    "Btn": {"children": [{"shape": {"rect": [0, 0, 100, 50], "fill": "#336699"}}]},
    "Group": {"children": [
      {"symbol": "Btn", "name": "a", "x": 0},
      {"symbol": "Btn", "name": "b", "x": 150}
    ]},
    "Round": {"children": [{"shape": {"ellipse": [0, 0, 40, 40]}}]},
    "Frame": {"children": [{"shape": {"rect": [0, 0, 100, 100], "stroke": "#ffffff", "lineWidth": 4}}]},
    "Ring": {"children": [{"shape": {"ellipse": [0, 0, 40, 40], "stroke": "#ffffff", "lineWidth": 4}}]},
    "Decor": {"children": [{"shape": {"rect": [0, 0, 50, 50]}, "mouseEnabled": false}]},
    "Window": {"clip": [0, 0, 100, 40], "children": [
      {"symbol": "Btn", "name": "top", "y": -30},
      {"symbol": "Btn", "name": "low", "y": 30}
    ]},
    "Scene": {"children": [
      {"symbol": "Btn", "name": "btn", "x": 10, "y": 10},
      {"symbol": "Btn", "name": "blocker", "scaleX": 3, "visible": false},
      {"symbol": "Btn", "name": "ghost", "x": 400, "alpha": 0},
      {"symbol": "Btn", "name": "hidden", "x": 550, "visible": false},
      {"symbol": "Group", "name": "group", "y": 200},
      {"symbol": "Btn", "name": "under", "x": 700},
      {"symbol": "Btn", "name": "nomouse", "x": 700, "mouseEnabled": false},
      {"symbol": "Round", "name": "round", "x": 900, "y": 100},
      {"symbol": "Frame", "name": "frame", "x": 10, "y": 400},
      {"symbol": "Ring", "name": "ring", "x": 400, "y": 450},
      {"symbol": "Decor", "name": "decor", "x": 200, "y": 400},
      {"symbol": "Btn", "name": "behind", "x": 600, "y": 480, "scaleY": 3},
      {"symbol": "Window", "name": "window", "x": 600, "y": 550}
    ]}
  }
})";

// The scene above, started on the stage, with a log that listeners fill in the order they are
// called. Tests attach listeners by path, drive rt.stage with pointer calls in stage coordinates,
// then compare the log or ask which object a point hits.
struct Input : RuntimeFixture {
    std::shared_ptr<rt::Clip> scene;
    std::vector<std::string> heard;

    Input() {
        load(kScene);
        scene = start("Scene");
    }
    // Walks a dotted path down from the scene: group.a finds group, then a in it; an empty path
    // gives the scene itself. No step is checked, so each name must exist and each part before a
    // dot must be a container.
    rt::ObjectPtr get(const std::string& path) {
        rt::ObjectPtr o = scene;
        std::string rest = path;
        while (!rest.empty()) {
            auto dot = rest.find('.');
            o = o->asContainer()->getChildByName(rest.substr(0, dot));
            rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
        }
        return o;
    }
    // Logs the event, the path listened on, and the names of the target and the current object, so
    // a bubbled event reads "press group target=a current=group". The path serves as the key, and
    // one path can still hold a listener for each event type.
    void listen(const std::string& path, rt::EventType t) {
        auto o = get(path);
        o->addListener(t, rt::ListenerKey::named(nullptr, path), [this, path](rt::Event& e) {
            heard.push_back(std::string(rt::eventTypeName(e.type)) + " " + path + " target=" +
                            e.target->name + " current=" + e.currentTarget->name);
        });
    }
    // Where no object is hit, the stage itself is the target. Its name is empty unless the test
    // sets one.
    std::string targetAt(double x, double y) { return rt.stage->hitTarget(x, y)->name; }
};

}  // namespace

TEST_F(Input, HitTestPicksTheTopmostVisibleMouseEnabledObject) {
    rt.stage->name = "(stage)";
    // round reaches 40 from its centre: 935, 135 is about 49.5 away, yet inside the box that ends
    // at 940, 140. The lines are 4 wide and centred on the edge, so the left side of frame is hit
    // from x 8 to 12 and the top of ring from y 408 to 412.
    struct Case {
        double x, y;
        const char* want;
    } cases[] = {
        {50, 30, "btn"},        // a drawn shape targets the clip that holds it
        {450, 25, "ghost"},     // alpha 0 still hits
        {600, 25, "(stage)"},   // invisible does not
        {750, 25, "under"},     // mouseEnabled false lets the press through
        {900, 100, "round"},    // inside the ellipse
        {935, 135, "(stage)"},  // inside its box, outside the ellipse
        {50, 225, "a"},
        {200, 225, "b"},
        {125, 225, "(stage)"},  // between the group's children
        {60, 450, "(stage)"},   // inside an outline that has no fill
        {11, 450, "frame"},     // on its line
        {400, 450, "(stage)"},  // inside an unfilled ring
        {400, 411, "ring"},     // on the ring
        {225, 425, "(stage)"},  // a drawing that takes no pointer
    };
    for (const auto& c : cases) EXPECT_EQ(targetAt(c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST_F(Input, ObjectSquashedToZeroScaleHitsNothing) {
    rt.stage->name = "(stage)";
    auto btn = get("btn");
    btn->scaleX = 0;  // a folded panel: no area, so no point of the stage is on it
    EXPECT_EQ(targetAt(10, 10), "(stage)");
    EXPECT_EQ(targetAt(0, 0), "(stage)");
    EXPECT_FALSE(btn->hitTestPoint(10, 10, true));
    // A flat ancestor has the same effect on everything below it; 50, 225 would otherwise be a.
    scene->scaleY = 0;
    EXPECT_EQ(targetAt(50, 225), "(stage)");
}

TEST_F(Input, BlockerOnTopTakesThePress) {
    listen("btn", rt::EventType::Press);
    get("blocker")->visible = true;
    rt.stage->pointerDown(50, 30);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(targetAt(50, 30), "blocker");
    get("blocker")->visible = false;
    rt.stage->pointerDown(50, 30);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Input, MouseChildrenFalseMakesTheParentTheTarget) {
    get("group")->asContainer()->mouseChildren = false;
    EXPECT_EQ(targetAt(50, 225), "group");
    EXPECT_EQ(targetAt(125, 225), "");  // no child there: not the group either
}

TEST_F(Input, PressVersusTap) {
    listen("btn", rt::EventType::Press);
    listen("btn", rt::EventType::Tap);
    listen("btn", rt::EventType::Release);
    rt.stage->pointerDown(50, 30);
    // Two units off the press point and still on btn: a tap needs the same object, not the same
    // point.
    rt.stage->pointerUp(52, 31);
    EXPECT_EQ(heard, (std::vector<std::string>{"press btn target=btn current=btn",
                                               "release btn target=btn current=btn",
                                               "tap btn target=btn current=btn"}));
    heard.clear();
    rt.stage->pointerDown(50, 30);
    rt.stage->pointerUp(450, 25);  // released elsewhere: no tap
    EXPECT_EQ(heard, (std::vector<std::string>{"press btn target=btn current=btn"}));
}

TEST_F(Input, EventsBubbleToAncestorsAndTheStage) {
    listen("group.a", rt::EventType::Press);
    listen("group", rt::EventType::Press);
    rt.stage->addListener(rt::EventType::Press, rt::ListenerKey::named(nullptr, "stage"),
                          [this](rt::Event& e) { heard.push_back("stage saw " + e.target->name); });
    rt.stage->pointerDown(50, 225);
    EXPECT_EQ(heard, (std::vector<std::string>{"press group.a target=a current=a",
                                               "press group target=a current=group", "stage saw a"}));
    heard.clear();
    get("group.a")->addListener(rt::EventType::Press, rt::ListenerKey::named(nullptr, "stop"),
                                [](rt::Event& e) { e.stopPropagation(); });
    // The logging listener on group.a was added before the stopping one and runs first; group and
    // the stage come after group.a and hear nothing.
    rt.stage->pointerDown(50, 225);
    EXPECT_EQ(heard, (std::vector<std::string>{"press group.a target=a current=a"}));
}

namespace {
// Counts its calls both per object and, for onPress, in a static total that can still be read once
// the object is gone.
struct Receiver : rt::Clip {
    static inline int total = 0;
    int presses = 0;
    void onPress(rt::Event&) {
        ++presses;
        ++total;
    }
    void onPressNoArg() { ++presses; }
};
}  // namespace

TEST_F(Input, RegisteringTwiceAddsNothingAndRemovingWorks) {
    auto r = std::make_shared<Receiver>();
    auto btn = get("btn");
    btn->on(rt::EventType::Press, r.get(), &Receiver::onPress);
    btn->on(rt::EventType::Press, r.get(), &Receiver::onPress);
    btn->on(rt::EventType::Press, r.get(), &Receiver::onPressNoArg);  // another member: another listener
    // A listener is known by event type, receiver and member, so the repeated onPress counts once
    // and onPressNoArg is the second.
    EXPECT_EQ(btn->listenerCount(rt::EventType::Press), 2u);
    rt.stage->pointerDown(50, 30);
    EXPECT_EQ(r->presses, 2);
    btn->off(rt::EventType::Press, r.get(), &Receiver::onPress);
    rt.stage->pointerDown(50, 30);
    EXPECT_EQ(r->presses, 3);
    EXPECT_TRUE(btn->hasListener(rt::EventType::Press, r.get(), &Receiver::onPressNoArg));
}

TEST_F(Input, ListenerOfAGoneReceiverDoesNotRun) {
    auto btn = get("btn");
    {
        auto r = std::make_shared<Receiver>();
        btn->on(rt::EventType::Press, r.get(), &Receiver::onPress);
    }
    // The total is shared by the whole test program, and an earlier test may have raised it.
    Receiver::total = 0;
    rt.stage->pointerDown(50, 30);  // must not touch the freed receiver
    EXPECT_EQ(Receiver::total, 0);
}

TEST_F(Input, ListenerRemovedByAnEarlierOneInTheSameDispatchDoesNotRun) {
    auto btn = get("btn");
    int second = 0;
    btn->addListener(rt::EventType::Press, rt::ListenerKey::named(nullptr, "1"), [&](rt::Event&) {
        // Listener 1 was added first and runs first, so 2 is taken away while the dispatch that
        // would reach it is under way.
        btn->removeListener(rt::EventType::Press, rt::ListenerKey::named(nullptr, "2"));
    });
    btn->addListener(rt::EventType::Press, rt::ListenerKey::named(nullptr, "2"), [&](rt::Event&) { ++second; });
    rt.stage->pointerDown(50, 30);
    EXPECT_EQ(second, 0);
}

TEST_F(Input, OverAndOutFollowThePointerThroughDescendants) {
    for (const char* p : {"group", "group.a", "group.b"}) {
        listen(p, rt::EventType::Over);
        listen(p, rt::EventType::Out);
    }
    rt.stage->pointerMove(50, 225);
    rt.stage->pointerMove(200, 225);
    rt.stage->pointerMove(1000, 600);
    // From a to b the pointer stays within group, so group hears no out in between. Over runs from
    // the outer object to the inner, out the other way, and each object hears its own event as
    // target, not one bubbled up from a child.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "over group target=group current=group", "over group.a target=a current=a",
                         "out group.a target=a current=a", "over group.b target=b current=b",
                         "out group.b target=b current=b", "out group target=group current=group"}));
}

TEST_F(Input, LocalCoordinatesAreRelativeToTheListenersObject) {
    double lx = -1, ly = -1;
    get("group")->addListener(rt::EventType::Press, rt::ListenerKey::named(nullptr, "xy"), [&](rt::Event& e) {
        lx = e.localX;
        ly = e.localY;
    });
    rt.stage->pointerDown(160, 230);
    // The press lands on b, which starts at x 150, but the listener is on group at 0, 200: hence
    // 160 and 30, not 10 and 30.
    EXPECT_DOUBLE_EQ(lx, 160);
    EXPECT_DOUBLE_EQ(ly, 30);
}

TEST_F(Input, BackKeyIsConsumableAndApplicationEventsReachTheStage) {
    // backKey answers whether a listener prevented the default, so with no listener it is false.
    EXPECT_FALSE(rt.stage->backKey());
    rt.stage->addListener(rt::EventType::BackKey, rt::ListenerKey::named(nullptr, "back"),
                          [](rt::Event& e) { e.preventDefault(); });
    EXPECT_TRUE(rt.stage->backKey());
    int act = 0, deact = 0;
    rt.stage->addListener(rt::EventType::Activate, rt::ListenerKey::named(nullptr, "a"), [&](rt::Event&) { ++act; });
    rt.stage->addListener(rt::EventType::Deactivate, rt::ListenerKey::named(nullptr, "d"), [&](rt::Event&) { ++deact; });
    rt.stage->deactivate();
    EXPECT_FALSE(rt.stage->active());
    rt.stage->activate();
    EXPECT_EQ(act, 1);
    EXPECT_EQ(deact, 1);
}

TEST_F(Input, DragFollowsThePointerKeepingThePressOffset) {
    auto btn = get("btn");
    btn->addListener(rt::EventType::Press, rt::ListenerKey::named(nullptr, "drag"), [&](rt::Event&) { btn->startDrag(); });
    rt.stage->pointerDown(30, 20);  // 20, 10 into the button
    rt.stage->pointerMove(130, 70);
    // The pointer at 130, 70 less the press offset of 20, 10 gives 110, 60.
    EXPECT_DOUBLE_EQ(btn->x, 110);
    EXPECT_DOUBLE_EQ(btn->y, 60);
    btn->stopDrag();
    rt.stage->pointerMove(0, 0);
    EXPECT_DOUBLE_EQ(btn->x, 110);
}

TEST_F(Input, GeometryOfBoundsPointsAndHitTests) {
    auto btn = get("btn");
    EXPECT_DOUBLE_EQ(btn->width(), 100);
    btn->setWidth(200);
    EXPECT_DOUBLE_EQ(btn->scaleX, 2);
    btn->setWidth(100);
    rt::Point g = btn->localToGlobal({10, 10});
    EXPECT_DOUBLE_EQ(g.x, 20);
    EXPECT_DOUBLE_EQ(btn->globalToLocal(g).x, 10);
    EXPECT_TRUE(btn->hitTestPoint(105, 55));
    EXPECT_FALSE(btn->hitTestPoint(111, 55));
    auto round = get("round");
    EXPECT_TRUE(round->hitTestPoint(935, 135));         // its box
    EXPECT_FALSE(round->hitTestPoint(935, 135, true));  // its shape
    // A rotated object tests by its axis-aligned box on the stage.
    auto ghost = get("ghost");
    ghost->rotation = 90;  // 100 x 50 becomes 50 wide, 100 tall, left of x=400
    rt::Rect b = ghost->stageBounds();
    // The turn is about the object's origin at 400, 0. Sine and cosine of 90 degrees in floating
    // point can leave a tiny error, hence the tolerance.
    EXPECT_NEAR(b.x, 350, 1e-9);
    EXPECT_NEAR(b.height, 100, 1e-9);
    // blocker ends at x 300, short of the 350 where ghost begins; moved to 320 it overlaps. It
    // stays invisible all along, which hitTestObject does not mind.
    EXPECT_TRUE(ghost->hitTestObject(*get("blocker")) == false);
    get("blocker")->x = 320;
    EXPECT_TRUE(ghost->hitTestObject(*get("blocker")));
}

// The list in a window: only the part inside the clipping rectangle is there
// for the pointer, and for the window's size.
TEST_F(Input, ClippingContainerHitsNoneOfItsChildrenOutsideItsRectangle) {
    // window shows the stage from y 550 to 590. In it top spans 520 to 570 and low 580 to 630,
    // each cut at the window's edge, while behind spans 480 to 630 underneath.
    struct Case {
        double x, y;
        const char* want;
    } cases[] = {
        {650, 555, "top"},     // inside the window, on the part of "top" that shows
        {650, 530, "behind"},  // on "top", above the window: it is cut away there
        {650, 585, "low"},     // inside the window, on "low"
        {650, 620, "behind"},  // on "low", below the window
    };
    for (const auto& c : cases) EXPECT_EQ(targetAt(c.x, c.y), c.want) << c.x << "," << c.y;
    auto window = get("window");
    EXPECT_EQ(window->height(), 40);
    EXPECT_EQ(window->stageBounds(), rt::Rect::of(600, 550, 100, 40));
    EXPECT_FALSE(window->hitTestPoint(650, 620, true));
    window->asContainer()->mouseChildren = false;
    EXPECT_EQ(targetAt(650, 585), "window");
    EXPECT_EQ(targetAt(650, 620), "behind");
    // Set by code, and taken away again.
    window->asContainer()->clipRect = rt::Rect::of(0, 0, 100, 100);
    // The larger rectangle reaches down to 650, so the point on low counts again; it goes to
    // window because mouseChildren is still off.
    EXPECT_EQ(targetAt(650, 620), "window");
    window->asContainer()->clipRect.reset();
    EXPECT_EQ(targetAt(650, 530), "window");
}
