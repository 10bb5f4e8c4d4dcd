// A room given by its table: views, hotspots and buttons, named flags, rule
// rows, the removal table, objects that follow their flags, and the check of
// every name against the content.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "TestRoom.h"
#include "engine/Clips.h"
#include "engine/Lock.h"
#include "engine/Room.h"
#include "runtime/Library.h"

namespace {

// Builds rooms whose views, rules and panels come from a JSON table, presses through them and
// checks flags, labels, frames and hook counts. The table reaches the room through this global:
// Fixture assigns it, and TableRoom's constructor, which takes no arguments, parses whatever it
// finds here. It must therefore be set before the room is created, and it keeps its value until
// the next assignment. Other tests apply small tables to the plain fixture room, or break one name
// or value and expect a ContentError naming the field.
std::string gTable;  // the table the next TableRoom is built with

struct TableRoom : engine::Room {
    TableRoom() {
        cfg.level = 2;
        // Matches the 30 bar slots content() asks for with testBarChildren(30). A panel row naming
        // item 31 is refused.
        cfg.icons = 30;
        // Ties names such as a2 to elements of the array, so it comes before the table whose flags
        // are given in those names.
        stateFamily("a", a);
        useRoomTable(engine::RoomTable::parse(gTable, "room.json", "Room"));
        // Hooks are added after the table that names them, so their names can be checked only once
        // the constructor is past useRoomTable. TableCheck shows that a missing one still stops
        // the load.
        hook("count", [this](const Use& u) {
            ++hookCalls;
            lastTarget = u.target;
        });
        hook("closed", [this](const Use&) { ++closes; });
    }
    // Holds a0 to a9, all false at the start; a flag mapped to a40 falls outside and is a content
    // error.
    std::array<bool, 10> a{};
    int hookCalls = 0, lastTarget = 0, closes = 0;
};

// The first two rules both fit item 3 on target 2 in near. The narrower one has to stand first,
// since the first row that fits is the one that runs. TableCheck finds its places by exact pieces
// of this text, so a change of wording or spacing here has to be made there too.
const char* kTable = R"({
  // Comments are allowed, as in the content.
  "flags": {"lidOpen": "a1", "lampLit": "a2", "keyUsed": "a3", "keyGone": "a4"},
  "views": {
    "bg1": {"main": true, "hotspots": {"hit1": "near"}},
    "near": {"back": "bg1", "buttons": {"zs1": {"to": "far", "hideWhen": "lidOpen"}},
             "pickups": ["thing5"], "targets": ["hitstobj1", {"name": "hitstobj2", "hideWhen": "keyUsed"}]},
    "far": {"back": "near"}
  },
  "panels": [{"items": [1], "panel": 1, "keepOnOpen": true, "keepOnClose": true, "onClose": "closed"}],
  "removals": [{"guard": "a5", "when": "keyUsed", "items": [3]}],
  "rules": [
    {"item": 3, "target": 2, "view": "near", "when": ["!keyUsed", "lidOpen"],
     "then": [{"set": "keyUsed"}, {"hide": "hitstobj2"}, {"frame": "lamp", "to": 2}, {"removals": true}]},
    {"item": 3, "target": 2, "view": "near", "then": [{"set": "lampLit", "when": "!keyGone"}]},
    {"item": 4, "target": [1, 2], "iconFrame": [2], "then": [{"hook": "count"}]},
    {"item": 6, "target": 1, "then": [{"set": "lidOpen"}, {"later": 100, "hook": "count"}]}
  ]
})";

