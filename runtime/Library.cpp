/*
 * Loads symbol definitions from content files into named spaces and builds display objects from
 * them. A load reads and parses its files first, then commit() links them against the space and
 * its fallbacks, and only a load that passes each check changes the library. Building looks up a
 * definition, hands it to the clip's constructor through a per-thread slot, and runs the
 * registered factory of its class if it has one. A space mounted with a class name stays unread
 * until that class is asked for or loadAll() is called.
 */
#include "runtime/Library.h"

#include <algorithm>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "runtime/BuildContext.h"
#include "runtime/Clip.h"
#include "runtime/Container.h"
#include "runtime/ContentParse.h"
#include "runtime/SafeFile.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace rt {

namespace fs = std::filesystem;

namespace {
// A one-place slot between build() and the constructor of the clip being built: a factory takes no
// arguments, so the definition and placement travel this way. It is per thread, so builds on
// different threads do not see each other's context.
thread_local BuildContext pendingBuild;
}

void setBuildContext(BuildContext ctx) { pendingBuild = ctx; }
// Taking also empties the slot, so a context serves one clip and a clip constructed later without
// one does not pick it up.
BuildContext takeBuildContext() { return std::exchange(pendingBuild, BuildContext{}); }

// A second registration of a name is an error that names both source positions; the first entry is
// kept. Nothing here replaces or removes an entry.
void ClassRegistry::add(const std::string& className, Factory f, PropSchema props, std::source_location where) {
    std::string here = std::string(where.file_name()) + ":" + std::to_string(where.line());
    if (auto it = entries_.find(className); it != entries_.end())
        throw RegistryError("class \"" + className + "\" registered twice: at " + it->second.where + " and at " + here);
    entries_.emplace(className, Entry{std::move(f), std::move(props), here});
}

// To be called before the name becomes a std::string, which must not be constructed from a null
// pointer.
void ClassRegistry::requireName(const char* className, std::source_location where) const {
    if (!className)
        throw RegistryError("a class listed without a name at " + std::string(where.file_name()) + ":" +
                            std::to_string(where.line()));
}

const ClassRegistry::Factory* ClassRegistry::find(const std::string& className) const {
    auto it = entries_.find(className);
    return it == entries_.end() ? nullptr : &it->second.factory;
}

// An unknown class and a class with an empty schema both give nullptr, which checkProps() reports
// as taking no props.
const PropSchema* ClassRegistry::props(const std::string& className) const {
    auto it = entries_.find(className);
    return it == entries_.end() || it->second.props.empty() ? nullptr : &it->second.props;
}

namespace {
// Puts together the parts that are known, for example: a.clips.json: symbol "Door", field "class":
// unknown class "Gate". Empty parts are left out, so a fault of a whole file reads as path and
// message.
std::string describe(const std::string& file, const std::string& symbol, const std::string& field,
                     const std::string& what) {
    std::string s = file;
    if (!symbol.empty()) s += ": symbol \"" + symbol + "\"";
    if (!field.empty()) s += ", field \"" + field + "\"";
    return s + ": " + what;
}
}  // namespace

ContentError::ContentError(const std::string& file_, const std::string& symbol_,
                           const std::string& field_, const std::string& what)
    : std::runtime_error(describe(file_, symbol_, field_, what)),
      file(file_),
      symbol(symbol_),
      field(field_) {}

// One parsed file that is not yet part of the library. The file name is kept for the errors
// commit() may raise; the symbols are shared so that they can move into the space's map by
// pointer.
struct Library::Parsed {
    std::string file;
    std::vector<std::shared_ptr<SymbolDef>> symbols;
};

