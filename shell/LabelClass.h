#pragma once
#include <string>

#include "runtime/Clip.h"
#include "runtime/Library.h"

namespace shell {

// A clip whose text field "txt" shows one key of the active language, fetched
// just after its first frame shows. An empty key means the heading of the level
// just finished ("IDS_TR_LEVELCOM_" + lev).
class LabelClass : public rt::Clip {
public:
    explicit LabelClass(std::string key);

    const std::string& key() const { return key_; }
    void hdd();

protected:
    void fetch(const std::string& key);

private:
    void firstFrame();
    std::string key_;
};

// The options panel's sound toggle: frame 1 offers "sound off" while the music
// plays, frame 2 "sound on" while muted.
class SoundToggle : public LabelClass {
public:
    SoundToggle();
    void hdd1();

private:
    void secondFrame();
};

// Registers the 28 label classes under their class names ("lbl_PLAY", ...).
void registerLabelClasses(rt::ClassRegistry& classes);

}  // namespace shell
