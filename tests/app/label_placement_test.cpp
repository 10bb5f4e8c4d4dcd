// The labels of the home screen, the level select, the options panel and the quit
// dialog in all 33 languages, as drawn: each label's ink lies inside its button
// with a margin, and sits in the middle of the place the content gave it, in
// every script.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TextInk.h"
#include "app/render/Canvas.h"
#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "shell/TextTables.h"
#include "tools/script/Driver.h"
#include "tools/script/Game.h"
#include "tests/LevelSelect.h"

namespace {

struct Label {
    std::string where;  // path and language, for the messages
    std::string text;
    rt::Rect field;     // the text field's box on the stage
    rt::Rect button;    // the button it is drawn on; the field's box when none
    rt::Rect ink;       // where the text's pixels fall on the stage
};

// The shape a label is drawn on: its clip's first shape, when the label's box
// lies inside it.
rt::Rect buttonOf(const rt::TextField& field, const rt::Rect& box) {
    const rt::Container* parent = field.parent();
    if (!parent) return box;
    for (const auto& k : parent->children()) {
        const rt::Shape* s = k->asShape();
        if (!s || !k->visible) continue;
        rt::Rect r = k->stageBounds();
        if (r.contains(rt::Point{box.x + box.width / 2, box.y + box.height / 2})) return r;
    }
    return box;
}

struct Game {
    rt::Runtime rt;
    rt::FakeServices fakes;
    std::ostringstream out, err;
    tool::Driver driver{rt, fakes, out, err};

    explicit Game(int language) {
        rt.services = fakes.bundle();
        tool::registerGame(rt);
        tool::mountGame(rt.library);
        fakes.stores.open("Tarrowen").setInt("strloc", language);
        rt.start(tool::gameRoot());
        rt.scheduler.runDue();
    }
    bool play(const std::string& script) {
        std::istringstream in(script);
        return driver.run(in, "labels") == 0;
    }
};

std::vector<Label> labelsOf(Game& g, app::Canvas& canvas, const std::vector<std::string>& paths,
                            const std::string& language) {
    std::vector<Label> found;
    for (const std::string& path : paths) {
        auto obj = g.driver.resolve(path);
        rt::TextField* field = obj ? obj->asTextField() : nullptr;
        // The rate button's caption is a text of its own on each frame.
        if (obj && !field)
            if (const rt::Container* c = obj->asContainer())
                for (const auto& k : c->children())
                    if (k->visible && k->asTextField()) field = k->asTextField();
        EXPECT_TRUE(field) << path << " in " << language;
        if (!field) continue;
        Label l;
        l.where = path + " in " + language;
        l.text = field->text;
        l.field = field->stageBounds();
        l.button = buttonOf(*field, l.field);
        l.ink = textInk(canvas, field->format, field->text);
        l.ink.x += l.field.x;
        l.ink.y += l.field.y;
        found.push_back(l);
    }
    return found;
}

std::vector<Label> everyLabel(int language, app::Canvas& canvas) {
    const std::string name(shell::textTableName(language));
    Game g(language);
    std::vector<Label> all;
    auto add = [&](const std::vector<std::string>& paths) {
        auto found = labelsOf(g, canvas, paths, name);
        all.insert(all.end(), found.begin(), found.end());
    };
    EXPECT_TRUE(g.play("frames 100\nwait 1000\nframes 1\nwait 1\n")) << g.err.str();
    add({"play_btn.txt", "title1.txt", "Rate_mc.Rate"});
    EXPECT_TRUE(g.play("press play_btn\nwait 1\n")) << g.err.str();
    std::vector<std::string> level;
    for (int i = 1; i <= 10; ++i) level.push_back("coml.comlevel.levl" + std::to_string(i) + ".label.txt");
    level.push_back("more_btn.txt");
    add(level);
    EXPECT_TRUE(g.play(levelselect::pageTo(g.rt, 2) + "press coml.comlevel.levl2\nwait 20\ntap options\nadvert hide\nwait 520\n")) << g.err.str();
    add({"options.txt", "optionsPanel.menuBtn.txt", "optionsPanel.sound.txt", "optionsPanel.walk_mc.txt",
         "optionsPanel.levelSelectBtn.txt"});
    EXPECT_TRUE(g.play("tap optionsPanel.sound\nwait 1\n")) << g.err.str();
    add({"optionsPanel.sound.txt"});
    EXPECT_TRUE(g.play("key back\nwait 1\n")) << g.err.str();
    add({"gamesClose_mc.aru.txt", "gamesClose_mc.yes_btn.txt", "gamesClose_mc.no_btn.txt"});
    return all;
}

TEST(LabelPlacement, EveryLabelSitsInTheMiddleOfItsButtonInEveryLanguage) {
    app::Canvas canvas(1147, 659);
    for (int language = 1; language <= 33; ++language) {
        for (const Label& l : everyLabel(language, canvas)) {
            const std::string what = l.where + ": \"" + l.text + "\"";
            ASSERT_FALSE(l.ink.empty()) << what << " draws nothing";
            // Inside its button, clear of the edge.
            const double margin = l.button.width == l.field.width && l.button.height == l.field.height ? 2 : 4;
            EXPECT_GE(l.ink.x, l.button.x + margin) << what;
            EXPECT_LE(l.ink.right(), l.button.right() - margin) << what;
            EXPECT_GE(l.ink.y, l.button.y + margin) << what;
            EXPECT_LE(l.ink.bottom(), l.button.bottom() - margin) << what;
            // In the middle of its place, whatever the script: the field's box,
            // which the content centres in its button (the options button's
            // caption has its own strip under the icon).
            double inkMiddle = l.ink.y + l.ink.height / 2, fieldMiddle = l.field.y + l.field.height / 2;
            EXPECT_NEAR(inkMiddle, fieldMiddle, 2.0) << what;
        }
    }
}

}  // namespace