// Finds a space or creates it. Fallbacks must be mounted earlier and cannot change later, so a
// space can never fall back on itself, directly or through others. Mounting again with an empty
// list accepts the fallbacks the space already has.
Library::Space& Library::space(const std::string& name, const std::vector<std::string>& fallbacks) {
    for (auto& sp : spaces_)
        if (sp->name == name) {
            if (!fallbacks.empty() && fallbacks != sp->fallbacks)
                throw ContentError(name, "", "", "namespace mounted again with other fallbacks");
            return *sp;
        }
    for (const std::string& f : fallbacks) {
        bool known = false;
        for (auto& sp : spaces_) known = known || sp->name == f;
        if (!known) throw ContentError(name, "", "", "falls back on \"" + f + "\", which is not mounted");
    }
    // Spaces are held by pointer, so the reference returned here and the pointers in chain()
    // survive the growth of the list.
    spaces_.push_back(std::make_unique<Space>());
    spaces_.back()->name = name;
    spaces_.back()->fallbacks = fallbacks;
    return *spaces_.back();
}

void Library::mount(const std::string& name, const std::vector<fs::path>& paths,
                    const std::vector<std::string>& fallbacks, const std::string& loadWithClass) {
    Space& s = space(name, fallbacks);
    // With a class name, the paths are only noted; findByClass() or loadAll() reads them later.
    // Mounting again before that adds further paths. Once the space is loaded there is nothing
    // left to wait for, so new paths are read at once.
    if (!loadWithClass.empty() && !s.loaded) {
        s.paths.insert(s.paths.end(), paths.begin(), paths.end());
        s.loadWithClass = loadWithClass;
        return;
    }
    loadSpace(s, paths);
}

namespace {

// Compares whole path components, so /a/bc is not inside /a/b though the text starts alike. Links
// and ".." are not resolved here: both paths must be canonical already.
bool inside(const fs::path& root, const fs::path& file) {
    auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return r == root.end();
}

// The files a content folder was installed with, listed one a line in
// "<folder>.files" beside it (written by the build); none when there is no list.
std::vector<std::string> expectedFiles(const fs::path& folder) {
    fs::path f = folder;
    // A path with a trailing slash has an empty file name: "data/content/" is first cut to
    // "data/content", which leads to the list "data/content.files".
    if (f.filename().empty()) f = f.parent_path();
    std::string text, why;
    if (readRegularFile(f.parent_path() / (f.filename().string() + ".files"), text, why, kMaxReadBytes,
                        /*followLinks=*/true) != ReadResult::Read)
        return {};
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t lf = text.find('\n', at);
        // The last line may lack its line feed; at then ends up past the text and stops the loop.
        // Blank lines and a trailing carriage return are dropped.
        if (lf == std::string::npos) lf = text.size();
        std::string line = text.substr(at, lf - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
        at = lf + 1;
    }
    return out;
}

}  // namespace

