#pragma once
#include <string>

#include "runtime/Clip.h"
#include "runtime/Library.h"

namespace engine {

// Slot marker pos<k> of the inventory bar.
class Slot : public rt::Clip {
public:
    int free = 0;      // 0 empty, 1 held
    int objectId = 0;  // item held, 0 for none
};

// Item icon stobj<N> in the bar.
class Icon : public rt::Clip {
public:
    int id = 0;       // item number
    int refid = 0;    // slot holding it
    int pressed = 0;  // set to 0 when placed, read by nothing
};

// The integer in a name after its first `prefix` characters ("thing12", 5 -> 12);
// 0 when there are no digits there.
int numberAfter(const std::string& name, std::size_t prefix);

// Slot, Icon and the engine's other content classes.
void registerClasses(rt::ClassRegistry& classes);

}  // namespace engine
