// The data files in a folder named with letters outside any single-byte code page
// (Cyrillic and Japanese): players keep games under their own names. Paths are
// UTF-8 inside the program; on Windows the seam hands them to the wide calls.

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/game_log.h"
#include "files/platform.h"
#include "files/settings_file.h"
#include "tests/support/files_test.h"

namespace fs = std::filesystem;

namespace {

// "Игры ゲーム" (games, in Russian and in Japanese).
const char* const FolderName =
    "\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B \xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0";

class UnicodeFolderTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        folder = workingDirectory / fs::u8path(FolderName);
        fs::create_directories(folder / "data");
        fs::current_path(folder);
        BuildDataPaths();
    }
    // Inside the folder every name the tests use is plain ASCII.
    std::string Base() const { return folder.u8string() + PlatformPathSeparator; }
    fs::path folder;
};

TEST_F(UnicodeFolderTest, PathsAreTheFolderNameInUtf8) {
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(DataPaths.baseDirectory, Base());
    EXPECT_EQ(DataPaths.settingsFile,
              Base() + "data" + PlatformPathSeparator + "Tarnwick.ini");
    EXPECT_EQ(PlatformPathKind(DataPaths.baseDirectory), PathKind::Directory);
    EXPECT_TRUE(PlatformDirectoryExists((Base() + "data").c_str()));
    EXPECT_EQ(PlatformPathKind(DataPaths.gameLogFile), PathKind::Missing);
}

TEST_F(UnicodeFolderTest, SettingsAndWindowPositionSurviveARoundTrip) {
    ASSERT_EQ(ReadSettingsVersion(), 0);
    WriteDefaultSettings();
    ASSERT_EQ(ReadSettingsVersion(), 1) << "the defaults were not written";
    SettingsRecord settings = ReadSettings();
    settings.soundOn = 0;
    settings.askToQuit = 0;
    settings.puzzleSize = 4;
    settings.shortestWord = 3;
    settings.longestWord = 5;
    SaveSettings(settings);
    WritePositionText("100,768,624,100");

    EXPECT_EQ(ReadSettingsVersion(), 1);
    settings = ReadSettings();
    EXPECT_EQ(std::vector<int32_t>({settings.soundOn, settings.dictionaryCheck, settings.askToQuit,
                                    settings.puzzleSize, settings.shortestWord,
                                    settings.longestWord}),
              std::vector<int32_t>({0, 1, 0, 4, 3, 5}));
    char position[60] = {};
    ReadPositionText(position, sizeof position);
    EXPECT_STREQ(position, "100,768,624,100");

    // The file is where the player's folder is, and nothing was left beside it.
    EXPECT_TRUE(fs::is_regular_file(folder / "data" / "Tarnwick.ini"));
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder / "data"), fs::directory_iterator()),
              std::vector<fs::path>{folder / "data" / "Tarnwick.ini"});
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

TEST_F(UnicodeFolderTest, GameLogIsCreatedAndAppendedNewestFirst) {
    ASSERT_TRUE(EnsureGameLog());
    EXPECT_EQ(PlatformPathKind(DataPaths.gameLogFile), PathKind::RegularFile);
    EXPECT_EQ(ReadBytes("data/twgamelog.txt"), "");

    for (int32_t seconds : {221, 59}) {
        ASSERT_TRUE(AppendGameLog(SolvedPuzzle{seconds, "DEW", {"DUNE", "FARE", "TOWEL"}}))
            << MessageTexts().size();
    }
    const std::string log = ReadBytes("data/twgamelog.txt");
    const size_t split = log.find('\n') + 1;
    ASSERT_GT(split, 9u) << log;
    EXPECT_EQ(log.substr(9, split - 9), "0:00:59 DEW dune fare towel\r\n");
    EXPECT_EQ(log.substr(split + 9), "0:03:41 DEW dune fare towel\r\n");
    EXPECT_FALSE(Exists("data/twgamelog.tmp"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

TEST_F(UnicodeFolderTest, DictionaryLoadsFromTheFolder) {
    WriteDictionaries({{4, "dunefare"}, {5, "towel"}});
    ASSERT_TRUE(LoadDictionary());
    EXPECT_TRUE(IsInDictionary("DUNE"));
    EXPECT_TRUE(IsInDictionary("FARE"));
    EXPECT_TRUE(IsInDictionary("TOWEL"));
    EXPECT_FALSE(IsInDictionary("TOWER"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
}

// The buffers of the data paths hold bytes of UTF-8: a folder whose name fits
// Windows' own limit in UTF-16 but not the buffers in UTF-8 is refused, never cut.
TEST_F(UnicodeFolderTest, LengthLimitCountsBytesOfUtf8) {
    // Each Japanese letter is one UTF-16 unit and three bytes of UTF-8.
    std::string name;
    for (int i = 0; i < 70; ++i) name += "\xE3\x82\xB2";
    const fs::path deep = folder / fs::u8path(name);
#ifdef _WIN32
    ASSERT_LT(deep.native().size() + 20, 255u) << "the folder should fit in UTF-16";
#endif
    ASSERT_GT(deep.u8string().size(), 255u);
    fs::create_directories(deep);
    fs::current_path(deep);
    ResetRecordedMessages();
    BuildDataPaths();
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_NE(RecordedMessages.boxes[0].text.find(deep.u8string()), std::string::npos)
        << "the message does not name the folder";
    EXPECT_EQ(std::string(DataPaths.settingsFile).find(deep.u8string()), std::string::npos);
    for (const char* path : {DataPaths.settingsFile, DataPaths.gameLogFile}) {
        EXPECT_LT(std::strlen(path), static_cast<size_t>(DataPathSize));
    }
}

}  // namespace