// Works in three stages: collect the files, parse them all, then commit. A missing folder, a bad
// file or a failed link throws before the space changes, and loaded stays false, so a later
// request for the class tries again.
void Library::loadSpace(Space& s, const std::vector<fs::path>& paths) const {
    std::vector<std::pair<fs::path, fs::path>> files;  // file, its content folder
    for (const fs::path& p : paths) {
        // Every file system fault (a link loop, a folder that cannot be read) is
        // a content error naming the path.
        std::error_code ec;
        const fs::file_status st = fs::status(p, ec);
        // A path that does not exist is let through here and reported further down as "no such
        // file or folder".
        if (ec && ec != std::errc::no_such_file_or_directory)
            throw ContentError(p.string(), "", "", "cannot read: " + ec.message());
        if (fs::is_directory(st)) {
            // A file found in the folder may be a link, but only to a file of
            // the same folder (the folder itself may be linked into place).
            const fs::path root = fs::canonical(p, ec);
            if (ec) throw ContentError(p.string(), "", "", "cannot read folder: " + ec.message());
            std::vector<fs::path> found;
            for (auto it = fs::recursive_directory_iterator(p, ec); !ec && it != fs::end(it);
                 it.increment(ec)) {
                const std::string n = it->path().filename().string();
                // The suffix is 11 characters long, so a file called just ".clips.json" is skipped
                // as well. Other files in the folder are ignored without an error.
                if (n.size() <= 11 || !n.ends_with(".clips.json")) continue;
                std::error_code fe;
                bool file = it->is_regular_file(fe);
                if (fe) throw ContentError(it->path().string(), "", "", "cannot read: " + fe.message());
                if (!file) throw ContentError(it->path().string(), "", "", "is not a regular file");
                if (it->is_symlink(fe)) {
                    // Both sides are resolved to real paths before inside() compares them;
                    // comparing the link's own path would show only where the link lies and not
                    // where it leads.
                    const fs::path real = fs::canonical(it->path(), fe);
                    if (fe || !inside(root, real))
                        throw ContentError(it->path().string(), "", "",
                                           "is a link to " + real.string() + ", outside its content folder " +
                                               p.string());
                }
                found.push_back(it->path());
            }
            if (ec) throw ContentError(p.string(), "", "", "cannot read folder: " + ec.message());
            // A listed file that did not arrive is reported here by name. Otherwise it would go
            // unnoticed until something needed one of its symbols.
            for (const std::string& rel : expectedFiles(p))
                if (std::error_code me; !fs::exists(fs::symlink_status(p / rel, me)))
                    throw ContentError((p / rel).string(), "", "", "missing from the content folder " + p.string());
            // Directory order is unspecified. Sorting makes the load order repeatable, which
            // decides which symbol stands for a class defined more than once and which error is
            // raised first.
            std::sort(found.begin(), found.end());
            for (auto& f : found) files.emplace_back(f, p);
        } else if (fs::is_regular_file(st)) {
            files.emplace_back(p, p.parent_path());
        } else {
            throw ContentError(p.string(), "", "", "no such file or folder");
        }
    }
    // Each file is parsed before any is committed, so symbols can refer to one another across
    // files in either direction.
    std::vector<Parsed> docs;
    for (const auto& [f, root] : files) {
        std::string text, why;
        // Links are followed: installed content may be linked into place.
        if (readRegularFile(f, text, why, kMaxContentFileBytes, /*followLinks=*/true) != ReadResult::Read)
            throw ContentError(f.string(), "", "", "cannot read file: " + (why.empty() ? "it is gone" : why));
        docs.push_back(Parsed{f.string(), parseContent(text, f.string(), root)});
    }
    // Without this check findByClass() would find no definition after loading, and createClass()
    // would go on to build the class from its bare factory, without its content.
    if (!s.loadWithClass.empty()) {
        bool defined = false;
        for (const auto& d : docs)
            for (const auto& sym : d.symbols) defined = defined || sym->className == s.loadWithClass;
        if (!defined) {
            std::string where;
            for (const fs::path& p : paths) where += (where.empty() ? "" : ", ") + p.string();
            throw ContentError(where, "", "",
                               "no symbol of class \"" + s.loadWithClass + "\": the file that defines it is missing");
        }
    }
    commit(s, docs);
    s.loaded = true;
}

void Library::loadText(const std::string& text, const std::string& name, const fs::path& baseDir,
                       const std::string& spaceName, const std::vector<std::string>& fallbacks) {
    Space& s = space(spaceName, fallbacks);
    std::vector<Parsed> docs;
    docs.push_back(Parsed{name, parseContent(text, name, baseDir)});
    commit(s, docs);
    s.loaded = true;
}

void Library::loadAll() {
    for (auto& sp : spaces_)
        if (!sp->loaded) loadSpace(*sp, sp->paths);
}

bool Library::loaded(const std::string& name) const {
    for (auto& sp : spaces_)
        if (sp->name == name) return sp->loaded;
    return false;
}

// A depth-first walk. If A falls back on B and C, and B on D, the order is A, B, D, C: the
// fallbacks of B come before C.
std::vector<const Library::Space*> Library::chain(const Space& s) const {
    // Own folder first, then each fallback with its own fallbacks, each once.
    std::vector<const Space*> out;
    std::vector<const Space*> todo{&s};
    while (!todo.empty()) {
        const Space* c = todo.front();
        todo.erase(todo.begin());
        // Two fallbacks may share a third. It keeps the place where it was first reached and is
        // skipped afterwards.
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        out.push_back(c);
        std::size_t at = 0;
        // The growing offset keeps the fallbacks in their listed order; inserting each at the very
        // front would reverse them.
        for (const std::string& f : c->fallbacks)
            for (auto& sp : spaces_)
                if (sp->name == f) todo.insert(todo.begin() + static_cast<long>(at++), sp.get());
    }
    return out;
}

