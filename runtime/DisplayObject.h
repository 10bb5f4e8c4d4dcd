#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/Event.h"
#include "runtime/Geometry.h"

namespace rt {

class Container;
class Clip;
class Shape;
class TextField;
class Stage;
struct SymbolDef;

struct GlowFilter {
    std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
    double alpha = 1;                // 0..1; more than 1 is taken as 1
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false, knockout = false;

    GlowFilter() = default;
    GlowFilter(std::uint32_t color, double alpha, double blurX, double blurY, double strength,
               int quality, bool inner = false, bool knockout = false);
    bool operator==(const GlowFilter&) const = default;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    bool buttonMode = false;
    std::vector<GlowFilter> filters;

    // The content symbol this object was built from ("" when made by code).
    const std::string& symbolName() const { return symbolName_; }

    Container* parent() const { return parent_; }
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    Container* root() const;

    virtual Container* asContainer() { return nullptr; }
    virtual Clip* asClip() { return nullptr; }
    virtual Shape* asShape() { return nullptr; }
    virtual TextField* asTextField() { return nullptr; }
    // A named piece of game state kept by the object (a level's flag "open4" or
    // counter "scount1"), as text, for scripts that check state; false when the
    // object keeps nothing of that name.
    virtual bool readState(const std::string& name, std::string& value) const {
        (void)name, (void)value;
        return false;
    }
    const Container* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }

    // Transform from this object's space to its parent's.
    Matrix matrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
    // Transform from this object's space to the stage's.
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverse().apply(p); }

    // Bounds of the content in this object's own space (children included).
    virtual Rect localBounds() const { return Rect{}; }
    // Bounds in another object's space (nullptr: the stage's).
    Rect getBounds(const DisplayObject* space) const;
    Rect stageBounds() const { return getBounds(nullptr); }

    // Bounds in the parent's space; setting one sets the scale on that axis.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // Stage coordinates. shapeFlag tests the content's own shapes instead of the box.
    bool hitTestPoint(double sx, double sy, bool shapeFlag = false) const;
    // Axis-aligned stage boxes overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // Local point on this object's own content (leaves: the primitive's shape).
    virtual bool hitContent(Point local) const;

    // Visible in the tree: this and every ancestor visible.
    bool visibleInTree() const;

    // The object follows the pointer, keeping the offset of the press.
    void startDrag(bool lockCenter = false);
    void stopDrag();

    // Listeners. Registering the same (receiver, member) twice adds nothing.
    template <class T, class R>
    void on(EventType type, T* receiver, void (R::*fn)(Event&)) {
        addListener(type, ListenerKey::member(receiver, fn),
                    [receiver, fn](Event& e) { (receiver->*fn)(e); }, tokenOf(receiver));
    }
    template <class T, class R>
    void on(EventType type, T* receiver, void (R::*fn)()) {
        addListener(type, ListenerKey::member(receiver, fn),
                    [receiver, fn](Event&) { (receiver->*fn)(); }, tokenOf(receiver));
    }
    template <class T, class M>
    void off(EventType type, T* receiver, M fn) {
        removeListener(type, ListenerKey::member(receiver, fn));
    }
    // `receiver` (optional) is the display object whose member the handler calls:
    // the listener holds it weakly and keeps it alive while the handler runs.
    void addListener(EventType type, ListenerKey key, Handler fn,
                     const DisplayObject* receiver = nullptr);
    void removeListener(EventType type, const ListenerKey& key);
    void removeAllListeners();
    bool hasListener(EventType type) const;
    bool hasListener(EventType type, const ListenerKey& key) const;
    std::size_t listenerCount(EventType type) const;
    template <class T, class M>
    bool hasListener(EventType type, T* receiver, M fn) const {
        return hasListener(type, ListenerKey::member(receiver, fn));
    }

    // Runs this object's listeners of e.type with e.currentTarget set to this.
    void dispatchHere(Event& e);

    // A token that expires when this object is destroyed.
    std::weak_ptr<const void> aliveToken() const { return alive_; }

    // Frame advance hook for clips; the stage calls it once per display frame.
    virtual void advanceFrame() {}

    // Where a drawing of the tree keeps its record of this object between
    // frames, found without a search: whose record it is and the record.
    // Nothing but that drawing reads it.
    struct DrawNote {
        const void* owner = nullptr;
        void* record = nullptr;
    };
    mutable DrawNote drawNote;

protected:
    friend class Container;
    friend class Library;
    std::string symbolName_;

private:
    template <class T>
    static const DisplayObject* tokenOf(T* receiver) {
        if constexpr (std::is_base_of_v<DisplayObject, T>)
            return static_cast<const DisplayObject*>(receiver);
        else
            return nullptr;
    }

    struct Listener {
        EventType type;
        ListenerKey key;
        Handler fn;
        const DisplayObject* receiver;
        std::weak_ptr<const void> alive;
        std::uint64_t id;
    };
    std::vector<Listener> listeners_;
    Container* parent_ = nullptr;
    std::shared_ptr<const int> alive_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