// A child's frames entry says on which frames it exists: lamp with [1, 2] is there on bg1 and near
// but not on far, so a trip to far and back builds it anew. An entry such as "lampLit:3" in props
// pairs a flag with the frame the clip shows for it.
std::string content() {
    return R"({"symbols": {
      "Box": {"children": [{"shape": {"rect": [0, 0, 60, 60]}}]},
      "Slot": {"class": "Slot", "children": [{"shape": {"rect": [0, 0, 80, 76]}}]},
      "Icon": {"class": "Icon", "frames": 2, "children": [{"shape": {"rect": [0, 0, 70, 70]}}]},
      "Panel": {"children": [{"shape": {"rect": [-200, 0, 200, 300]}}, {"symbol": "Box", "name": "close1_mc", "x": -40}]},
      "Lamp": {"class": "FlagFrames", "frames": 3, "children": [{"symbol": "Box", "name": "thing6", "frames": 1}]},
      "Lid": {"class": "FlagFrames", "frames": 2, "children": [{"symbol": "Box", "name": "zone", "frames": 1}, {"symbol": "Box", "name": "thing7", "frames": 2, "x": 70}]},
      "Bar": {"children": [)" +
           testBarChildren(30) + R"(]},
      "Room": {"class": "TableRoom", "frames": 3, "labels": {"bg1": 1, "near": 2, "far": 3}, "children": [
        {"symbol": "Box", "name": "hit1", "frames": 1, "x": 100, "y": 100},
        {"symbol": "Lamp", "name": "lamp", "frames": [1, 2], "x": 300, "y": 100, "props": {"frames": ["lidOpen:2", "lampLit:3"]}},
        {"symbol": "Lid", "name": "lid", "frames": 2, "x": 600, "y": 300, "props": {"frames": ["lidOpen:2"], "zones": ["zone"], "sets": ["lidOpen"]}},
        {"symbol": "Box", "name": "zs1", "frames": 2, "x": 100, "y": 300},
        {"symbol": "Box", "name": "thing5", "frames": 2, "x": 200, "y": 300},
        {"symbol": "Box", "name": "hitstobj1", "frames": 2, "x": 400, "y": 300},
        {"symbol": "Box", "name": "hitstobj2", "frames": 2, "x": 800, "y": 300},
        {"symbol": "Box", "name": "back_btn", "frames": [1, 3], "x": 20, "y": 500},
        {"symbol": "Box", "name": "stop_mc", "frames": [1, 3], "x": 1100, "y": 0},
        {"symbol": "Box", "name": "panel_stop_mc", "frames": [1, 3], "x": 1100, "y": 100},
        {"symbol": "Panel", "name": "panel1_mc", "x": -600, "y": 325, "frames": [1, 3]},
        )" + testBarPieces(3) + R"(
      ]}
    }})";
}

struct Fixture : LevelFixture<TableRoom> {
    // The comma expression stores the table before content() is handed to the base, whose
    // construction creates the room. An assignment in the body would come too late.
    explicit Fixture(const std::string& table) : LevelFixture("TableRoom", (gTable = table, content()), "Room") {
        rt.scheduler.advance(20);
    }
};

struct Table : ::testing::Test {
    Fixture f{kTable};
    // Refers into f, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    TableRoom& r = *f.room;
    rt::DisplayObject* kid(const std::string& n) { return r.kid(n); }
    // Looked up on each call because the room replaces the clip when a view is built afresh; a
    // kept pointer could outlive it.
    rt::Clip* lamp() { return r.clipAt("lamp"); }
    // Fills the bar without a pick-up in the scene, so a test can start with the item already
    // held.
    void give(int item) {
        r.addstorage(r.stobj(item), item);
        r.move_inv();
    }
    // A use takes two presses: the first selects the icon in the bar, the second applies it to the
    // target.
    void use(int item, const std::string& target) {
        f.press(r.stobj(item));
        f.press(kid(target));
    }
};

TEST_F(Table, HotspotsButtonsAndBackFollowTheTable) {
    f.press(kid("hit1"));
    EXPECT_EQ(r.currentLabel(), "near");
    EXPECT_TRUE(kid("back_btn")->visible);
    f.press(kid("zs1"));
    EXPECT_EQ(r.currentLabel(), "far");
    // Two steps, since far leads back to near and near to bg1. As the main view, bg1 shows no back
    // button.
    r.backfun();
    r.backfun();
    EXPECT_EQ(r.currentLabel(), "bg1");
    EXPECT_FALSE(kid("back_btn")->visible);
    // A button hidden by its flag on arrival and the moment the flag changes.
    r.gotoAndStop("near");
    EXPECT_TRUE(kid("zs1")->visible);
    r.flag("lidOpen") = true;
    // This call applies hideWhen to the view already showing; without it the button would not be
    // brought into line until a later arrival.
    r.flagsChanged();
    EXPECT_FALSE(kid("zs1")->visible);
}

