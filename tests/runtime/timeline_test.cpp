// The timeline rule: what persists, what is rebuilt, and in which order
// constructors and frame scripts run.
#include <functional>
#include <map>

#include "Fixture.h"
#include "runtime/Clip.h"

namespace {

// Logs its construction and each frame shown; a test may add a per-frame action.
struct Rec : rt::Clip {
    // Keyed by instance name and shared by every Rec. The root has an empty name, so actions[""]
    // is the root's action.
    static inline std::map<std::string, std::function<void(Rec&, int)>> actions;
    Rec() {
        eventLog().push_back("ctor " + name);
        for (int f = 1; f <= totalFrames(); ++f)
            addFrameScript(f, [this, f] {
                // Logged before the action runs, so whatever the action causes appears after this
                // entry.
                eventLog().push_back(name + " f" + std::to_string(f));
                if (auto it = actions.find(name); it != actions.end()) it->second(*this, f);
            });
    }
};

// On frame 1 the root shows keep, only1 and bg; on 2 keep, two and bg; on 4 two and bg. An entry
// without "frames" is on all of them, and each Box brings its own Leaf named inner.
const char* kContent = R"({
  "symbols": {
    "Root": {"class": "Rec", "frames": 4, "labels": {"a": 1, "b": 2, "d": 4},
      "children": [
        {"symbol": "Box", "name": "keep", "frames": [1, 3], "x": 5},
        {"symbol": "Box", "name": "only1", "frames": 1},
        {"symbol": "Box", "name": "two", "frames": [2, 4]},
        {"shape": {"rect": [0, 0, 10, 10]}, "name": "bg"}
      ]},
    "Box": {"class": "Rec", "frames": 3,
      "children": [{"symbol": "Leaf", "name": "inner"}]},
    "Leaf": {"class": "Rec"}
  }
})";

struct Timeline : RuntimeFixture {
    Timeline() {
        rt.classes.add<Rec>("Rec");
        load(kContent);
        Rec::actions.clear();
        // Empties the log, so each test starts with only its own entries.
        takeLog();
    }
    // Actions may capture a test's locals by reference, so they must not outlast it in the static
    // map.
    ~Timeline() override { Rec::actions.clear(); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Timeline, CreationBuildsChildrenBeforeConstructorsAndScriptsParentFirst) {
    auto root = start("Root");
    // The entries with an empty name are the root's. Construction goes from the innermost child
    // outwards and the scripts then go from the root inwards.
    EXPECT_EQ(takeLog(), (Log{"ctor inner", "ctor keep", "ctor inner", "ctor only1", "ctor ",
                              " f1", "keep f1", "inner f1", "only1 f1", "inner f1"}));
    EXPECT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->currentLabel(), "a");
}

TEST_F(Timeline, FrameChangeKeepsSpanningChildrenAndRebuildsOthers) {
    auto root = start("Root");
    auto keep = root->getChildByName("keep");
    keep->x = 99;  // state of a spanning child survives
    takeLog();
    root->gotoAndStop(2);
    // keep spans frames 1 to 3, so it is neither rebuilt nor are its scripts run again; only two
    // and its inner child are new.
    EXPECT_EQ(takeLog(), (Log{"ctor inner", "ctor two", " f2", "two f1", "inner f1"}));
    EXPECT_EQ(root->getChildByName("keep"), keep);
    EXPECT_EQ(keep->x, 99);
    EXPECT_EQ(root->getChildByName("only1"), nullptr);
    EXPECT_EQ(root->currentLabel(), "b");

    root->gotoAndStop("d");  // keep leaves...
    EXPECT_EQ(root->getChildByName("keep"), nullptr);
    takeLog();
    root->gotoAndStop(1);  // ...and comes back new, in its authored state
    auto again = root->getChildByName("keep");
    ASSERT_TRUE(again);
    // The local keep still owns the old clip, so its address cannot be reused and the comparison
    // really tells two objects apart.
    EXPECT_NE(again, keep);
    EXPECT_EQ(again->x, 5);
    EXPECT_EQ(takeLog(), (Log{"ctor inner", "ctor keep", "ctor inner", "ctor only1", " f1", "keep f1",
                              "inner f1", "only1 f1", "inner f1"}));
}