// Runs after the placement's symbol is resolved, because the schema belongs to that symbol's
// class. Props on a symbol without a class, or whose class declares none, are an error. A prop
// that the schema has but the placement omits is not reported.
void Library::checkProps(const SymbolDef& s, std::size_t index, const Placement& p) const {
    if (!p.props) return;
    const std::string field = "children[" + std::to_string(index) + "].props";
    const std::string cls = p.resolved ? p.resolved->className : "";
    const PropSchema* schema = cls.empty() ? nullptr : classes_.props(cls);
    if (!schema)
        throw ContentError(s.file, s.name, field, "\"" + p.symbol + "\"" + (cls.empty() ? "" : " (class \"" + cls + "\")") +
                                                      " takes no props");
    for (const auto& [key, value] : *p.props) {
        auto it = schema->find(key);
        if (it == schema->end()) throw ContentError(s.file, s.name, field + "." + key, "class \"" + cls + "\" has no such prop");
        const auto& v = value.v;
        auto whole = [](double d) { return d == static_cast<double>(static_cast<long long>(d)) && d > -1e9 && d < 1e9; };
        bool ok = false;
        const char* want = "";
        switch (it->second) {
            case PropType::Number: ok = std::holds_alternative<double>(v), want = "a number"; break;
            case PropType::Integer:
                ok = std::holds_alternative<double>(v) && whole(std::get<double>(v)), want = "a whole number";
                break;
            case PropType::Bool: ok = std::holds_alternative<bool>(v), want = "true or false"; break;
            case PropType::Text: ok = std::holds_alternative<std::string>(v), want = "a text"; break;
            case PropType::Numbers: ok = std::holds_alternative<std::vector<double>>(v), want = "a list of numbers"; break;
            case PropType::Integers:
                ok = std::holds_alternative<std::vector<double>>(v) &&
                     std::all_of(std::get<std::vector<double>>(v).begin(), std::get<std::vector<double>>(v).end(), whole);
                want = "a list of whole numbers";
                break;
            case PropType::Texts: ok = std::holds_alternative<std::vector<std::string>>(v), want = "a list of texts"; break;
        }
        if (!ok) throw ContentError(s.file, s.name, field + "." + key, std::string("must be ") + want);
    }
}

