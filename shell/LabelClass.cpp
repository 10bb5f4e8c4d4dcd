/*
 * Fills label clips with text in the active language. A frame script stops the clip and defers the
 * lookup with a zero timeout; fetch then passes the key through Mainclass and writes the answer
 * into the clip's "txt" field. registerLabelClasses ties class names to keys, so one class serves
 * all the plain labels.
 */
#include "shell/LabelClass.h"

#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "shell/Mainclass.h"

namespace shell {

LabelClass::LabelClass(std::string key) : key_(std::move(key)) {
    addFrameScript(1, this, &LabelClass::firstFrame);
}

void LabelClass::firstFrame() {
    stop();
    rt::setTimeout(0, this, &LabelClass::hdd);
}

void LabelClass::hdd() {
    Mainclass* m = Mainclass::instance();
    // The level is read when the timeout fires, not at construction: with lev 3 an empty key
    // becomes "IDS_TR_LEVELCOM_3=".
    fetch(key_.empty() && m ? "IDS_TR_LEVELCOM_" + std::to_string(m->lev) + "=" : key_);
}

void LabelClass::fetch(const std::string& key) {
    Mainclass* m = Mainclass::instance();
    if (!m) return;
    // commanString1 carries the key in and commanString2 the text out. Both are shared by every
    // label, so the three steps must stay together in this order.
    m->commanString1 = key;
    m->getLanguage();
    if (auto t = child<rt::TextField>("txt")) t->text = m->commanString2;
}

SoundToggle::SoundToggle() : LabelClass("IDS_TR_SOUND_OFF=") {
    // The base constructor has already scripted frame 1 with the "off" key; this adds the "on"
    // text for frame 2.
    addFrameScript(2, this, &SoundToggle::secondFrame);
}

void SoundToggle::secondFrame() {
    stop();
    rt::setTimeout(0, this, &SoundToggle::hdd1);
}

void SoundToggle::hdd1() { fetch("IDS_TR_SOUND_ON="); }

namespace {
struct LabelKind {
    const char* className;
    const char* key;
};
constexpr LabelKind kLabels[] = {
    {"lbl_PLAY", "IDS_TR_PLAY="},
    {"lbl_Title", "IDS_TR_Title="},
    {"lbl_MORE_GAMES", "IDS_TR_MORE_GAMES="},
    {"lbl_LEVEL_1", "IDS_TR_LEVEL_1="},
    {"lbl_LEVEL_2", "IDS_TR_LEVEL_2="},
    {"lbl_LEVEL_3", "IDS_TR_LEVEL_3="},
    {"lbl_LEVEL_4", "IDS_TR_LEVEL_4="},
    {"lbl_LEVEL_5", "IDS_TR_LEVEL_5="},
    {"lbl_LEVEL_6", "IDS_TR_LEVEL_6="},
    {"lbl_LEVEL_7", "IDS_TR_LEVEL_7="},
    {"lbl_LEVEL_8", "IDS_TR_LEVEL_8="},
    {"lbl_LEVEL_9", "IDS_TR_LEVEL_9="},
    {"lbl_COMING_SOON", "IDS_TR_COMING_SOON="},
    {"lbl_OPTION", "IDS_TR_OPTION="},
    {"lbl_MENU", "IDS_TR_MENU="},
    {"lbl_WALKTHROUGH", "IDS_TR_WALKTHROUGH="},
    {"lbl_LEVEL_SELECT", "IDS_TR_LEVEL_SELECT="},
    {"lbl_ARE_YOU_SURE", "IDS_TR_ARE_YOU_SURE="},
    {"lbl_YES", "IDS_TR_YES="},
    {"lbl_NO", "IDS_TR_NO="},
    {"lbl_LEVEL_SCORE", "IDS_TR_LEVEL_SCORE="},
    {"lbl_LEVELCOM", ""},
    {"lbl_CONGRATULATION", "IDS_TR_CONGRATULATION="},
    {"lbl_OVER_ALL_TIME", "IDS_TR_OVER_ALL_TIME="},
    {"lbl_GAME_SCORE", "IDS_TR_GAME_SCORE="},
    {"lbl_NEXT", "IDS_TR_NEXT="},
    {"lbl_REPLAY", "IDS_TR_REPLAY="},
};
}  // namespace

void registerLabelClasses(rt::ClassRegistry& classes) {
    for (const LabelKind& k : kLabels) {
        std::string key = k.key;
        // The factory captures its own copy of the key, as it runs long after this loop has ended.
        classes.add(k.className, [key] { return std::make_shared<LabelClass>(key); });
    }
    classes.add<SoundToggle>("SoundToggle");
}

}  // namespace shell