TEST_F(Timeline, StackingFollowsAuthoredOrderAndCodeChildrenStayOnTop) {
    auto root = start("Root");
    auto extra = std::make_shared<rt::Clip>();
    extra->name = "extra";
    root->addChild(extra);
    root->gotoAndStop(2);  // builds "two" between keep and bg
    std::vector<std::string> order;
    for (auto& c : root->children()) order.push_back(c->name);
    EXPECT_EQ(order, (std::vector<std::string>{"keep", "two", "bg", "extra"}));
    root->gotoAndStop(4);
    EXPECT_EQ(root->getChildByName("extra"), extra);  // code children are not placements
}

TEST_F(Timeline, JumpToTheShownFrameRunsNothing) {
    auto root = start("Root");
    auto keep = root->getChildByName("keep");
    takeLog();
    root->gotoAndStop(1);
    root->gotoAndStop("a");
    // Frame 1 and label "a" both name the frame already shown, so neither call builds a child or
    // runs a script.
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(root->getChildByName("keep"), keep);
}

TEST_F(Timeline, ChildMovedByParentScriptSkipsItsFirstScript) {
    Rec::actions[""] = [](Rec& r, int f) {
        // Runs inside the root's frame 2 script, when two is already built but its own first
        // script is still waiting.
        if (f == 2) std::dynamic_pointer_cast<rt::Clip>(r.getChildByName("two"))->gotoAndStop(3);
    };
    auto root = start("Root");
    takeLog();
    root->gotoAndStop(2);
    // two ran frame 3's script at the move, and its frame 1 never; its inner
    // child (spanning both) still has its first showing.
    EXPECT_EQ(takeLog(), (Log{"ctor inner", "ctor two", " f2", "two f3", "inner f1"}));
}

TEST_F(Timeline, ChildScriptRunsAfterParentsAndMayOverrideIt) {
    Rec::actions[""] = [](Rec& r, int f) {
        if (f == 1) r.getChildByName("keep")->alpha = 0.5;
    };
    Rec::actions["keep"] = [](Rec& r, int f) {
        if (f == 1) r.alpha = 0.25;
    };
    auto root = start("Root");
    // The parent sets 0.5 first and the child then 0.25; in the reverse order 0.5 would remain.
    EXPECT_EQ(root->getChildByName("keep")->alpha, 0.25);
}

TEST_F(Timeline, PlayAdvancesOneFramePerDisplayFrameAndWraps) {
    auto root = start("Root");
    root->gotoAndPlay(3);
    takeLog();
    rt.scheduler.frames(1);
    EXPECT_EQ(root->currentFrame(), 4);
    rt.scheduler.frames(1);
    EXPECT_EQ(root->currentFrame(), 1);
    auto log = takeLog();
    EXPECT_EQ(log.front(), " f4");
    // Searched for rather than expected at a fixed place, because keep and only1 are rebuilt on
    // the wrap and their constructors log first.
    EXPECT_NE(std::find(log.begin(), log.end(), " f1"), log.end());
    root->stop();
    rt.scheduler.frames(3);
    EXPECT_EQ(root->currentFrame(), 1);
}

TEST_F(Timeline, ScriptCallingStopHaltsPlayOnItsFrame) {
    Rec::actions[""] = [](Rec& r, int f) {
        if (f == 3) r.stop();
    };
    auto root = start("Root");
    root->gotoAndPlay(2);
    rt.scheduler.frames(5);
    EXPECT_EQ(root->currentFrame(), 3);
    // Five unstopped steps from 2 would go 3, 4, 1, 2, 3 and also end on 3, so this check is what
    // shows that play halted.
    EXPECT_FALSE(root->isPlaying());
}

