#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Bar.h"
#include "engine/Config.h"
#include "engine/RoomTable.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace engine {

// The room engine: a level is a clip whose labelled frames are its views, with an
// inventory bar, close-up panels and input blockers standing on every frame. A
// level derives from Room; its room table (room.json beside its content) names
// its flags, views, panels, removals and use rules, and its hooks do the puzzle
// work the table cannot say.
class Room : public rt::Clip {
public:
    // The values that differ between the levels: room.json's "config", then the
    // level's constructor for what needs code.
    using Config = RoomConfig;

    // A close-up panel: the items whose icons open it, and what happens around it.
    struct PanelRow {
        std::vector<int> items{};
        int panel = 0;                                   // panel<k> / close<k>
        std::function<bool(Room&)> canOpen{};              // besides no panel open
        std::function<void(Room&)> onOpen{};               // after it is set to open
        std::function<void(Room&, Icon&)> onClose{};       // frame syncs of the close
        // The icon comes back while this holds (default: always); otherwise the
        // item leaves the bar, once, marked by `dropped`.
        std::function<bool(Room&)> keep{};
        bool* dropped = nullptr;
        bool keepOnOpen = false;   // opening leaves the item selected
        bool keepOnClose = false;  // closing leaves it selected, unglowed
    };

    // What a hook is called with: the selected item and the target's number
    // for a use rule's hook, zeros elsewhere.
    struct Use {
        int item = 0, target = 0;
    };
    using Hook = std::function<void(const Use&)>;

    // How close-up panels come and go (the seam behind cfg.panelForm): `open`
    // puts the panel in sight; `close` takes it away and calls `parked` once it
    // is parked, unless the close steps run at the click (Slide).
    struct PanelMotion {
        virtual ~PanelMotion() = default;
        virtual void open(Room& room, rt::Clip& panel) const = 0;
        virtual void close(Room& room, rt::Clip& panel, std::function<void()> parked) const = 0;
        virtual bool stepsAtClick() const { return false; }
        // The engine's three forms.
        static const PanelMotion& of(Config::PanelForm form);
    };
    // A level's own motion; none: the one of cfg.panelForm.
    const PanelMotion* panelMotion = nullptr;

    // Why the room's blocker panel_stop_mc is up; it drops only when none holds.
    enum class Block { Panel, Animation, Lock };

    Room();

    Config cfg;

    // ---- The room table and the level's hooks ----
    // Read from room.json beside the level's content when the level is built;
    // nullptr for a level without one (an empty room).
    const RoomTable* roomTable() const { return table_.get(); }
    // Puts a table in place (tests; the constructor reads room.json).
    void useRoomTable(RoomTable table);
    // A named function of the level for puzzle work, named by the table.
    void hook(const std::string& name, Hook fn);
    void runHook(const std::string& name, const Use& use);
    void runHook(const std::string& name);
    // A flag by its name in the table ("bagOpen") or numbered ("a1"); throws
    // std::invalid_argument for a name that is neither.
    bool& flag(const std::string& name);
    // A condition: a flag, "!flag" for its negation, "a&!b" for both.
    bool holds(const std::string& condition);
    // The flags changed: every object that follows them (FlagFrames and the
    // like) and the current view's hidden names catch up at once. The engine
    // calls it after a use, a pick-up, a panel's close and a delayed effect.
    void flagsChanged();
    // The removal table: each row whose flag holds and whose guard is unset
    // sets its guard and uses its items up.
    void runRemovals();

    // The close-up panels: room.json's panel rows (the zoom form's levels
    // still fill it in their constructors).
    std::vector<PanelRow> panelTable;

    // ---- State, public as the clips read and write it ----
    std::vector<std::string> backarray;
    bool gamestart = false;
    std::array<bool, 41> th{};  // item taken
    std::array<bool, 20> fr{};  // one-time removal done
    std::array<bool, 41> g{};   // piece of the counted item taken
    int gcout = 0;
    bool gvarr = false;

    std::array<double, 31> xpos{}, ypos{};  // slots' rest positions, 1..30
    int scount1 = 0, scount2 = 0, scount3 = 0;
    std::array<bool, 4> inVar{};  // 1..3: slot 6, 11, 16 held, as last found
    int space = 0;

    std::shared_ptr<Icon> dummy;  // the selection
    bool keepSelection = false;   // opening a panel keeps the selection (level 1)
    int num = 0;
    bool fix = false;
    rt::GlowFilter glow{0xFFFFFF, 1, 5, 5, 4, 4};
    rt::GlowFilter glow1{0xFFFFFF, 1, 7, 7, 5, 5};

    bool panelvar1 = false;
    double ms1 = 2.03;  // an unfolding panel's open scale
    bool exiting = false;  // the exit clip showed its last frame

    // ---- Children ----
    rt::DisplayObject* kid(const std::string& name) const;
    template <class T>
    T* kidAs(const std::string& name) const {
        return dynamic_cast<T*>(kid(name));
    }
    rt::Container* storagedevice() const;
    Slot* pos(int k) const;
    Icon* stobj(int n) const;
    rt::Clip* panel(int k) const;
    const PanelRow* panelRowOf(int item) const;
    void show(const std::string& name, bool on);
    // A clip by a dotted path from the level ("panel1_mc.shar"), or nullptr.
    rt::Clip* clipAt(const std::string& path) const;