TEST_F(Table, NamedFlagsAreTheNumberedOnesAndReadAsNamedState) {
    r.flag("lampLit") = true;
    // The table maps lampLit to a2, so both spellings reach the same bool.
    EXPECT_TRUE(r.a[2]);
    EXPECT_TRUE(r.holds("a2"));
    EXPECT_FALSE(r.holds("!lampLit"));
    // An exclamation mark negates the one name it precedes and & wants both sides. With lampLit
    // true and lidOpen false this holds, while lampLit&lidOpen fails.
    EXPECT_TRUE(r.holds("lampLit&!lidOpen"));
    EXPECT_FALSE(r.holds("lampLit&lidOpen"));
    std::string v;
    ASSERT_TRUE(r.readState("lampLit", v));
    EXPECT_EQ(v, "true");
    // A misspelt name throws instead of quietly making a new flag.
    EXPECT_THROW(r.flag("lampLt"), std::invalid_argument);
}

TEST_F(Table, TheFirstRuleThatFitsRunsItsStepsAndTheObjectsFollowAtOnce) {
    r.gotoAndStop("near");
    give(3);
    // Not yet: the lid is shut, so the second row applies.
    use(3, "hitstobj2");
    // a2 is lampLit, set by the second row because keyGone is false. Had the first row run, a3,
    // which is keyUsed, would be set instead.
    EXPECT_TRUE(r.a[2]);
    EXPECT_FALSE(r.a[3]);
    EXPECT_EQ(lamp()->currentFrame(), 3);  // the lamp follows lampLit while it shows
    r.a[2] = false;
    r.flag("lidOpen") = true;
    use(3, "hitstobj2");
    EXPECT_TRUE(r.a[3]);
    EXPECT_TRUE(r.a[5]);  // the removal's guard
    // The rule sets keyUsed before its removals step, so the removal's condition already holds
    // when that step looks at it. In the other order item 3 would stay in the bar.
    EXPECT_FALSE(r.holdsSlot(3));
    EXPECT_FALSE(kid("hitstobj2")->visible);
    // The rule's own frame step puts the lamp on 2. Flags move a showing clip only forward, so
    // lidOpen alone would have left it on 3.
    EXPECT_EQ(lamp()->currentFrame(), 2);
    // dummy holds the selected icon; it must not go on pointing at an item that has left the bar.
    EXPECT_EQ(r.dummy, nullptr);
}

TEST_F(Table, ARuleNeedsItsViewItsTargetAndItsIconFrame) {
    give(4);
    r.gotoAndStop("near");
    // The rule for item 4 names no view and accepts target 1 or 2, so iconFrame is the one
    // condition that can fail here.
    use(4, "hitstobj1");
    EXPECT_EQ(r.hookCalls, 0);  // the icon shows frame 1
    r.stobj(4)->gotoAndStop(2);
    use(4, "hitstobj1");
    use(4, "hitstobj2");
    // One call for each target of the list; the item stays in the bar after the first, as the rule
    // has no step that removes it.
    EXPECT_EQ(r.hookCalls, 2);
    EXPECT_EQ(r.lastTarget, 2);
}

TEST_F(Table, ADelayedHookRunsLaterAndOnlyInItsLevel) {
    give(6);
    r.gotoAndStop("near");
    use(6, "hitstobj1");
    EXPECT_EQ(r.hookCalls, 0);
    f.rt.scheduler.advance(100);
    EXPECT_EQ(r.hookCalls, 1);
    // The rule has no condition, so a second use arms the timer again. The level is gone before it
    // fires and the count stays at 1.
    use(6, "hitstobj1");
    f.shell.level = nullptr;  // the level left
    f.rt.scheduler.advance(100);
    EXPECT_EQ(r.hookCalls, 1);
}

TEST_F(Table, AFlagFramesCopyIsRightWhenBuiltAndWhenItsFlagChanges) {
    EXPECT_EQ(lamp()->currentFrame(), 1);
    r.a[2] = true;  // set while showing: nothing until the flags are said to change
    r.flagsChanged();
    EXPECT_EQ(lamp()->currentFrame(), 3);
    // While it shows a flag moves it only forward: its own steps may be ahead.
    r.a[2] = false;
    r.a[1] = true;
    r.flagsChanged();
    EXPECT_EQ(lamp()->currentFrame(), 3);
    // far has no lamp, so the return to near creates a new one. Only lidOpen is set by then, which
    // gives frame 2, although the old copy had stayed on 3.
    r.gotoAndStop("far");
    r.gotoAndStop("near");  // built afresh on its flags' frame
    EXPECT_EQ(lamp()->currentFrame(), 2);
}

