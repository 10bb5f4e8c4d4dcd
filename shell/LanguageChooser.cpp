/*
 * Runs the language list: startfunloc fills the box and its entries from larr and larr1, hovering
 * opens and closes the list, and click_fun takes a choice. The choice is kept in strloc, loc1 and
 * loc2, from which startfunloc restores the box when the screen is set up again.
 */
#include <algorithm>
#include <charconv>

#include "shell/Mainclass.h"

namespace shell {

namespace {
void showFlag(const std::shared_ptr<rt::Clip>& flag, const char* label) {
    if (flag) flag->gotoAndStop(std::string(label));
}
}  // namespace

void Mainclass::startfunloc() {
    auto box = child<rt::Clip>("combobox");
    auto list = child<rt::Clip>("langbox");
    if (!box || !list) return;
    auto boxText = box->child<rt::TextField>("txt");
    auto boxFlag = box->child<rt::Clip>("flag");
    // Entry 1 is the default, overwritten just below once a language has been chosen.
    if (boxText) boxText->text = larr[1];
    showFlag(boxFlag, larr1[1]);
    if (loc1) {
        if (boxText) boxText->text = *loc1;
        if (boxFlag && loc2) boxFlag->gotoAndStop(*loc2);
    }
    showRateFrame();
    list->visible = false;
    box->buttonMode = true;
    // Both clips get both listeners, so the list shows again when the pointer passes from the box
    // onto it.
    for (const auto& c : {box, list}) {
        c->on(rt::EventType::Over, this, &Mainclass::showLangList);
        c->on(rt::EventType::Out, this, &Mainclass::hideLangList);
    }
    for (int i = 1; i <= 33; ++i) {
        auto entry = list->child<rt::Clip>("lb" + std::to_string(i));
        if (!entry) continue;
        entry->on(rt::EventType::Press, this, &Mainclass::click_fun);
        if (auto t = entry->child<rt::TextField>("txt")) t->text = larr[static_cast<std::size_t>(i)];
        showFlag(entry->child<rt::Clip>("flag"), larr1[static_cast<std::size_t>(i)]);
    }
}

void Mainclass::showLangList() {
    if (auto l = getChildByName("langbox")) l->visible = true;
}

void Mainclass::hideLangList() {
    if (auto l = getChildByName("langbox")) l->visible = false;
}

void Mainclass::click_fun(rt::Event& e) {
    auto entry = std::dynamic_pointer_cast<rt::Clip>(e.currentTarget);
    if (!entry) return;
    // Only a press on the name chooses; the flag and the background do not.
    auto name = entry->child<rt::TextField>("txt");
    if (!name || e.target != name) return;
    const std::string& id = entry->name;
    int i = 0;
    // Skips the two letters of the name: "lb12" gives 12. The min keeps the start inside a shorter
    // name, and the end check refuses trailing characters, as in "lb3x".
    auto [end, ec] = std::from_chars(id.data() + std::min<std::size_t>(2, id.size()), id.data() + id.size(), i);
    if (ec != std::errc{} || end != id.data() + id.size() || i < 1 || i > 33) return;
    strloc = i;
    loc1 = name->text;
    auto flag = entry->child<rt::Clip>("flag");
    // Stored as a frame number, not a label, so the box's flag must have the same frame order as
    // the entry's.
    if (flag) loc2 = flag->currentFrame();
    if (auto box = child<rt::Clip>("combobox")) {
        if (auto t = box->child<rt::TextField>("txt")) {
            t->text.clear();
            t->text = *loc1;
        }
        if (auto f = box->child<rt::Clip>("flag"); f && loc2) f->gotoAndStop(*loc2);
    }
    showRateFrame();
    getLanguage();
    loadcook();
    hideLangList();
}

}  // namespace shell
