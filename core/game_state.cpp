// The single instances of the game record and the player's options.
#include "core/game_state.h"

// Everything zero until the window puts its welcome word in and New deals a puzzle.
GameStateRecord GameState{};

// The defaults; the settings file replaces them at start-up.
SettingsRecord Settings{
    1,  // soundOn
    1,  // dictionaryCheck
    1,  // askToQuit
    5,  // puzzleSize
    5,  // shortestWord
    6,  // longestWord
};
