// The data paths built from the working directory.

#include <cstring>
#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/dictionary_append.h"
#include "files/game_log.h"
#include "files/platform.h"
#include "files/settings_file.h"
#include "files/text_viewer.h"
#include "tests/support/files_test.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// Refused paths leave nothing to open or write: every field is empty.
void ExpectNoPaths() {
    EXPECT_STREQ(DataPaths.baseDirectory, "");
    EXPECT_STREQ(DataPaths.helpFile, "");
    EXPECT_STREQ(DataPaths.settingsFile, "");
    EXPECT_STREQ(DataPaths.gameLogFile, "");
    EXPECT_STREQ(DataPaths.quickPlayFile, "");
    for (int length = 3; length <= 8; ++length) {
        EXPECT_STREQ(DataPaths.dictionaryFile[length], "");
    }
}

std::string TooLongMessage(const std::string& directory) {
    return "Error - The Tarnwick directory path is too long:\n" + directory +
           "\nPlease move Tarnwick to a folder with a shorter path.";
}

using DataPathsTest = FilesTest;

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
    EXPECT_TRUE(BuildDataPaths());
    const std::string rootText = fs::current_path().string();
    ASSERT_EQ(rootText.back(), PlatformPathSeparator);
    ExpectPathsOn(rootText);
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// "data" + separator + "twgamelog.txt" is the longest relative name: 18 characters
// after the directory's own separator.
TEST_F(DataPathsTest, LongestPathMayFillItsBufferExactly) {
    EnterDirectoryOfLength(DataPathSize - 1 - 19);
    EXPECT_TRUE(BuildDataPaths());
    const std::string directory = fs::current_path().string();
    ExpectPathsOn(directory + Sep());
    EXPECT_EQ(std::strlen(DataPaths.gameLogFile), DataPathSize - 1);
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// After the message the program must end without touching a file: no path is
// left to touch, not even one cut short or one at the root of the drive.
TEST_F(DataPathsTest, DirectoryWhosePathsDoNotFitIsRefusedNotCut) {
    EnterDirectoryOfLength(DataPathSize - 19);
    EXPECT_FALSE(BuildDataPaths());
    const std::string directory = fs::current_path().string();
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text, TooLongMessage(directory));
    EXPECT_EQ(RecordedMessages.boxes[0].caption, "Tarnwick");
    EXPECT_EQ(RecordedMessages.boxes[0].flags, MsgOk | MsgIconExclamation);
    ExpectNoPaths();
}

#ifndef _WIN32
TEST_F(DataPathsTest, DirectoryLongerThanItsBufferIsNamedInTheMessage) {
    EnterDirectoryOfLength(300);
    EXPECT_FALSE(BuildDataPaths());
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{TooLongMessage(fs::current_path().string())});
    ExpectNoPaths();
}

TEST_F(DataPathsTest, VanishedWorkingDirectoryIsReportedAndEndsAtTheDictionary) {
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove(workingDirectory / "gone");
    EXPECT_TRUE(BuildDataPaths());
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{"Error - Cannot locate Tarnwick directory."});
    EXPECT_EQ(RecordedMessages.boxes[0].flags, MsgOk | MsgIconExclamation);
    ExpectPathsOn("/");

    EXPECT_FALSE(LoadDictionary());
    ASSERT_EQ(RecordedMessages.boxes.size(), 2u);
    EXPECT_EQ(RecordedMessages.boxes[1].text, MissingFilesMessage);
}
#endif

// Started from a folder that is not the game's own, the player sees the missing-
// files message once, and the start-up and the exit create and say nothing else.
TEST_F(DataPathsTest, StartedWithoutTheDataFolderOnlyTheMissingFilesMessageShows) {
    fs::remove_all("data");
    ASSERT_TRUE(BuildDataPaths());
    const SettingsRecord settings = ReadSettingsAtStartUp();
    EnsureGameLog();
    EXPECT_FALSE(LoadDictionary());
    SaveSettings(settings, "120,700,650,32");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{MissingFilesMessage});
    EXPECT_TRUE(fs::is_empty(workingDirectory));
}

// Only a regular file is a data file. A folder, a pipe or a device in a data file's
// place is reported as a file that cannot be read: nothing waits on a pipe, nothing
// is taken for a file of endless size, no list loads silently empty, and the thing
// itself is left where it stands.
TEST_F(DataPathsTest, OnlyRegularFilesAreDataFiles) {
    struct Kind {
        const char* name;
        void (*make)(const std::string& path);
    };
    std::vector<Kind> kinds = {
        {"folder", [](const std::string& path) { fs::create_directories(path + "/keep"); }},
    };
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // the browser's file system has neither
    kinds.push_back({"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }});
    kinds.push_back({"device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }});
    // A regression would wait on the pipe for ever: end the run instead.
    alarm(60);
#endif
    const std::string cannotAdd =
        "Error! Cannot access 6 letter word dictionary file.\nBANANA has not been added to "
        "Tarnwick's dictionary.";
    const std::string settingsMessage =
        std::string("Sorry! I couldn't read the settings file:\n") + DataPaths.settingsFile +
        "\n\nTarnwick will use its default settings this time and will leave the file as it is.";
    const std::string logAccess = "Sorry! I couldn't access the log file.";
    struct Place {
        const char* name;
        std::vector<std::string> messages;
        void (*use)();
    };
    const Place places[] = {
        {"data/dic5.dat", {MissingFilesMessage}, [] { EXPECT_FALSE(LoadDictionary()); }},
        {"data/dic6.dat", {cannotAdd}, [] { EXPECT_FALSE(AppendWordToDictionary("BANANA")); }},
        {"data/twgamelog.txt",
         {logAccess, logAccess, logAccess, "Error! Cannot access game log file."},
         [] {
             EXPECT_FALSE(EnsureGameLog());
             EXPECT_FALSE(AppendGameLog(SolvedPuzzle{221, "DEW", {"DUNE", "FARE", "TOWEL"}}));
             std::string text;
             EXPECT_FALSE(LoadViewerText(TextViewer::GameLog, &text));
             EXPECT_FALSE(ClearGameLog());
         }},
        {"data/Tarnwick.ini", {settingsMessage}, [] {
             const SettingsRecord settings = ReadSettingsAtStartUp();
             EXPECT_EQ(settings.puzzleSize, 5);
             SaveSettings(settings, "1,2,3,4");
         }},
        {"data/qpi.txt",
         {"Sorry! I couldn't access the \"Quck Play Instructions\" file."},
         [] {
             std::string text;
             EXPECT_FALSE(LoadViewerText(TextViewer::QuickPlay, &text));
         }},
    };
    for (const Kind& kind : kinds) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(kind.name) + " as " + place.name);
            WriteDictionaries({{5, "apple"}, {6, "orange"}});
            ASSERT_TRUE(LoadDictionary());
            fs::remove(place.name);
            kind.make(place.name);
            ResetRecordedMessages();
            place.use();
            EXPECT_EQ(MessageTexts(), place.messages);
            EXPECT_EQ(fs::symlink_status(place.name).type(),
                      kind.name == std::string("folder") ? fs::file_type::directory
                      : kind.name == std::string("pipe") ? fs::file_type::fifo
                                                         : fs::file_type::symlink);
            fs::remove_all(place.name);
        }
    }
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    alarm(0);
#endif
}

}  // namespace
