#pragma once

namespace rt {

struct SymbolDef;
struct Placement;
class Library;

// What the library hands to a Clip under construction: the base constructor
// builds the frame-1 children before a behaviour class's constructor body runs.
struct BuildContext {
    const SymbolDef* def = nullptr;
    const Library* library = nullptr;
    const Placement* placement = nullptr;  // its instance name and authored state
};

// Set for the next Clip constructed on this thread, and taken by it.
void setBuildContext(BuildContext ctx);
BuildContext takeBuildContext();

}  // namespace rt