TEST_F(Table, AZoneSetsItsFlagAndItsClipOpensOfferingItsPickUp) {
    r.gotoAndStop("near");
    auto* lid = r.clipAt("lid");
    // zone exists on the lid's first frame and thing7 on its second. The press sets lidOpen, the
    // lid's own props turn that flag into frame 2, and only then is there a thing7 to press.
    f.press(lid->getChildByName("zone").get());
    EXPECT_TRUE(r.a[1]);
    EXPECT_EQ(lid->currentFrame(), 2);
    EXPECT_EQ(lamp()->currentFrame(), 2);  // the other object of the flag too
    f.press(lid->getChildByName("thing7").get());
    EXPECT_TRUE(r.holdsSlot(7));
    EXPECT_FALSE(lid->getChildByName("thing7")->visible);
}

TEST_F(Table, APanelRowCanKeepTheSelectionThroughItsCloseUnglowed) {
    give(1);
    // The panel row lists item 1, so pressing its icon is enough to open panel 1; no target is
    // needed.
    f.press(r.stobj(1));
    f.rt.scheduler.advance(600);
    ASSERT_EQ(r.panelState(1), engine::Room::PanelState::Open);
    EXPECT_EQ(r.dummy.get(), r.stobj(1));
    f.press(r.panel(1)->getChildByName("close1_mc").get());
    f.rt.scheduler.advance(500);
    EXPECT_EQ(r.closes, 1);
    EXPECT_EQ(r.dummy.get(), r.stobj(1));
    // Still selected, but without the glow: dummy and the icon's filters are separate state, and
    // keepOnClose holds on to the first only.
    EXPECT_TRUE(r.stobj(1)->filters.empty());
}

TEST_F(Table, ALockGatedByNamesSetsItsFlagAndWhatShowsFollowsAtOnce) {
    // All entries of needs must hold together, and a leading exclamation mark asks for a flag that
    // is not set. With no flag set, lidOpen is the one that fails.
    engine::LockProtocol lock({.needs = {"lidOpen", "!keyUsed"}, .effectDelay = 300, .sets = "lampLit"});
    EXPECT_FALSE(lock.gateHolds(r));
    r.flag("lidOpen") = true;
    EXPECT_TRUE(lock.gateHolds(r));
    lock.solve(r);
    // One millisecond short of the effect. The lamp is still on 1 although lidOpen is set, because
    // nothing has called flagsChanged. When the effect does, both flags hold and the lamp goes
    // straight to 3, the further of the two frames.
    f.rt.scheduler.advance(299);
    EXPECT_FALSE(r.a[2]);
    EXPECT_EQ(lamp()->currentFrame(), 1);
    f.rt.scheduler.advance(1);
    EXPECT_TRUE(r.a[2]);
    EXPECT_EQ(lamp()->currentFrame(), 3);  // on the view already showing
}

TEST(TableAlone, ATableOfFlagsAloneLeavesTheLevelsViewsAndPanels) {
    RoomFixture f;
    f.room->useRoomTable(engine::RoomTable::parse(R"({"flags": {"keyTaken": "th3"}})", "room.json", "Room"));
    // A table without views or panels must not empty what the level set up in code: its main view
    // and both panel rows remain.
    EXPECT_EQ(f.room->cfg.mainViews, std::vector<std::string>{"bg1"});
    EXPECT_EQ(f.room->panelTable.size(), 2u);
    f.room->flag("keyTaken") = true;
    EXPECT_TRUE(f.room->th[3]);
}

