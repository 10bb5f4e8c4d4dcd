#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Symbol.h"

namespace rt {

class DisplayObject;
class Clip;

// Class name -> factory, with the props its instances may be given. A name
// registered twice is an error naming both places (a class silently replaced
// would change a level's behaviour without a word).
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    template <class T>
    void add(const std::string& className, PropSchema props = {},
             std::source_location where = std::source_location::current()) {
        add(className, [] { return std::make_shared<T>(); }, std::move(props), where);
    }
    void add(const std::string& className, Factory f, PropSchema props = {},
             std::source_location where = std::source_location::current());
    // Classes that take no props, each under its name, in order:
    // addEach<Book, Shar>({"Book", "Shar"}). A name left out is an error.
    template <class... T>
    void addEach(const std::array<const char*, sizeof...(T)>& names,
                 std::source_location where = std::source_location::current()) {
        std::size_t i = 0;
        ((requireName(names[i], where), add<T>(names[i], {}, where), ++i), ...);
    }
    bool has(const std::string& className) const { return entries_.count(className) != 0; }
    const Factory* find(const std::string& className) const;
    // nullptr when the class takes no props.
    const PropSchema* props(const std::string& className) const;

private:
    void requireName(const char* className, std::source_location where) const;
    struct Entry {
        Factory factory;
        PropSchema props;
        std::string where;
    };
    std::map<std::string, Entry> entries_;
};

// A class registered twice.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

// The symbols of the loaded content, linked and checked as a whole. Each content
// folder is a namespace: a symbol is looked up in its own folder first, then in
// the namespaces it falls back on (a level: the shared room pieces, then the
// shell's), so two folders may define the same name.
class Library {
public:
    explicit Library(const ClassRegistry& classes) : classes_(classes) {}

    // Mounts a namespace of every *.clips.json under the given files or folders
    // (folders searched recursively, in name order). Pictures must lie inside
    // the folder. With `loadWithClass`, loading waits until that class is first
    // built (a level's content loads when the shell builds the level); otherwise
    // it loads now. All or nothing: on a ContentError the library keeps what it
    // had before. Mounting into a loaded namespace adds to it.
    void mount(const std::string& space, const std::vector<std::filesystem::path>& paths,
               const std::vector<std::string>& fallbacks = {}, const std::string& loadWithClass = "");
    // Into the namespace "main" (fixtures, tools).
    void load(const std::vector<std::filesystem::path>& paths) { mount("main", paths); }
    // Parses one document as if it were the file `name` (tests and tools).
    void loadText(const std::string& text, const std::string& name,
                  const std::filesystem::path& baseDir = ".", const std::string& space = "main",
                  const std::vector<std::string>& fallbacks = {});
    // Loads every namespace still waiting for its class (checks all content).
    void loadAll();
    bool loaded(const std::string& space) const;

    // A symbol in any loaded namespace (the first mounted wins), or as seen
    // from `space`.
    const SymbolDef* find(const std::string& symbol) const;
    const SymbolDef* find(const std::string& symbol, const std::string& space) const;
    // The symbol whose behaviour class is `className`, loading its namespace
    // first if it waits for that class.
    const SymbolDef* findByClass(const std::string& className) const;
    std::size_t size() const;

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
    struct Parsed;
    struct Space {
        std::string name;
        std::vector<std::filesystem::path> paths;
        std::vector<std::string> fallbacks;
        std::string loadWithClass;
        bool loaded = false;
        std::map<std::string, std::shared_ptr<SymbolDef>> symbols;
    };
    std::shared_ptr<DisplayObject> build(const SymbolDef& def, const Placement* placement) const;
    Space& space(const std::string& name, const std::vector<std::string>& fallbacks);
    void loadSpace(Space& s, const std::vector<std::filesystem::path>& paths) const;
    void commit(Space& s, std::vector<Parsed>& docs) const;
    std::vector<const Space*> chain(const Space& s) const;
    void checkProps(const SymbolDef& s, std::size_t index, const Placement& p) const;

    const ClassRegistry& classes_;
    // Loading a level's namespace on demand happens inside const lookups.
    mutable std::vector<std::unique_ptr<Space>> spaces_;  // mount order
    mutable std::map<std::string, const SymbolDef*> byClass_;
};

}  // namespace rt