// Links new symbols in passes: add them by name, expand includes and resolve references, then
// check the graph. The new definitions are changed in place, while the space's own map and
// byClass_ are written only at the end, after the last check that can throw a ContentError.
void Library::commit(Space& sp, std::vector<Parsed>& docs) const {
    // Link into a copy; the library changes only when everything holds.
    auto merged = sp.symbols;
    for (auto& d : docs)
        for (auto& s : d.symbols) {
            if (auto it = merged.find(s->name); it != merged.end())
                throw ContentError(d.file, s->name, "", "symbol already defined in " + it->second->file);
            s->space = sp.name;
            merged.emplace(s->name, s);
        }
    std::vector<const Space*> fallbacks = chain(sp);
    // chain() starts with the space itself, whose map does not hold the new symbols yet; lookup
    // searches merged in its place.
    fallbacks.erase(fallbacks.begin());
    // A symbol of this space hides one of the same name in a fallback, and a nearer fallback hides
    // a farther one.
    auto lookup = [&](const std::string& name) -> SymbolDef* {
        if (auto it = merged.find(name); it != merged.end()) return it->second.get();
        for (const Space* f : fallbacks)
            if (auto it = f->symbols.find(name); it != f->symbols.end()) return it->second.get();
        return nullptr;
    };
    for (auto& d : docs)
        for (auto& s : d.symbols) {
            if (!s->className.empty() && !classes_.has(s->className))
                throw ContentError(d.file, s->name, "class", "unknown class \"" + s->className + "\"");
            // An include stands for the children of a plain one-frame clip.
            std::vector<Placement> out;
            for (std::size_t i = 0; i < s->placements.size(); ++i) {
                const Placement& p = s->placements[i];
                if (p.include.empty()) {
                    out.push_back(p);
                    continue;
                }
                const std::string field = "children[" + std::to_string(i) + "].include";
                const SymbolDef* inc = lookup(p.include);
                if (!inc) throw ContentError(d.file, s->name, field, "unknown symbol \"" + p.include + "\"");
                // Only the children are taken over, so a class or further frames of the included
                // clip would be lost; such clips are refused.
                if (inc->kind != SymbolDef::ClipKind || !inc->className.empty() || inc->totalFrames != 1)
                    throw ContentError(d.file, s->name, field, "\"" + p.include + "\" is not a plain clip of one frame");
                for (const Placement& c : inc->placements) {
                    if (!c.include.empty())
                        throw ContentError(d.file, s->name, field, "\"" + p.include + "\" includes another symbol");
                    Placement copy = c;
                    // The children appear for the from and to of the include, not their own. An
                    // include with from 5 and to 9 gives each copied child 5 and 9; position,
                    // scale and name stay those of the child.
                    copy.from = p.from;
                    copy.to = p.to;
                    out.push_back(std::move(copy));
                }
            }
            s->placements = std::move(out);
            // Works on the expanded list, so included children are resolved too. They are looked
            // up again from this space: a child copied out of a fallback's clip gets this space's
            // symbol if the name exists here.
            for (std::size_t i = 0; i < s->placements.size(); ++i) {
                Placement& p = s->placements[i];
                // Without a symbol name there is nothing to resolve; build() then uses the
                // placement's own shape or text.
                if (p.symbol.empty()) continue;
                p.resolved = lookup(p.symbol);
                if (!p.resolved)
                    throw ContentError(d.file, s->name, "children[" + std::to_string(i) + "].symbol",
                                       "unknown symbol \"" + p.symbol + "\"");
                checkProps(*s, i, p);
            }
        }
    // No symbol may hold itself, nest too deep or expand to too much.
    std::vector<const SymbolDef*> added;
    for (auto& d : docs)
        for (auto& s : d.symbols) added.push_back(s.get());
    // Follows the resolved pointers, so it has to come after the loop above has set them for the
    // new symbols.
    checkSymbolGraph(added);

    // The first symbol committed for a class keeps it, across all spaces; later ones can still be
    // found by symbol name. The raw pointers stay valid because the space's map shares ownership
    // of the definitions.
    for (auto& d : docs)
        for (auto& s : d.symbols)
            if (!s->className.empty() && !byClass_.count(s->className)) byClass_[s->className] = s.get();
    sp.symbols = std::move(merged);
}

// Searches the spaces in mount order without regard to fallbacks. It loads nothing, so the symbols
// of a space still waiting for its class are not found.
const SymbolDef* Library::find(const std::string& symbol) const {
    for (auto& sp : spaces_)
        if (auto it = sp->symbols.find(symbol); it != sp->symbols.end()) return it->second.get();
    return nullptr;
}

// Searches as seen from one space: its own symbols, then its fallbacks in chain() order. A space
// name that is not mounted gives nullptr.
const SymbolDef* Library::find(const std::string& symbol, const std::string& name) const {
    for (auto& sp : spaces_)
        if (sp->name == name)
            for (const Space* c : chain(*sp))
                if (auto it = c->symbols.find(symbol); it != c->symbols.end()) return it->second.get();
    return nullptr;
}

// The lookup that triggers a delayed load, so it can throw ContentError although it is const. The
// loop may load while it runs, because loading fills spaces but adds none to the list.
const SymbolDef* Library::findByClass(const std::string& className) const {
    for (auto& sp : spaces_)
        if (!sp->loaded && sp->loadWithClass == className) loadSpace(*sp, sp->paths);
    auto it = byClass_.find(className);
    return it == byClass_.end() ? nullptr : it->second;
}

