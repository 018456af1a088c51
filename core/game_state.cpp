// The single instances of the game record and the player's options.
#include "core/game_state.h"

// Everything zero until the window puts its welcome word in and New deals a puzzle.
GameStateRecord GameState{};

// Nothing is known before the settings file has been read at window creation, so a
// window closed before then (the screen check) has no values to save.
SettingsRecord Settings{};
