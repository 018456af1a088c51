// The data paths built from the working directory.

#include <cstring>
#include <filesystem>
#include <string>

#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/platform.h"
#include "tests/support/files_test.h"

namespace fs = std::filesystem;

namespace {

std::string Sep() {
    return std::string(1, PlatformPathSeparator);
}

// Every path that DataPaths holds, keyed by its relative name.
void ExpectPathsOn(const std::string& base) {
    const std::string data = base + "data" + Sep();
    EXPECT_EQ(DataPaths.baseDirectory, base);
    EXPECT_EQ(DataPaths.helpFile, data + "Tarnwick.hlp");
    EXPECT_EQ(DataPaths.settingsFile, data + "Tarnwick.ini");
    EXPECT_EQ(DataPaths.gameLogFile, data + "twgamelog.txt");
    EXPECT_EQ(DataPaths.quickPlayFile, data + "qpi.txt");
    for (int length = 3; length <= 8; ++length) {
        EXPECT_EQ(DataPaths.dictionaryFile[length],
                  data + "dic" + std::to_string(length) + ".dat");
    }
}

std::string TooLongMessage(const std::string& directory) {
    return "Error - The Tarnwick directory path is too long:\n" + directory +
           "\nPlease move Tarnwick to a folder with a shorter path.";
}

class DataPathsTest : public FilesTest {
protected:
    // A directory below the working directory whose full name has exactly length
    // characters; the test moves into it.
    void EnterDirectoryOfLength(size_t length) {
        fs::path path = workingDirectory;
        while (path.string().size() < length) {
            const size_t room = length - path.string().size() - 1;
            size_t part = room < 100 ? room : 100;
            if (room > 100 && room - 100 < 2) part = 50;
            ASSERT_GT(part, 0u);
            path /= std::string(part, 'd');
        }
        ASSERT_EQ(path.string().size(), length);
        fs::create_directories(path);
        fs::current_path(path);
    }
};

TEST_F(DataPathsTest, EveryPathIsTheWorkingDirectoryAndItsRelativeName) {
    ExpectPathsOn(workingDirectory.string() + Sep());
    EXPECT_TRUE(RecordedMessages.boxes.empty());
#ifdef _WIN32
    EXPECT_EQ(PlatformPathSeparator, '\\');
    EXPECT_EQ(std::string(DataPaths.settingsFile).substr(workingDirectory.string().size()),
              "\\data\\Tarnwick.ini");
#else
    EXPECT_EQ(PlatformPathSeparator, '/');
#endif
}

TEST_F(DataPathsTest, RootDirectoryGetsNoSecondSeparator) {
    const fs::path root = workingDirectory.root_path();
    fs::current_path(root);
    BuildDataPaths();
    const std::string rootText = fs::current_path().string();
    ASSERT_EQ(rootText.back(), PlatformPathSeparator);
    ExpectPathsOn(rootText);
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// "data" + separator + "twgamelog.txt" is the longest relative name: 18 characters
// after the directory's own separator.
TEST_F(DataPathsTest, LongestPathMayFillItsBufferExactly) {
    EnterDirectoryOfLength(DataPathSize - 1 - 19);
    BuildDataPaths();
    const std::string directory = fs::current_path().string();
    ExpectPathsOn(directory + Sep());
    EXPECT_EQ(std::strlen(DataPaths.gameLogFile), DataPathSize - 1);
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

TEST_F(DataPathsTest, DirectoryWhosePathsDoNotFitIsRefusedNotCut) {
    EnterDirectoryOfLength(DataPathSize - 19);
    BuildDataPaths();
    const std::string directory = fs::current_path().string();
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text, TooLongMessage(directory));
    EXPECT_EQ(RecordedMessages.boxes[0].caption, "Tarnwick");
    EXPECT_EQ(RecordedMessages.boxes[0].flags, MsgOk | MsgIconExclamation);
    // As with no working directory at all: the dictionary load then ends the program.
    ExpectPathsOn(Sep());
}

#ifndef _WIN32
TEST_F(DataPathsTest, DirectoryLongerThanItsBufferIsNamedInTheMessage) {
    EnterDirectoryOfLength(300);
    BuildDataPaths();
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{TooLongMessage(fs::current_path().string())});
    ExpectPathsOn(Sep());
}

TEST_F(DataPathsTest, VanishedWorkingDirectoryIsReportedAndEndsAtTheDictionary) {
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove(workingDirectory / "gone");
    BuildDataPaths();
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{"Error - Cannot locate Tarnwick directory."});
    EXPECT_EQ(RecordedMessages.boxes[0].flags, MsgOk | MsgIconExclamation);
    ExpectPathsOn("/");

    EXPECT_FALSE(LoadDictionary());
    EXPECT_EQ(fatalError, 1);
    EXPECT_EQ(RecordedMessages.boxes.size(), 2u);
}
#endif

}  // namespace
