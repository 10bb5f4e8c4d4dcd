#include "runtime/Library.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/BuildContext.h"
#include "runtime/Clip.h"
#include "runtime/Container.h"
#include "runtime/ContentParse.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace rt {

namespace fs = std::filesystem;

namespace {
thread_local BuildContext pendingBuild;
}

void setBuildContext(BuildContext ctx) { pendingBuild = ctx; }
BuildContext takeBuildContext() { return std::exchange(pendingBuild, BuildContext{}); }

const ClassRegistry::Factory* ClassRegistry::find(const std::string& className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
}

namespace {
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

struct Library::Parsed {
    std::string file;
    std::vector<std::shared_ptr<SymbolDef>> symbols;
};

void Library::load(const std::vector<fs::path>& paths) {
    std::vector<fs::path> files;
    for (const fs::path& p : paths) {
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            std::vector<fs::path> found;
            for (auto it = fs::recursive_directory_iterator(p, ec); !ec && it != fs::end(it);
                 it.increment(ec)) {
                const std::string n = it->path().filename().string();
                if (it->is_regular_file() && n.size() > 11 && n.ends_with(".clips.json"))
                    found.push_back(it->path());
            }
            if (ec) throw ContentError(p.string(), "", "", "cannot read folder: " + ec.message());
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::is_regular_file(p, ec)) {
            files.push_back(p);
        } else {
            throw ContentError(p.string(), "", "", "no such file or folder");
        }
    }
    std::vector<Parsed> docs;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        if (!in.good() && !in.eof()) throw ContentError(f.string(), "", "", "cannot read file");
        docs.push_back(Parsed{f.string(), parseContent(ss.str(), f.string(), f.parent_path())});
    }
    commit(docs);
}

void Library::loadText(const std::string& text, const std::string& name, const fs::path& baseDir) {
    std::vector<Parsed> docs;
    docs.push_back(Parsed{name, parseContent(text, name, baseDir)});
    commit(docs);
}

void Library::commit(std::vector<Parsed>& docs) {
    // Link into a copy; the library changes only when everything holds.
    auto merged = symbols_;
    for (auto& d : docs)
        for (auto& s : d.symbols) {
            if (auto it = merged.find(s->name); it != merged.end())
                throw ContentError(d.file, s->name, "", "symbol already defined in " + it->second->file);
            merged.emplace(s->name, s);
        }
    for (auto& d : docs)
        for (auto& s : d.symbols) {
            if (!s->className.empty() && !classes_.has(s->className))
                throw ContentError(d.file, s->name, "class", "unknown class \"" + s->className + "\"");
            for (std::size_t i = 0; i < s->placements.size(); ++i) {
                Placement& p = s->placements[i];
                if (p.symbol.empty()) continue;
                auto it = merged.find(p.symbol);
                if (it == merged.end())
                    throw ContentError(d.file, s->name, "children[" + std::to_string(i) + "].symbol",
                                       "unknown symbol \"" + p.symbol + "\"");
                p.resolved = it->second.get();
            }
        }
    // A symbol that holds itself, however deep, would be built without end.
    std::map<const SymbolDef*, int> state;  // 1 visiting, 2 done
    std::function<void(const SymbolDef*)> visit = [&](const SymbolDef* s) {
        state[s] = 1;
        for (std::size_t i = 0; i < s->placements.size(); ++i) {
            const SymbolDef* c = s->placements[i].resolved;
            if (!c) continue;
            if (state[c] == 1)
                throw ContentError(s->file, s->name, "children[" + std::to_string(i) + "].symbol",
                                   "\"" + c->name + "\" contains \"" + s->name + "\" again");
            if (state[c] == 0) visit(c);
        }
        state[s] = 2;
    };
    for (auto& [n, s] : merged)
        if (state[s.get()] == 0) visit(s.get());

    std::map<std::string, const SymbolDef*> byClass;
    for (auto& [n, s] : merged)
        if (!s->className.empty() && !byClass.count(s->className)) byClass[s->className] = s.get();
    symbols_ = std::move(merged);
    byClass_ = std::move(byClass);
}

const SymbolDef* Library::find(const std::string& symbol) const {
    auto it = symbols_.find(symbol);
    return it == symbols_.end() ? nullptr : it->second.get();
}

const SymbolDef* Library::findByClass(const std::string& className) const {
    auto it = byClass_.find(className);
    return it == byClass_.end() ? nullptr : it->second;
}

std::shared_ptr<DisplayObject> Library::build(const SymbolDef& def) const { return build(def, nullptr); }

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

std::shared_ptr<DisplayObject> Library::create(const std::string& symbol, Container* parent) const {
    const SymbolDef* def = find(symbol);
    if (!def) return createClass(symbol, parent);
    auto obj = build(*def);
    if (parent) parent->addChild(obj);
    if (Clip* c = obj->asClip()) c->showFirstFrame();
    return obj;
}

std::shared_ptr<Clip> Library::createClass(const std::string& className, Container* parent) const {
    std::shared_ptr<Clip> clip;
    if (const SymbolDef* def = findByClass(className)) {
        clip = std::dynamic_pointer_cast<Clip>(build(*def));
    } else if (const ClassRegistry::Factory* f = classes_.find(className)) {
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