std::size_t Library::size() const {
    std::size_t n = 0;
    for (auto& sp : spaces_) n += sp->symbols.size();
    return n;
}

std::shared_ptr<DisplayObject> Library::build(const SymbolDef& def) const { return build(def, nullptr); }

// The context must be set directly before the factory runs, since the clip's base constructor
// reads it. placement is null when the object is not built as a child; a clip then has no
// placement to take.
std::shared_ptr<DisplayObject> Library::build(const SymbolDef& def, const Placement* placement) const {
    std::shared_ptr<DisplayObject> obj;
    switch (def.kind) {
        case SymbolDef::ClipKind: {
            const ClassRegistry::Factory* f =
                def.className.empty() ? nullptr : classes_.find(def.className);
            setBuildContext(BuildContext{&def, this, placement});
            obj = f ? (*f)() : std::make_shared<Clip>();
            takeBuildContext();  // in case the factory built no Clip
            break;
        }
        case SymbolDef::ShapeKind: obj = std::make_shared<Shape>(def.shape); break;
        case SymbolDef::TextKind: obj = std::make_shared<TextField>(*def.text); break;
    }
    if (obj) obj->symbolName_ = def.name;
    return obj;
}

// The resolved symbol comes first, then an inline shape, then an inline text. A placement with
// none of them gives nullptr.
std::shared_ptr<DisplayObject> Library::build(const Placement& p) const {
    std::shared_ptr<DisplayObject> obj;
    if (p.resolved) obj = build(*p.resolved, &p);
    else if (p.shape) obj = std::make_shared<Shape>(p.shape);
    else if (p.text) obj = std::make_shared<TextField>(*p.text);
    if (!obj) return nullptr;
    // A clip took its placement in its base constructor: applying it again would
    // undo what its own constructor set.
    if (!obj->asClip()) applyPlacement(*obj, p);
    return obj;
}

// Overwrites each of these properties, including values set earlier, so it belongs right after
// construction. The placement's from, to and props are not applied here.
void applyPlacement(DisplayObject& o, const Placement& p) {
    DisplayObject* obj = &o;
    obj->name = p.name;
    obj->x = p.x;
    obj->y = p.y;
    obj->scaleX = p.scaleX;
    obj->scaleY = p.scaleY;
    obj->rotation = p.rotation;
    obj->alpha = p.alpha;
    obj->visible = p.visible;
    obj->mouseEnabled = p.mouseEnabled;
    obj->filters = p.filters;
}

// The name is tried as a symbol first and as a class name second, so a symbol hides a class of the
// same name.
std::shared_ptr<DisplayObject> Library::create(const std::string& symbol, Container* parent) const {
    const SymbolDef* def = find(symbol);
    if (!def) return createClass(symbol, parent);
    auto obj = build(*def);
    // The object joins its parent before its first frame is shown, so whatever that frame triggers
    // already finds it in place. createClass() keeps the same order.
    if (parent) parent->addChild(obj);
    if (Clip* c = obj->asClip()) c->showFirstFrame();
    return obj;
}

// A definition from the content wins over the bare factory, which serves classes that have no
// symbol. The result is nullptr when the name is unknown or the definition does not build a Clip.
std::shared_ptr<Clip> Library::createClass(const std::string& className, Container* parent) const {
    std::shared_ptr<Clip> clip;
    if (const SymbolDef* def = findByClass(className)) {
        clip = std::dynamic_pointer_cast<Clip>(build(*def));
    } else if (const ClassRegistry::Factory* f = classes_.find(className)) {
        // An empty context tells the constructor that there is neither a definition nor a
        // placement; the slot is cleared again afterwards, as in build().
        setBuildContext(BuildContext{});
        clip = (*f)();
        takeBuildContext();
    }
    if (!clip) return nullptr;
    if (parent) parent->addChild(clip);
    clip->showFirstFrame();
    return clip;
}

}  // namespace rt