// "config" sets the fields it names, as their kinds; the rest keep their defaults.
TEST(TableConfig, TheConfigSetsTheFieldsItNames) {
    RoomFixture f;
    f.room->useRoomTable(engine::RoomTable::parse(R"({"config": {
        "level": 4, "targetPrefix": 5, "slotGlow": true, "countText": "", "panelForm": "instant",
        "panelParkX": 537.2, "passSlots": [6, 11, 16], "exitDelays": [500, 500],
        "start": {"delayMs": 0, "eachShowing": false, "hidesStop": true}}})",
                                                  "room.json", "Room"));
    const engine::Room::Config& c = f.room->cfg;
    EXPECT_EQ(c.level, 4);
    EXPECT_EQ(c.targetPrefix, 5u);
    EXPECT_TRUE(c.slotGlow);
    EXPECT_EQ(c.countText, "");
    EXPECT_EQ(c.panelForm, engine::Room::Config::PanelForm::Instant);
    EXPECT_DOUBLE_EQ(c.panelParkX, 537.2);
    // Takes exactly three numbers; the faulty cases below show a list of two being refused.
    EXPECT_EQ(c.passSlots, (std::array<int, 3>{6, 11, 16}));
    EXPECT_EQ(c.exitDelays, (std::vector<double>{500, 500}));
    EXPECT_EQ(c.start.delayMs, 0);
    EXPECT_FALSE(c.start.eachShowing);
    EXPECT_TRUE(c.start.hidesStop);
    EXPECT_FALSE(c.start.arrowsAsDrawn);  // left out: its default
    // Compared with a fresh Config and not with literal numbers, so the test holds when the
    // default itself is changed.
    EXPECT_EQ(c.glowSlots, engine::Room::Config{}.glowSlots);
}

// A config field the engine lacks, or a value of the wrong kind, is a content
// error naming room.json and the field.
TEST(TableConfig, AFaultyFieldIsAContentErrorNamingIt) {
    // Each pair is a config and the path its error must name. Nested fields are joined by dots and
    // list elements count from 0, so the second delay is config.exitDelays[1], while a list of the
    // wrong length is blamed as a whole. A 1 does not pass for true.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"iconz": 3})", "config.iconz"},
        {R"({"icons": "three"})", "config.icons"},
        {R"({"icons": -1})", "config.icons"},
        {R"({"slotGlow": 1})", "config.slotGlow"},
        {R"({"panelForm": "fold"})", "config.panelForm"},
        {R"({"passSlots": [6, 11]})", "config.passSlots"},
        {R"({"exitDelays": [500, "x"]})", "config.exitDelays[1]"},
        {R"({"start": {"delay": 0}})", "config.start.delay"},
        {R"([1])", "config"},
    };
    for (const auto& [config, field] : cases) {
        try {
            // Parsing alone has to throw here: kinds and field names can be judged without a room
            // or its content.
            engine::RoomTable::parse(std::string(R"({"config": )") + config + "}", "room.json", "Room");
            ADD_FAILURE() << config << " parsed";
        } catch (const rt::ContentError& e) {
            EXPECT_EQ(e.file, "room.json") << config;
            EXPECT_EQ(e.field, field) << config;
        }
    }
}

// A name the table gives that the content or the level lacks stops the level
// from loading, naming the file, the symbol and the field.
struct Broken {
    // Becomes the test's name, so it must stay different from the others once spaces and
    // apostrophes have turned into underscores.
    const char* what;
    const char* from;
    const char* to;
    const char* field;
};

class TableCheck : public ::testing::TestWithParam<Broken> {};

TEST_P(TableCheck, AMissingNameIsAContentError) {
    std::string table = kTable;
    const std::string from = GetParam().from;
    ASSERT_NE(table.find(from), std::string::npos) << from;
    // Replaces the first occurrence only. Some pieces therefore carry neighbouring text, as in
    // "view": "near", "when", which fits the first rule and not the second.
    table.replace(table.find(from), from.size(), GetParam().to);
    try {
        // Views, children and hooks can be checked only against a built room, so the whole fixture
        // is constructed inside the try.
        Fixture f(table);
        FAIL() << "loaded";
    } catch (const rt::ContentError& e) {
        EXPECT_EQ(e.file, "room.json");
        EXPECT_EQ(e.symbol, "Room");
        EXPECT_EQ(e.field, GetParam().field) << e.what();
    }
}

