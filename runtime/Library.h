#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Symbol.h"

namespace rt {

class DisplayObject;
class Clip;

// Class name -> factory. Behaviour classes derive from Clip.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    template <class T>
    void add(const std::string& className) {
        factories_[className] = [] { return std::make_shared<T>(); };
    }
    void add(const std::string& className, Factory f) { factories_[className] = std::move(f); }
    bool has(const std::string& className) const { return factories_.count(className) != 0; }
    const Factory* find(const std::string& className) const;

private:
    std::map<std::string, Factory> factories_;
};

// Gives an object its placement's instance name and authored state.
void applyPlacement(DisplayObject& obj, const Placement& p);

// A content file that cannot be used: names the file, the symbol and the field.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& symbol, const std::string& field,
                 const std::string& what);
    std::string file, symbol, field;
};

// The symbols of every loaded *.clips.json, linked and checked as a whole.
class Library {
public:
    explicit Library(const ClassRegistry& classes) : classes_(classes) {}

    // Loads every *.clips.json under the given files or folders (folders are
    // searched recursively, in name order). All or nothing: on a ContentError
    // the library keeps what it had before.
    void load(const std::vector<std::filesystem::path>& paths);
    // Parses one document as if it were the file `name` (tests and tools).
    void loadText(const std::string& text, const std::string& name,
                  const std::filesystem::path& baseDir = ".");

    const SymbolDef* find(const std::string& symbol) const;
    // The symbol whose behaviour class is `className`.
    const SymbolDef* findByClass(const std::string& className) const;
    std::size_t size() const { return symbols_.size(); }

    // Builds an instance of a symbol (or of a class, through its symbol or, for a
    // class without one, as an empty clip). With a parent, the object is added to
    // it first. Clips show their first frame before this returns. nullptr when
    // neither is known.
    std::shared_ptr<DisplayObject> create(const std::string& symbol, Container* parent = nullptr) const;
    std::shared_ptr<Clip> createClass(const std::string& className, Container* parent = nullptr) const;
    template <class T>
    std::shared_ptr<T> createAs(const std::string& symbol) const {
        return std::dynamic_pointer_cast<T>(create(symbol));
    }

    // Builds an instance without its first showing (the timeline runs it later).
    std::shared_ptr<DisplayObject> build(const SymbolDef& def) const;
    std::shared_ptr<DisplayObject> build(const Placement& p) const;

private:
    std::shared_ptr<DisplayObject> build(const SymbolDef& def, const Placement* placement) const;
    struct Parsed;
    void commit(std::vector<Parsed>& docs);

    const ClassRegistry& classes_;
    std::map<std::string, std::shared_ptr<SymbolDef>> symbols_;
    std::map<std::string, const SymbolDef*> byClass_;
};

}  // namespace rt
