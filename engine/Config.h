#pragma once
// The values that differ between the levels (Room::Config).
#include <array>
#include <string>
#include <vector>

namespace engine {

struct RoomConfig {
    int level = 0;               // clock, score and hand-off number
    int icons = 0;               // stobj1..stobj<icons>
    int glowSlots = 20;          // slot markers cleared with the icons' glows (zoom form: 30)
    int startGlowSlots = 28;     // slot markers cleared by the first start (zoom form: none)
    bool slotGlow = false;       // the selected icon's slot glows too (glow1)
    int pageCap = 5;             // last page the next arrow reaches (levels 1, 4, 5: 4)
    bool checkoutAfterRaise = false;  // raise the page, then checkout (levels 1, 4)
    // The next arrow's rule: level 2's, which remembers in inVar what it last
    // found and tests slots 5, 6, 11 and 16 on every page; or the zoom form's,
    // decided by the page shown alone.
    enum class Arrows { Memo, PerPage } arrows = Arrows::Memo;
    // The Memo rule's slots, page by page: a slot held on page 0, 1, 2
    // lights the next arrow (level 4: 6, 11, 16).
    std::array<int, 3> passSlots = {5, 11, 16};
    int takenMax = 33;           // th<N> is set for N up to this

    // Numbers are read from names after fixed prefixes.
    std::size_t thingPrefix = 5;   // pick-ups "thing12"
    std::size_t targetPrefix = 8;  // use targets "hitstobj7" (level 1: 5)
    std::size_t piecePrefix = 5;   // counted item's pieces (level 7: 7)
    std::string pieceFamily = "g"; // the flags of the pieces taken (level 7: its own)

    // The counted item: taken from pieces, held in one slot.
    int countedItem = 0;          // 0: none
    int countedPieces = 0;
    std::string countText = "txt2";  // the icon's count field ("" shows none; level 7 "battery_txt")

    // Views that are main views: no back button shows there.
    std::vector<std::string> mainViews = {"bg1"};

    // How close-up panels come and go. Unfold (levels 2, 3): from scale 0 to
    // openScale at the open place, folded back and parked, the close steps at
    // the end of the fold. Instant (level 1): put in place at once, closed at
    // once by its own button. Slide (levels 6, 7): slides between the park
    // and the open place, the close steps at the click.
    enum class PanelForm { Unfold, Instant, Slide } panelForm = PanelForm::Unfold;
    double panelOpenX = 940, panelOpenY = 26;
    double panelParkX = -580, panelParkY = 325;
    double panelOpenTime = 0.5, panelCloseTime = 0.4;
    bool compactOnOpen = true;   // opening a panel closes the bar's gaps first
    std::string panelName = "panel%_mc", closeName = "close%_mc";  // % is the number

    // The start of play: the main view starts it after delayMs (0: in its
    // own frame script); with eachShowing false a later showing of a main
    // view only wires the back button (level 5), else it also drops the
    // animation and lock blockers and covers the options button again.
    // With arrowsAsDrawn the first start leaves the bar's arrows and their
    // blockers as the content draws them (level 1). With hidesStop each start
    // also hides the room's blocker stop_mc (level 4). A delayed start does
    // nothing once the level was left.
    struct StartPlay {
        double delayMs = 10;
        bool eachShowing = true;
        bool arrowsAsDrawn = false;
        bool hidesStop = false;
    } start;

    // The exit hand-off: delays from the exit clip's last frame to the calls
    // (level 1 waits twice), the end screen, and whether the store is told.
    std::vector<double> exitDelays = {500};
    std::string endScreen = "escapepage";
    bool exitTellsStore = true;
};

}  // namespace engine
