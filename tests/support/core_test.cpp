/*
 * Implements the CoreTest fixture and free helpers that turn GameState into short strings for
 * assertions. SetUp saves DataPaths and Settings, which TearDown copies back, and then calls
 * ResetGame. ResetGame clears the global game record, the command state and the shell recording,
 * and points the game log at a temporary file named for the running test. Deal, Type, Enter and
 * Key drive the core through NewPuzzle, HandleCharacter and HandleKeyDown. UseWords writes one
 * dictionary file per length into a temporary folder and loads it; TearDown frees that dictionary
 * and deletes the folder.
 */
#include "tests/support/core_test.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/commands.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "files/dictionary.h"
#include "tests/support/recording_shell.h"

namespace {

// The running test's name, fit for a file name (parameterised names hold slashes).
std::string TestFileLabel() {
    // Called from ResetGame and UseWords, which run while a test is running, so current_test_info
    // is set.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string label = std::string(test->test_suite_name()) + "_" + test->name();
    // Suite Foo/Bar and test Baz/0 give Foo_Bar_Baz_0.
    for (char& c : label) {
        if (c == '/') {
            c = '_';
        }
    }
    return label;
}

char MarkLetter(int32_t row, int32_t column) {
    const int8_t mark = GameState.squareMark[row][column];
    switch (mark) {
        case MarkRightPlace: return 'G';
        case MarkWrongPlace: return 'R';
        // An unmarked square shows Y only when it holds a letter; a square holding EmptySquare
        // shows '.'.
        case MarkNone: return GameState.playerGrid[row][column] == EmptySquare ? '.' : 'Y';
        // Unknown values from 0 to 9 show as that digit, so 3 shows as '3'; negative values and
        // values above 9 show as '?'.
        default: return mark >= 0 && mark <= 9 ? static_cast<char>('0' + mark) : '?';
    }
}

}  // namespace

void CoreTest::SetUp() {
    // Saved before ResetGame overwrites Settings and the log path in DataPaths, so that TearDown
    // can put them back and one test's changes never reach the next.
    savedPaths = DataPaths;
    savedSettings = Settings;
    ResetGame();
}

void CoreTest::ResetGame() {
    GameState = GameStateRecord{};
    ResetCommandState();
    ShellWindowPosition.clear();
    // What the window puts into the entry line before the first puzzle.
    std::memcpy(GameState.entry, "TARNWICK", 9);
    GameState.entryLength = 8;
    Settings = SettingsRecord{1, 0, 1, 3, 4, 5};

    // The name comes from the test, so tests running side by side log to separate files. The file
    // is removed first so that ReadLog sees only this test's lines.
    logPath =
        (std::filesystem::temp_directory_path() / ("tarnwick_core_" + TestFileLabel() + ".txt"))
            .string();
    std::filesystem::remove(logPath);
    // On failure ASSERT_LT returns from ResetGame before the field is written. When it passes, the
    // path and its NUL fit, so snprintf copies it whole.
    ASSERT_LT(logPath.size(), sizeof DataPaths.gameLogFile);
    std::snprintf(DataPaths.gameLogFile, sizeof DataPaths.gameLogFile, "%s", logPath.c_str());
    // Emptied last, so the recording starts with what the test itself does.
    ClearShellCalls();
}

void CoreTest::TearDown() {
    std::error_code ignored;
    // The error_code overload keeps a missing log file from throwing during teardown.
    std::filesystem::remove(logPath, ignored);
    // Only UseWords sets this, so the dictionary is freed and its folder deleted only when this
    // fixture built one.
    if (!wordsDirectory.empty()) {
        FreeDictionary();
        std::filesystem::remove_all(wordsDirectory, ignored);
    }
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
        // The cast through unsigned char makes bytes above 127 reach HandleCharacter as 128..255
        // instead of as negative values.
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
    // After each row's Enter, Down moves on to the next row. Down is also sent after the last row.
    for (int32_t row = 0; row < GameState.rowCount; ++row) {
        Type(GameState.solution[row]);
        Enter();
        Key(KEY_DOWN);
    }
}

