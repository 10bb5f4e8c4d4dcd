#pragma once
#include <filesystem>

#include "runtime/Services.h"

typedef struct _Mix_Music Mix_Music;

namespace app {

// The game's one music loop through SDL2_mixer. Without a sound device the game
// runs silent, but still keeps track of whether music would be playing.
class DesktopMusic : public rt::Music {
public:
    explicit DesktopMusic(const std::filesystem::path& loopFile);
    ~DesktopMusic() override;
    DesktopMusic(const DesktopMusic&) = delete;
    DesktopMusic& operator=(const DesktopMusic&) = delete;

    void playLoop() override;
    void stopAll() override;
    bool playing() const override { return playing_; }
    bool audible() const { return music_ != nullptr; }
    // Seconds into the loop; 0 when silent.
    double position() const;

private:
    Mix_Music* music_ = nullptr;
    bool opened_ = false;
    bool playing_ = false;
};

// Where the committed loop lies: next to the program, else in the source tree.
std::filesystem::path musicLoopFile();

}  // namespace app
