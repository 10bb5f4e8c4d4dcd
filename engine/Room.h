#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Bar.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace engine {

// The room engine: a level is a clip whose labelled frames are its views, with an
// inventory bar, close-up panels and input blockers standing on every frame. A
// level derives from Room, fills in its tables and overrides the few steps where
// it differs.
class Room : public rt::Clip {
public:
    // What differs between the levels on this form.
    struct Config {
        int level = 2;               // clock, score and hand-off number
        int icons = 20;              // stobj1..stobj<icons>
        int glowSlots = 20;          // slot markers cleared with the icons' glows
        int startGlowSlots = 28;     // slot markers cleared by the first start
        bool slotGlow = false;       // the selected icon's slot glows too (glow1)
        int pageCap = 5;             // last page the next arrow reaches
        bool checkoutAfterRaise = false;  // raise the page, then checkout
        int countedItem = 0;         // item gathered from pieces (0: none)
        int countedPieces = 0;
        int takenMax = 33;           // th<N> is set for N up to this
        std::string endScreen = "escapepage";
    };

    Room();

    Config cfg;

    // ---- Tables a level supplies ----
    std::vector<std::string> bg1array;              // hotspot K -> view ("" at 0)
    std::map<std::string, std::string> subviews;    // sub-view button -> view
    std::map<int, int> panelOf;                     // item -> its close-up panel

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
    int num = 0;
    bool fix = false;
    rt::GlowFilter glow{0xFFFFFF, 1, 5, 5, 4, 4};
    rt::GlowFilter glow1{0xFFFFFF, 1, 7, 7, 5, 5};

    bool panelvar1 = false;
    double ms1 = 2.03;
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
    void show(const std::string& name, bool on);

    // ---- Inventory bar ----
    void addstoragefunction(rt::Event& e);
    void addfun1(rt::Event& e);
    void addstorage(Icon* icon, int item);
    int getfreespace();
    void placeobj(Icon& icon);
    void move_inv();
    void checkout();
    virtual void movenext_inv();
    virtual void moveprev_inv();

    // The removal step, and the one-shot removals guarded by fr<guard>.
    void removeItem(int item);
    bool freeOnce(int guard, bool when, std::initializer_list<int> items);
    bool holdsSlot(int item) const;

    // ---- Views ----
    void hitfun(rt::Event& e);
    void zsssfun(rt::Event& e);
    void backfun();
    void currentbg(const std::string& label);
    virtual void startGame();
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
    // Target clips end their animation with this: the blocker stays while a panel is open.
    void releasePanelStop();
    void interAdFun();

    // ---- Exit hand-off ----
    void exitShown();
    virtual void openfun();
    void tweeningFunc();
    bool running() const;

    // Wiring used by views and clips.
    void wirePickup(rt::DisplayObject* thing);
    void wireTarget(rt::DisplayObject* target);
    void wirePiece(rt::DisplayObject* piece);

protected:
    // Frame script of a main view: stop, start of play, arrows, hotspots.
    void mainView(const std::string& label);
    // Common steps of every other view.
    void closeView(const std::string& label, const std::string& backTarget);

    virtual void backAward() {}
    virtual void useRules(int item, int target) { (void)item, (void)target; }
    // The panel's own closing step; the default shows the icon again.
    virtual void closeStep(int k, Icon& icon);
    void showIconAgain(Icon& icon);
    // move_inv's next-arrow rules for one pass.
    virtual void passRules();
    virtual void startOnce();

    void setNext(bool on, double offAlpha = 0.5);
    void setPrev(bool on, double offAlpha = 0.5);
    bool held(int k) const;

private:
    void finishClose(int k);
    void endJump();
    void layoutPage();
    int itemOfPanel(int k) const;

    std::map<int, PanelState> panels_;
    mutable rt::Container* bar_ = nullptr;
};

}  // namespace engine
