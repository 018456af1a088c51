// Cues play asynchronously from memory. A machine without a sound device simply
// stays silent: PlaySoundA fails and nothing is reported.
#include "shell/sound.h"

#include <windows.h>
#include <mmsystem.h>

#include "core/shell_ops.h"
#include "core/sound_cues.h"
#include "shell/shell_resources.h"

namespace {

constexpr int FirstSoundId = PuzzleSolved;  // 701
constexpr int SoundCount = 6;
constexpr DWORD CueFlags = SND_ASYNC | SND_MEMORY | SND_NODEFAULT;

}  // namespace

void LoadSounds() {
    for (int i = 0; i < SoundCount; ++i) {
        HRSRC found = FindResourceA(ShellResources.instance, MAKEINTRESOURCEA(FirstSoundId + i),
                                    "SOUND");
        ShellResources.sounds[i] =
            found != nullptr ? LoadResource(ShellResources.instance, found) : nullptr;
    }
}

void PlayCue(SoundCue cue) {
    const int index = static_cast<int>(cue) - FirstSoundId;
    if (index < 0 || index >= SoundCount || ShellResources.sounds[index] == nullptr) {
        return;
    }
    const void* wave = LockResource(ShellResources.sounds[index]);
    if (wave != nullptr) {
        PlaySoundA(static_cast<LPCSTR>(wave), nullptr, CueFlags);
    }
}

void StopCues() {
    PlaySoundA(nullptr, nullptr, CueFlags);
}
