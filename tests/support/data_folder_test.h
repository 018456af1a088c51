// A fixture for the core's tests that deal the generator's puzzles and record games:
// a data folder of the test's own (ctest runs tests side by side) for the settings,
// the statistics and the game in progress, the shipped word lists and answer list,
// and start-up's puzzles and statistics.
#pragma once

#include <filesystem>

#include "tests/support/core_test.h"

class DataFolderTest : public CoreTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A data path field pointed at path.
    static void Put(char* field, const std::filesystem::path& path);

    std::filesystem::path folder;
};