TEST_F(Timeline, ClipsOffTheStageDoNotAdvance) {
    auto loose = rt.library.createAs<rt::Clip>("Box");
    loose->play();
    rt.scheduler.frames(2);
    // A Box has three frames, so two steps on the stage would have brought it to 3.
    EXPECT_EQ(loose->currentFrame(), 1);
}

TEST_F(Timeline, FramesOutOfRangeAreClampedAndUnknownLabelsIgnored) {
    auto root = start("Root");
    root->gotoAndStop(99);
    EXPECT_EQ(root->currentFrame(), 4);
    root->gotoAndStop(-3);
    EXPECT_EQ(root->currentFrame(), 1);
    root->gotoAndStop("nope");
    EXPECT_EQ(root->currentFrame(), 1);
}

TEST_F(Timeline, ClipRemovedInsideItsOwnScriptStaysValidUntilItReturns) {
    // A weak pointer, so that watching the clip does not keep it alive.
    std::weak_ptr<rt::DisplayObject> seen;
    bool aliveInside = false;
    Rec::actions["two"] = [&](Rec& r, int f) {
        // Frame 1 runs when two is built, before the test moves it; only the later move to frame 2
        // should trigger the removal.
        if (f != 2) return;
        seen = r.weak_from_this();
        // two is placed on frames 2 to 4, so sending the root to frame 1 takes it away.
        r.parent()->asClip()->gotoAndStop(1);  // removes r itself
        aliveInside = !seen.expired() && r.parent() == nullptr;
        r.x = 1;  // still a valid object here
    };
    auto root = start("Root");
    root->gotoAndStop(2);
    // The pointer made by the cast lasts until this statement ends, so it no longer owns the clip
    // when expired() is checked below.
    std::dynamic_pointer_cast<rt::Clip>(root->getChildByName("two"))->gotoAndStop(2);
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(seen.expired());
    EXPECT_EQ(root->currentFrame(), 1);
}

namespace {
struct Timed : rt::Clip {
    // Static, so the count can still be read after the clips are gone; the test resets it before
    // each half.
    static inline int fired = 0;
    Timed() {
        // Set while being built: nothing holds it yet, so the timer must not.
        rt::setTimeout(50, this, &Timed::tick);
        // By the time a frame script runs the clip has an owner, so this timer can hold it, unlike
        // the one set in the constructor.
        addFrameScript(1, [this] { rt::setTimeout(100, this, &Timed::tick); });
    }
    void tick() { ++fired; }
};
}  // namespace

TEST_F(Timeline, TimerOfADetachedClipStillRunsButNotOneOfADiscardedConstruction) {
    rt.classes.add<Timed>("Timed");
    // Alone, rt is the fixture's member here; before :: the same word is looked up as the
    // namespace.
    rt::Runtime& r = rt;
    r.library.loadText(R"({"symbols": {"T": {"class": "Timed"}}})", "t.clips.json");
    Timed::fired = 0;
    {
        auto t = r.library.create("T");  // first frame shown: sets the 100 ms timer
        r.stage->addChild(t);
        r.stage->removeChild(t.get());
    }  // only the 100 ms timer holds it now
    r.scheduler.advance(200);
    // At 50 ms the clip is still held by the 100 ms timer, so the construction timer finds it
    // alive and ticks; the second tick comes at 100 ms.
    EXPECT_EQ(Timed::fired, 2);  // the construction timer ran too: the object was kept alive
    Timed::fired = 0;
    {
        auto* def = r.library.find("T");
        // build() shows no frame, so the frame script never sets its 100 ms timer. Nothing owns
        // the clip after the brace, and the 50 ms timer must then pass without a tick.
        auto t = r.library.build(*def);  // built, never shown, then dropped
    }
    r.scheduler.advance(200);
    EXPECT_EQ(Timed::fired, 0);
}
