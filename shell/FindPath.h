#pragma once
#include <memory>
#include <string>

#include "runtime/Container.h"

namespace shell {

// The object at a dotted path of instance names below `from`, or nullptr.
template <class T = rt::DisplayObject>
std::shared_ptr<T> findPath(const rt::Container& from, const std::string& path) {
    const rt::Container* c = &from;
    std::shared_ptr<rt::DisplayObject> cur;
    std::size_t start = 0;
    while (true) {
        if (!c) return nullptr;
        std::size_t dot = path.find('.', start);
        cur = c->getChildByName(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (!cur || dot == std::string::npos) break;
        c = cur->asContainer();
        start = dot + 1;
    }
    return std::dynamic_pointer_cast<T>(cur);
}

}  // namespace shell
