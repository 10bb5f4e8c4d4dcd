/*
 * Opens the sound device and loads the loop once, then starts and stops it on request. The wish to
 * play is held in playing_, apart from whether sound can be made, so callers see the same state on
 * a silent machine.
 */
#include "runtime/DataDir.h"
#include "app/services/DesktopMusic.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "runtime/Runtime.h"

namespace app {

DesktopMusic::DesktopMusic(const std::filesystem::path& loopFile) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        rt::debugLog(std::string("music: no sound device (") + SDL_GetError() + "), playing silent");
        return;
    }
    opened_ = true;
    music_ = Mix_LoadMUS(loopFile.string().c_str());
    if (!music_) rt::debugLog("music: cannot load " + loopFile.string() + ": " + Mix_GetError());
}

DesktopMusic::~DesktopMusic() {
    if (music_) {
        Mix_HaltMusic();
        // The music is freed before the mixer closes, and the mixer closes before its audio
        // subsystem goes.
        Mix_FreeMusic(music_);
    }
    if (opened_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void DesktopMusic::playLoop() {
    rt::debugLog("music play");
    // Asked again while it plays, the tune carries on rather than restarting.
    if (playing_ && (!music_ || Mix_PlayingMusic())) return;
    playing_ = true;
    // -1 repeats the tune without end.
    if (music_ && Mix_PlayMusic(music_, -1) != 0) rt::debugLog(std::string("music: ") + Mix_GetError());
}

void DesktopMusic::stopAll() {
    rt::debugLog("music stop");
    // Cleared before the device check, so a silent run stops too.
    playing_ = false;
    if (!opened_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

double DesktopMusic::position() const {
    if (!music_ || !playing_) return 0;
    // SDL_mixer answers -1 where a format cannot tell its position; that becomes 0.
    return std::max(0.0, Mix_GetMusicPosition(music_));
}

std::filesystem::path musicLoopFile() { return rt::dataDir() / "music" / "loop.ogg"; }

}  // namespace app
