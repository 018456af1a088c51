#include "tests/support/core_test.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/entry.h"
#include "core/game_flow.h"
#include "tests/support/recording_shell.h"

void CoreTest::SetUp() {
    savedPaths = DataPaths;
    savedSettings = Settings;
    ResetGame();
}

void CoreTest::ResetGame() {
    GameState = GameStateRecord{};
    // What the window puts into the entry line before the first puzzle.
    std::memcpy(GameState.entry, "TARNWICK", 9);
    GameState.entryLength = 8;
    Settings = SettingsRecord{1, 0, 1, 3, 4, 5};

    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    logPath = (std::filesystem::temp_directory_path() /
               (std::string("tarnwick_core_") + test->test_suite_name() + "_" + test->name() +
                ".txt"))
                  .string();
    std::filesystem::remove(logPath);
    ASSERT_LT(logPath.size(), sizeof DataPaths.gameLogFile);
    std::snprintf(DataPaths.gameLogFile, sizeof DataPaths.gameLogFile, "%s", logPath.c_str());
    ClearShellCalls();
}

void CoreTest::TearDown() {
    std::error_code ignored;
    std::filesystem::remove(logPath, ignored);
    DataPaths = savedPaths;
    Settings = savedSettings;
    ClearShellCalls();
}

void CoreTest::Deal(int32_t size, int32_t shortestWord, int32_t longestWord) {
    Settings.puzzleSize = size;
    Settings.shortestWord = shortestWord;
    Settings.longestWord = longestWord;
    NewPuzzle();
    ClearShellCalls();
}

void CoreTest::Type(const std::string& text) {
    for (char c : text) {
        HandleCharacter(static_cast<unsigned char>(c));
    }
}

void CoreTest::Enter() {
    HandleCharacter(13);
}

void CoreTest::Key(int32_t virtualKey) {
    HandleKeyDown(virtualKey);
}

void CoreTest::SolveByTyping() {
    for (int32_t row = 0; row < GameState.rowCount; ++row) {
        Type(GameState.solution[row]);
        Enter();
        Key(VkDown);
    }
}

std::string CoreTest::ReadLog() const {
    std::ifstream in(logPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
