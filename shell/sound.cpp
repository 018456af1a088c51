// Cues play asynchronously from memory. A machine without a sound device simply
// stays silent: PlaySoundA fails and nothing is reported.
#include "shell/sound.h"

#include <windows.h>
#include <mmsystem.h>

#include "core/shell_ops.h"
#include "core/sound_cues.h"
#include "resources/resource_ids.h"
#include "shell/shell_resources.h"

namespace {

constexpr DWORD CueFlags = SND_ASYNC | SND_MEMORY | SND_NODEFAULT;

}  // namespace

void LoadSounds() {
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
    const void* wave = LockResource(ShellResources.sounds[index]);
    if (wave != nullptr) {
        PlaySoundA(static_cast<LPCSTR>(wave), nullptr, CueFlags);
    }
}

void StopCues() {
    PlaySoundA(nullptr, nullptr, CueFlags);
}
