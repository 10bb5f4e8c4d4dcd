#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "runtime/FakeServices.h"
#include "runtime/Runtime.h"

namespace tool {

// Plays a running game by script: one command a line, '#' starts a comment.
class Driver {
public:
    Driver(rt::Runtime& runtime, rt::FakeServices& fakes, std::ostream& out, std::ostream& err);

    // Exit status: 0 when every line ran and every expect held, 1 after a failed
    // expect, 2 after a line that could not run.
    int run(std::istream& script, const std::string& scriptName);

    // Renders the stage to a PNG; set where a renderer is linked in.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
    // Fixes the game's shuffle source (`random seed N`); set by the game.
    std::function<void(unsigned)> seedRandom;

    // The object a path names, or nullptr: instance names joined by dots from the
    // main timeline; "root" is the main timeline itself.
    std::shared_ptr<rt::DisplayObject> resolve(const std::string& path) const;

private:
    enum class Result { Ok, Failed, Error };
    Result line(const std::string& text, int number);
    Result fail(int number, const std::string& message, Result kind = Result::Failed);
    // The centre of what PATH shows on the stage; an object wholly off the stage
    // is an error (a player cannot press there), a missing one a failure.
    Result centreOf(const std::string& path, double& x, double& y, std::string& why) const;
    void settle() { rt_.scheduler.runDue(); }

    rt::Runtime& rt_;
    rt::FakeServices& fakes_;
    std::ostream& out_;
    std::ostream& err_;
    std::string scriptName_;
};

// The prop's value as a script prints and compares it; false when the prop is
// unknown for that object.
bool readProp(const rt::DisplayObject* obj, const std::string& prop, std::string& value);
// The subtree as text, one object a line.
std::string dumpTree(const rt::DisplayObject& obj, int depth = 0);
// Union of the stage bounds of the visible content under obj.
rt::Rect visibleStageBounds(const rt::DisplayObject& obj);

}  // namespace tool