// Rows count from 0, so the second rule's first step is rules[1].then[0]. A step holding both set
// and clear is refused as a whole, hence no field follows its index. A bad name in a list of
// conditions is reported as rules[0].when, whether it stands alone or inside a joined condition.
INSTANTIATE_TEST_SUITE_P(
    Names, TableCheck,
    ::testing::Values(
        Broken{"view", R"("far": {"back": "near"})", R"("farr": {"back": "near"})", "views.farr"},
        Broken{"back target", R"("far": {"back": "near"})", R"("far": {"back": "nearr"})", "views.far.back"},
        Broken{"hotspot", R"({"hit1": "near"})", R"({"hit9": "near"})", "views.bg1.hotspots.hit9"},
        Broken{"hotspot's view", R"({"hit1": "near"})", R"({"hit1": "nowhere"})", "views.bg1.hotspots.hit1"},
        Broken{"button", R"("zs1": {"to")", R"("zs2": {"to")", "views.near.buttons.zs2"},
        Broken{"button's view", R"({"to": "far")", R"({"to": "fa")", "views.near.buttons.zs1.to"},
        Broken{"button's flag", R"("hideWhen": "lidOpen")", R"("hideWhen": "lidOpn")", "views.near.buttons.zs1.hideWhen"},
        Broken{"pick-up", R"(["thing5"])", R"(["thing55"])", "views.near.pickups[0]"},
        Broken{"target", R"(["hitstobj1",)", R"(["hitstobj9",)", "views.near.targets[0]"},
        Broken{"panel's hook", R"("onClose": "closed")", R"("onClose": "shut")", "panels[0].onClose"},
        Broken{"panel's item", R"("items": [1], "panel")", R"("items": [31], "panel")", "panels[0].items"},
        Broken{"removal flag", R"("when": "keyUsed")", R"("when": "keyUsd")", "removals[0].when"},
        Broken{"flag's number", R"("keyGone": "a4")", R"("keyGone": "a40")", "flags.keyGone"},
        Broken{"rule's flag", R"(["!keyUsed", "lidOpen"])", R"(["!keyUsed", "lidOpened"])", "rules[0].when"},
        Broken{"flag in a joined condition", R"(["!keyUsed", "lidOpen"])", R"(["!keyUsed&lidOpend"])", "rules[0].when"},
        Broken{"rule's path", R"({"hide": "hitstobj2"})", R"({"hide": "hitstobj3"})", "rules[0].then[1]"},
        Broken{"rule's hook", R"({"hook": "count"})", R"({"hook": "counted"})", "rules[2].then[0].hook"},
        Broken{"rule's view", R"("view": "near", "when")", R"("view": "nearby", "when")", "rules[0].view"},
        Broken{"unknown field", R"("iconFrame": [2])", R"("iconFrames": [2])", "rules[2].iconFrames"},
        Broken{"two steps in one", R"({"set": "lampLit", "when")", R"({"set": "lampLit", "clear": "lidOpen", "when")", "rules[1].then[0]"},
        Broken{"step's flag", R"("when": "!keyGone")", R"("when": "!keyGon")", "rules[1].then[0].when"}),
    [](const ::testing::TestParamInfo<Broken>& p) {
        std::string n = p.param.what;
        // gtest accepts only letters, digits and underscores in these names: "panel's hook"
        // becomes panel_s_hook. The cast matters because isalnum is undefined for negative char
        // values.
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(TableFlagsInProps, AFlagFramesPropNamingNoFlagIsAContentError) {
    std::string c = content();
    const std::string from = R"("lidOpen:2", "lampLit:3")";
    c.replace(c.find(from), from.size(), R"("lidOpen:2", "lampLt:3")");
    // The table stays whole, so the fault lies in the content alone. It is set by hand because
    // this test does not go through Fixture.
    gTable = kTable;
    rt::Runtime rt;
    rt::FakeServices fakes;
    FakeShell shell;
    rt.services = fakes.bundle();
    engine::registerClasses(rt.classes);
    rt.classes.add<TableRoom>("TableRoom");
    rt.library.loadText(c, "Room.clips.json");
    try {
        rt.start("Room");
        FAIL() << "loaded";
    } catch (const rt::ContentError& e) {
        EXPECT_EQ(e.symbol, "Room");
        // The error names the child that carries the faulty prop, and as its symbol the Room that
        // places it.
        EXPECT_EQ(e.field, "lamp");
    }
}

}  // namespace
