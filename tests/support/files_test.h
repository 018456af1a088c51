// A fixture for the file layer's tests: each test runs in its own fresh working
// directory holding an empty data/ folder, with the data paths built for it and
// the message recording emptied.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/recording_messages.h"

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Files named relative to the working directory, with '/' between names.
    static void WriteBytes(const std::string& name, const std::string& bytes);
    static std::string ReadBytes(const std::string& name);
    static bool Exists(const std::string& name);

    // data/dic3.dat .. dic8.dat: the given bytes for the lengths named, empty files
    // for the others.
    static void WriteDictionaries(const std::map<int32_t, std::string>& words);

    // The texts of the message boxes shown so far.
    static std::vector<std::string> MessageTexts();

    std::filesystem::path workingDirectory;

private:
    std::filesystem::path previousDirectory;
};
