// A fixture for the game core's tests: a fresh game record as the window leaves it
// at start-up, the recording shell emptied, and the game log redirected to a
// temporary file so that finishing a puzzle writes nowhere else.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "files/data_paths.h"
#include "resources/resource_ids.h"

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Back to the start-up state, for tests that walk through several games.
    void ResetGame();

    // Settings for a puzzle and New; the recording is emptied afterwards.
    static void Deal(int32_t size, int32_t shortestWord, int32_t longestWord);
    // Each character through HandleCharacter.
    static void Type(const std::string& text);
    static void Enter();
    static void Key(int32_t virtualKey);
    // Types every row's solution and Enter, moving down between rows.
    static void SolveByTyping();
    // Lines the game log holds now.
    std::string ReadLog() const;
    // Loads a dictionary that knows these words and no others, from dictionary files
    // of our own; upper or lower case alike, 3 to 8 letters each.
    void UseWords(const std::vector<std::string>& words);

    std::string logPath;

private:
    DataPathsRecord savedPaths{};
    SettingsRecord savedSettings{};
    std::filesystem::path wordsDirectory;
};

// The marks of a row's squares, one character each, named for the board's colours:
// G right place (green), R wrong place (red), Y a letter in neither (yellow), and
// . an empty square. A stored value that is no mark shows as its digit, or ?.
std::string Marks(int32_t row);
// The same for the first squares of the row, whatever its word's length.
std::string Marks(int32_t row, int32_t squares);
// The marks of the key column's squares, top row first, in the same letters. After
// guesses (Solve leaves marks as they were) all G exactly when the key-column
// letters spell the key word.
std::string KeyColumnMarks();

// The fields of GameState that differ from before, by name and in the record's
// order ("cursorColumn, entry"); empty when the whole record is the same.
std::string ChangedFields(const GameStateRecord& before);

// "Home", "Left", ... for failure messages.
std::string KeyName(int32_t virtualKey);