    // ---- Inventory bar ----
    void addstoragefunction(rt::Event& e);
    void addfun1(rt::Event& e);
    // The zoom form's name for the same pick-up of a piece.
    void addstoragefunction1(rt::Event& e) { addfun1(e); }
    void addstorage(Icon* icon, int item);
    int getfreespace();
    void placeobj(Icon& icon);
    void move_inv();
    void checkout();
    // The arrows (their rule is cfg.arrows).
    void movenext_inv();
    void moveprev_inv();

    // The removal step, and the one-shot removals guarded by fr<guard>.
    void removeItem(int item);
    bool freeOnce(int guard, bool when, std::initializer_list<int> items);
    bool holdsSlot(int item) const;

    // ---- Views ----
    // The script of the view labelled `label`, run each time it shows (the
    // room table's views, and the zoom form's own). The label must be one of
    // the level's frames: a label the content lacks stops the level's
    // building with an error naming both.
    void view(const std::string& label, std::function<void()> script);
    void backfun();
    void currentbg(const std::string& label);
    virtual void startGame();
    void delayedStart();
    void goView(const std::string& label) { gotoAndStop(label); }

    // ---- Selection and use ----
    void selectfun(rt::Event& e);
    void hitobject(rt::Event& e);
    void stobjfixed(bool fixed);
    void clearGlows();

    // ---- Panels ----
    enum class PanelState { Closed, Open, Closing };
    PanelState panelState(int k) const;
    void openPanel(int item, int k);
    void closePanel(rt::Event& e);

    // ---- Blockers and the shell's cover ----
    void hideOphide();
    void showOphide();
    void block(Block why, bool on);
    bool blocked(Block why) const { return blocks_.count(why) != 0; }
    // Target clips end their animation with this: the blocker stays while a panel is open.
    void releasePanelStop() { block(Block::Animation, false); }
    void interAdFun();

    // ---- Delayed effects ----
    // Every timer a level sets for a later effect (a lock's result, an animation
    // step, a check): it runs only while this level is still the running level,
    // and keeps the level alive until then.
    void later(double ms, std::function<void(Room&)> fn);
    // A jump a delayed effect makes: only while the level still shows `from`
    // (its flags and removals stand either way).
    bool jumpFrom(const std::string& from, const std::string& to);

    // ---- Exit hand-off ----
    // The exit clip's last frame; the hand-off starts once per level object.
    void exitShown();
    void openfun();
    void tweeningFunc();
    bool running() const;

    // Wiring used by views and clips.
    void wirePickup(rt::DisplayObject* thing);
    void wireTarget(rt::DisplayObject* target);
    void wirePiece(rt::DisplayObject* piece);

    // The content holds what the engine's tables name: the bar on every frame
    // with its 30 slots and an icon per item, and each panel of the panel table
    // on every frame. Throws a ContentError naming the file, the symbol and what
    // is missing; the first main view checks it once.
    void verifyContent() const;

    // Named state for scripts: th<N>, g<N>, fr<N>, the bar's counters, and the
    // families a level adds with stateFamily.
    bool readState(const std::string& name, std::string& value) const override;
    // The flag a name gives ("open4", "th12"), or nullptr: content names flags
    // in the props of the engine's clip families.
    bool* flagNamed(const std::string& name);
    // The names of every numbered flag that is set, in one line: what a check
    // compares to see that a level stood still.
    std::string setFlags() const;

protected:
    template <std::size_t N>
    void stateFamily(const std::string& prefix, std::array<bool, N>& flags) {
        families_[prefix] = {flags.data(), N};
    }
    // A hotspot made to take presses, it and its children; nullptr when absent.
    rt::DisplayObject* armHotspot(const std::string& name);

    virtual void backAward() {}
    // Once, after the engine's first start of play: a level's own first steps.
    virtual void firstStart() {}
    void showIconAgain(Icon& icon);
    // move_inv's next-arrow rules for one pass.
    void passRules();
    // The first start of play of the level object: stop_mc and the slot glows,
    // then beginPlay.
    void startOnce();
    // The clock, the arrows, the slots' rest positions, the icons wired.
    void beginPlay();

    void setNext(bool on, double offAlpha = 0.5);
    void setPrev(bool on, double offAlpha = 0.5);
    bool held(int k) const;
    // verifyContent, the first time a main view shows.
    void verifyOnce();

private:
    // Frame script of a main view: stop, start of play, arrows.
    void mainView(const std::string& label);
    // Common steps of every other view.
    void closeView(const std::string& label, const std::string& backTarget);
    // The table's use rules: the first row that fits runs its steps.
    void useRules(int item, int target);
    bool* numberedFlag(const std::string& name);
    void tableView(const RoomTable::View& v);
    void tableHotspot(rt::Event& e);
    void tableButton(rt::Event& e);
    void applyHidden(const RoomTable::View& v);
    void runStep(const RoomTable::Action& a, const Use& use);
    void checkTable() const;
    void finishClose(int k, int item);
    void closeSteps(int k, int item);
    void exitStep(std::size_t step);
    void endJump();
    void layoutPage();
    void restFrom(int first, int shift);
    void checkoutPerPage();
    void movenextPerPage();
    void moveprevPerPage();
    std::string numbered(const std::string& pattern, int n) const;

    std::map<int, PanelState> panels_;
    std::map<int, int> openedBy_;  // panel -> the item that opened it
    std::set<Block> blocks_;
    bool exitStarted_ = false;
    bool verified_ = false;
    std::map<std::string, std::pair<bool*, std::size_t>> families_;
    std::unique_ptr<RoomTable> table_;
    std::map<std::string, Hook> hooks_;
};

}  // namespace engine
