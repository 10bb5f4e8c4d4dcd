#pragma once

namespace shell {

// What "yes" on the quit dialog does after the sound stops: the application ends.
void quitApplication();

}  // namespace shell