std::string CoreTest::ReadLog() const {
    // A missing log file yields an empty string, because the failed stream reads nothing.
    std::ifstream in(logPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CoreTest::UseWords(const std::vector<std::string>& words) {
    // The files hold each length's words packed in lower case, as the shipped ones do.
    std::string packed[LongestDictionaryWord + 1];
    for (const std::string& word : words) {
        // A failed ASSERT returns from UseWords before any file is written or the dictionary is
        // loaded.
        ASSERT_GE(word.size(), static_cast<size_t>(ShortestDictionaryWord)) << word;
        ASSERT_LE(word.size(), static_cast<size_t>(LongestDictionaryWord)) << word;
        for (char c : word) {
            // Only A..Z are lowered, and words of one length are joined with no separator: CAT and
            // dog give "catdog" in packed[3].
            packed[word.size()] += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    // Set before any file is written, so TearDown cleans up even if a later ASSERT or
    // LoadDictionary fails.
    wordsDirectory = std::filesystem::temp_directory_path() / ("tarnwick_words_" + TestFileLabel());
    std::filesystem::create_directories(wordsDirectory);
    for (int32_t length = ShortestDictionaryWord; length <= LongestDictionaryWord; ++length) {
        const std::string path =
            (wordsDirectory / ("dic" + std::to_string(length) + ".dat")).string();
        // Every length gets a file, which is empty when no word has that length.
        std::ofstream(path, std::ios::binary) << packed[length];
        ASSERT_LT(path.size(), sizeof DataPaths.dictionaryFile[length]);
        std::snprintf(DataPaths.dictionaryFile[length], sizeof DataPaths.dictionaryFile[length],
                      "%s", path.c_str());
    }
    ASSERT_TRUE(LoadDictionary());
}

std::string Marks(int32_t row) {
    // A row outside 0..MaxRows-1 gives an empty string, and LettersInRow is never asked about it.
    return Marks(row, row >= 0 && row < MaxRows ? LettersInRow(row) : 0);
}

std::string Marks(int32_t row, int32_t squares) {
    std::string marks;
    // Capped at RowWidth, so a larger count never reads past the end of the row.
    for (int32_t column = 0; column < squares && column < RowWidth; ++column) {
        marks += MarkLetter(row, column);
    }
    return marks;
}

std::string KeyColumnMarks() {
    std::string marks;
    for (int32_t row = 0; row < GameState.rowCount && row < MaxRows; ++row) {
        const int32_t position = GameState.keyPosition[row];
        // A key position outside 0..RowWidth-1 shows as '?' and is not read.
        marks += position >= 0 && position < RowWidth ? MarkLetter(row, position) : '?';
    }
    return marks;
}

std::string KeyName(int32_t virtualKey) {
    switch (virtualKey) {
        case KEY_BACKSPACE: return "Backspace";
        case KEY_END: return "End";
        case KEY_HOME: return "Home";
        case KEY_LEFT: return "Left";
        case KEY_UP: return "Up";
        case KEY_RIGHT: return "Right";
        case KEY_DOWN: return "Down";
        default: return "key " + std::to_string(virtualKey);
    }
}

std::string ChangedFields(const GameStateRecord& before) {
    std::string changed;
    // Compares each field's raw bytes. A char array counts as changed when any byte differs,
    // including bytes after its terminator.
    const auto compare = [&](const char* name, const void* was, const void* is, size_t size) {
        if (std::memcmp(was, is, size) != 0) {
            changed += (changed.empty() ? "" : ", ") + std::string(name);
        }
    };
// #field turns the field's name into its label, so the report lists names in the order of these
// calls.
#define COMPARE_FIELD(field) compare(#field, &before.field, &GameState.field, sizeof before.field)
    COMPARE_FIELD(puzzle);
    COMPARE_FIELD(rowCount);
    COMPARE_FIELD(solution);
    COMPARE_FIELD(wordLength);
    COMPARE_FIELD(keyPosition);
    COMPARE_FIELD(keyWord);
    COMPARE_FIELD(aboveClue);
    COMPARE_FIELD(belowClue);
    COMPARE_FIELD(duplicateClue);
    COMPARE_FIELD(playerGrid);
    COMPARE_FIELD(squareMark);
    COMPARE_FIELD(keyWordFound);
    COMPARE_FIELD(entry);
    COMPARE_FIELD(entryLength);
    COMPARE_FIELD(cursorColumn);
    COMPARE_FIELD(selectedRow);
    COMPARE_FIELD(running);
    COMPARE_FIELD(paused);
    COMPARE_FIELD(inProgress);
    COMPARE_FIELD(canPause);
    COMPARE_FIELD(hasStarted);
    COMPARE_FIELD(gameSeconds);
    COMPARE_FIELD(wordSeconds);
    COMPARE_FIELD(guessCount);
    COMPARE_FIELD(rowGuesses);
#undef COMPARE_FIELD
    // A field added to the record and not to the list above still shows.
    if (changed.empty() && std::memcmp(&before, &GameState, sizeof GameState) != 0) {
        changed = "bytes outside the fields named here";
    }
    return changed;
}
