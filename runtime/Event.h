#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;

enum class EventType { Press, Tap, Release, Move, Over, Out, BackKey, Activate, Deactivate };

const char* eventTypeName(EventType t);

struct Event {
    EventType type = EventType::Press;
    std::shared_ptr<DisplayObject> target;         // the object hit
    std::shared_ptr<DisplayObject> currentTarget;  // the object the listener is on
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0;  // relative to currentTarget
    bool propagationStopped = false;
    bool defaultPrevented = false;  // the back key: consumed

    void stopPropagation() { propagationStopped = true; }
    void preventDefault() { defaultPrevented = true; }
};

// Identifies a listener so that registering it twice adds nothing: the receiver's
// address plus the member function (or an explicit name).
struct ListenerKey {
    const void* receiver = nullptr;
    std::string fn;
    bool operator==(const ListenerKey&) const = default;

    template <class M>
    static ListenerKey member(const void* receiver, M method) {
        std::string bytes(sizeof(M), '\0');
        std::memcpy(bytes.data(), &method, sizeof(M));
        return ListenerKey{receiver, bytes};
    }
    static ListenerKey named(const void* receiver, std::string name) {
        return ListenerKey{receiver, "#" + std::move(name)};
    }
};

using Handler = std::function<void(Event&)>;

}  // namespace rt
