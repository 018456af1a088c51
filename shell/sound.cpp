// Cues play asynchronously from memory. A machine without a sound device simply
// stays silent: PlaySoundA fails and nothing is reported.
//
// The sound library and the system's audio stack behind it take longer to start than
// the rest of the window, so neither is loaded with the program: the start-up cue is
// played a moment after the window is up and waiting for the player, and the library
// is loaded then.
#include "shell/sound.h"

#include <windows.h>
#include <mmsystem.h>

#include "core/shell_ops.h"
#include "core/sound_cues.h"
#include "resources/resource_ids.h"
#include "shell/shell_resources.h"
#include "shell/system_library.h"

namespace {

constexpr DWORD CueFlags = SND_ASYNC | SND_MEMORY | SND_NODEFAULT;

using PlaySoundFunction = BOOL(WINAPI*)(LPCSTR, HMODULE, DWORD);

// Null until the first cue asks for it.
PlaySoundFunction playSound = nullptr;

// The start-up cue's timer while it waits.
UINT_PTR startUpCueTimer = 0;

int cuesPlayed = 0;
SoundCue lastCuePlayed = StartUp;

void PlayNow(SoundCue cue) {
    const int index = static_cast<int>(cue) - IDS_SOUND_FIRST;
    const void* wave = LockResource(ShellResources.sounds[index]);
    if (wave == nullptr) {
        return;
    }
    if (playSound == nullptr) {
        playSound = SystemLibraryFunction<PlaySoundFunction>("winmm.dll", "PlaySoundA");
    }
    ++cuesPlayed;
    lastCuePlayed = cue;
    if (playSound != nullptr) {
        playSound(static_cast<LPCSTR>(wave), nullptr, CueFlags);
    }
}

void CancelStartUpCue() {
    if (startUpCueTimer != 0) {
        KillTimer(nullptr, startUpCueTimer);
        startUpCueTimer = 0;
    }
}

// A thread timer's procedure is called by DispatchMessage itself, so the cue plays
// even under a box that start-up opens, whose loop holds the window's own ticks back.
void CALLBACK PlayStartUpCue(HWND, UINT, UINT_PTR, DWORD) {
    CancelStartUpCue();
    PlayNow(StartUp);
}

}  // namespace

void LoadSounds() {
    CancelStartUpCue();
    for (int i = 0; i < SOUND_COUNT; ++i) {
        HRSRC found = FindResourceA(ShellResources.instance, MAKEINTRESOURCEA(IDS_SOUND_FIRST + i),
                                    RESOURCE_NAME(SOUND_RESOURCE_TYPE));
        ShellResources.sounds[i] =
            found != nullptr ? LoadResource(ShellResources.instance, found) : nullptr;
    }
}

void PlayCue(SoundCue cue) {
    const int index = static_cast<int>(cue) - IDS_SOUND_FIRST;
    if (index < 0 || index >= SOUND_COUNT || ShellResources.sounds[index] == nullptr) {
        return;
    }
    // Any later cue takes the start-up cue's place, as a cue playing would be cut off.
    CancelStartUpCue();
    if (cue == StartUp) {
        startUpCueTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, PlayStartUpCue);
        if (startUpCueTimer != 0) {
            return;
        }
    }
    PlayNow(cue);
}

void StopCues() {
    CancelStartUpCue();
    if (playSound != nullptr) {
        playSound(nullptr, nullptr, CueFlags);
    }
}

int CuesPlayed(SoundCue* last) {
    if (last != nullptr) {
        *last = lastCuePlayed;
    }
    return cuesPlayed;
}
