/*
 * Extends CoreTest with a fresh folder per test for the settings, statistics and game-in-progress
 * files. The word lists and the answer list point at the shipped copies. SetUp loads the
 * dictionary before StartUpPuzzlesAndStatistics. TearDown shuts these down and frees the
 * dictionary before CoreTest restores the saved paths.
 */
#include "tests/support/data_folder_test.h"

#include <cstdio>
#include <string>

#include "core/puzzle_commands.h"
#include "core/startup.h"
#include "files/answer_list.h"
#include "files/dictionary.h"
#include "tests/support/recording_messages.h"
#include "tests/support/shipped_data.h"

namespace fs = std::filesystem;

void DataFolderTest::SetUp() {
    CoreTest::SetUp();
    folder = fs::temp_directory_path() /
             (std::string("tarnwick_") +
              ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Cleared first, so files left by an earlier run of the same test are gone.
    fs::remove_all(folder);
    fs::create_directories(folder);
    Put(DataPaths.settingsFile, folder / "Tarnwick.ini");
    Put(DataPaths.statisticsFile, folder / "twstats.txt");
    Put(DataPaths.gameInProgressFile, folder / "twplaying.txt");
    Put(DataPaths.answerListFile, fs::path(ShippedPath(AnswerListFileName)));
    // Loaded before the answers, as start-up does: they are checked against it.
    for (int32_t length = 3; length <= 8; ++length) {
        Put(DataPaths.dictionaryFile[length],
            fs::path(ShippedPath("dic" + std::to_string(length) + ".dat")));
    }
    ASSERT_TRUE(LoadDictionary());
    ResetRecordedMessages();
    StartUpPuzzlesAndStatistics();
}

void DataFolderTest::TearDown() {
    ShutDownPuzzlesAndStatistics();
    FreeDictionary();
    fs::remove_all(folder);
    // CoreTest's teardown runs last, the reverse of SetUp's order.
    CoreTest::TearDown();
}

void DataFolderTest::Put(char* field, const fs::path& path) {
    // Copies the path text into the fixed field, writing at most DataPathSize bytes including the
    // terminator.
    std::snprintf(field, DataPathSize, "%s", path.string().c_str());
}
