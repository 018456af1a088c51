// Every data file write that succeeds is told to the platform once, naming the file
// (the browser saves its storage then); a write that fails is not told.

#include <filesystem>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/dictionary_append.h"
#include "files/game_log.h"
#include "files/settings_file.h"
#include "tests/support/files_test.h"

namespace {

using DataFileWrittenTest = FilesTest;

// One solved puzzle, reused by both tests.
const SolvedPuzzle Dew{221, "DEW", {"DUNE", "FARE", "TOWEL"}};

// The list of written files is cleared before each write, so each write must add exactly one
// entry, the full path taken from DataPaths.
TEST_F(DataFileWrittenTest, EachKindOfWriteIsToldOnceWhenItSucceeds) {
    WriteDictionaries({{5, "apple"}});
    WriteBytes("data/twgamelog.txt", "");
    ASSERT_TRUE(LoadDictionary());
    const std::string settings = DataPaths.settingsFile;
    const std::string log = DataPaths.gameLogFile;
    // dictionaryFile is indexed by word length, so entry 5 is data/dic5.dat.
    const std::string dic5 = DataPaths.dictionaryFile[5];

    RecordedMessages.writtenFiles.clear();
    SaveSettings(SettingsRecord{1, 1, 1, 4, 4, 5});
    EXPECT_EQ(RecordedMessages.writtenFiles, std::vector<std::string>{settings}) << "settings";

    RecordedMessages.writtenFiles.clear();
    ASSERT_TRUE(AppendGameLog(Dew));
    EXPECT_EQ(RecordedMessages.writtenFiles, std::vector<std::string>{log}) << "log line";

    RecordedMessages.writtenFiles.clear();
    ASSERT_TRUE(ClearGameLog());
    EXPECT_EQ(RecordedMessages.writtenFiles, std::vector<std::string>{log}) << "log cleared";

    RecordedMessages.writtenFiles.clear();
    AddWordFromDialog("LATHE");
    // The added word is appended in lower case directly after the existing letters, with no
    // separator.
    EXPECT_EQ(ReadBytes("data/dic5.dat"), "applelathe");
    EXPECT_EQ(RecordedMessages.writtenFiles, std::vector<std::string>{dic5}) << "word added";
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// Directories that block the temporary files make the settings and log rewrites fail. APPLE and AB
// are refused before any write. A directory standing at the log's own path makes clearing fail.
// None of these may be reported as written, though at least one box appears.
TEST_F(DataFileWrittenTest, WritesThatFailOrAreRefusedAreNotTold) {
    WriteDictionaries({{5, "apple"}});
    ASSERT_TRUE(LoadDictionary());
    WriteBytes("data/Tarnwick.ini", "");
    WriteBytes("data/twgamelog.txt", "");
    // The temporary files cannot be made: folders stand in their places.
    std::filesystem::create_directories("data/Tarnwick.tmp/keep");
    std::filesystem::create_directories("data/twgamelog.tmp/keep");
    RecordedMessages.writtenFiles.clear();

    SaveSettings(SettingsRecord{1, 1, 1, 4, 4, 5});
    EXPECT_FALSE(AppendGameLog(Dew));
    AddWordFromDialog("APPLE");  // already there
    AddWordFromDialog("AB");     // too short
    std::filesystem::remove_all("data/twgamelog.txt");
    std::filesystem::create_directories("data/twgamelog.txt");
    EXPECT_FALSE(ClearGameLog());

    EXPECT_TRUE(RecordedMessages.writtenFiles.empty());
    EXPECT_FALSE(RecordedMessages.boxes.empty());
}

}  // namespace
