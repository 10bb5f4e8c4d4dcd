#pragma once
#include <string>

namespace rt {
class Stage;
}

namespace app {

// Renders the stage at its own size (1147 x 659) as the window shows it, without
// a window, and writes it as a PNG. Free of any drawing library's types, so the
// headless driver can use it.
bool renderStageToPng(const rt::Stage& stage, const std::string& file, std::string& error);

}  // namespace app
