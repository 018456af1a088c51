// Start-up as both front ends run it: its steps in order, the window's own steps at
// their place, and the two failures that stop it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/commands.h"
#include "core/game_state.h"
#include "core/startup.h"
#include "core/statistics.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "tests/support/files_test.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"

namespace {

namespace fs = std::filesystem;

class StartUpTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        GameState = GameStateRecord{};
        Settings = SettingsRecord{};
        fatalError = 0;
        TakeSettingsToSave();
        ClearShellCalls();
    }
    void TearDown() override {
        StopStatistics();  // a tab taking the game back starts them
        TakeSettingsToSave();
        fatalError = 0;
        ClearShellCalls();
        ShellWindowPosition.clear();
        FilesTest::TearDown();
    }

    static std::string Entry() { return std::string(GameState.entry); }
};

// The window's own steps, recorded at their place among the core's.
const WindowStartUpSteps RecordedOwnSteps{
    [] { RecordShellCall("PrepareBackBuffer"); },
    [] { RecordShellCall("PlaceMainWindow"); },
    [] { RecordShellCall("PrepareClockFont"); },
};

const std::string WindowSteps = Lines({"PrepareBackBuffer", "PlaceMainWindow",
                                       "PlayCue(StartUp)", "UpdateEntryHelpArea",
                                       "PrepareClockFont"});

TEST_F(StartUpTest, FirstRunWritesTheDefaultsGreetsAndLoadsTheWords) {
    WriteDictionaries({{4, "dune"}});

    ASSERT_TRUE(StartUpWindow(RecordedOwnSteps));
    EXPECT_EQ(ShellCallsText(), WindowSteps);
    EXPECT_EQ(Entry(), "TARNWICK");
    EXPECT_EQ(GameState.entryLength, 8);
    EXPECT_NE(ReadBytes("data/Tarnwick.ini").find("Version"), std::string::npos);
    EXPECT_TRUE(Exists("data/twgamelog.txt"));
    EXPECT_EQ(Settings.soundOn, 1);

    ClearShellCalls();
    ASSERT_TRUE(StartUpPlay());
    EXPECT_EQ(ShellCallsText(), Lines({"DrawGameClock", "DrawWordClock"}));
    EXPECT_TRUE(IsInDictionary("DUNE"));
    EXPECT_TRUE(MessageTexts().empty());

    EXPECT_TRUE(TakeSettingsToSave());
    EXPECT_FALSE(TakeSettingsToSave()) << "written back once";
}

// The cue follows the settings just read, not those the program had before.
TEST_F(StartUpTest, TheSettingsAreReadBeforeTheCue) {
    WriteBytes("data/Tarnwick.ini",
               "[Tarnwick]\r\nVersion=1.1 Tarnwick\r\n[Options]\r\nSound=0\r\n");
    Settings.soundOn = 1;

    ASSERT_TRUE(StartUpWindow(RecordedOwnSteps));
    EXPECT_EQ(Settings.soundOn, 0);
    EXPECT_EQ(ShellCallsText(), Lines({"PrepareBackBuffer", "PlaceMainWindow",
                                       "UpdateEntryHelpArea", "PrepareClockFont"}));
}

// A front end with no steps of its own (the page) runs the core's alone, in the same
// order, to the same end.
TEST_F(StartUpTest, WithoutOwnStepsTheCoresStepsRunAlone) {
    WriteDictionaries({{4, "dune"}});

    ASSERT_TRUE(StartUpWindow());
    EXPECT_EQ(ShellCallsText(), Lines({"PlayCue(StartUp)", "UpdateEntryHelpArea"}));
    EXPECT_EQ(Entry(), "TARNWICK");
    EXPECT_NE(ReadBytes("data/Tarnwick.ini").find("Version"), std::string::npos);
    EXPECT_TRUE(Exists("data/twgamelog.txt"));
    EXPECT_TRUE(StartUpPlay());
    EXPECT_TRUE(TakeSettingsToSave());
}

// The message has been shown; nothing is read, written, drawn or greeted, and the
// end of the program writes no settings.
TEST_F(StartUpTest, DataPathsThatDoNotFitStopBeforeAnyFile) {
    EnterDirectoryOfLength(DataPathSize - 19);

    EXPECT_FALSE(StartUpWindow(RecordedOwnSteps));
    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(ShellCallsText(), "");
    EXPECT_EQ(Entry(), "");
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
    EXPECT_FALSE(TakeSettingsToSave());
}

// The missing-files message is shown, the clocks are not drawn, and the settings read
// are written back when the program ends.
TEST_F(StartUpTest, AMissingDictionaryFileStopsAfterTheWindow) {
    ASSERT_TRUE(StartUpWindow(RecordedOwnSteps));
    ClearShellCalls();

    EXPECT_FALSE(StartUpPlay());
    EXPECT_EQ(fatalError, 1);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{MissingFilesMessage});
    EXPECT_EQ(ShellCallsText(), "");
    EXPECT_TRUE(TakeSettingsToSave());
}

// The end of the program writes the options back once, with the window's position,
// and lets the words go; a program that read no settings writes none.
TEST_F(StartUpTest, TheEndWritesTheSettingsBackOnceWithThePosition) {
    WriteDictionaries({{4, "dune"}});
    ASSERT_TRUE(StartUpWindow());
    ASSERT_TRUE(StartUpPlay());
    Settings.soundOn = 0;
    ShellWindowPosition = "10 20 30 40";
    ClearShellCalls();

    ShutDownGame();
    EXPECT_TRUE(GameEnded());
    const std::string settings = ReadBytes("data/Tarnwick.ini");
    EXPECT_NE(settings.find("Sound=0"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Position=10 20 30 40"), std::string::npos) << settings;
    EXPECT_FALSE(IsInDictionary("DUNE"));
    EXPECT_EQ(ShellCallsText(), "StopClockTimer");

    fs::remove("data/Tarnwick.ini");
    ShutDownGame();
    EXPECT_FALSE(Exists("data/Tarnwick.ini")) << "written once";

    EnterDirectoryOfLength(DataPathSize - 19);
    EXPECT_FALSE(StartUpWindow());
    EXPECT_FALSE(GameEnded()) << "a new start";
    ShutDownGame();
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

// A browser tab takes the game back: the options and the words as the other tab left
// them, and the clocks free again; without a word list the program ends.
TEST_F(StartUpTest, FilesBackReadsTheOptionsAndTheWordsAgain) {
    WriteDictionaries({{4, "dune"}});
    ASSERT_TRUE(StartUpWindow());
    ASSERT_TRUE(StartUpPlay());
    FilesTaken();
    WriteBytes("data/Tarnwick.ini",
               "[Tarnwick]\r\nVersion=1.1 Tarnwick\r\n[Options]\r\nSound=0\r\n");
    WriteDictionaries({{4, "fare"}});

    EXPECT_TRUE(FilesBack());
    EXPECT_EQ(Settings.soundOn, 0);
    EXPECT_TRUE(IsInDictionary("FARE"));
    EXPECT_FALSE(IsInDictionary("DUNE"));
    EXPECT_EQ(RecordedMessages.destroyMainWindowCalls, 0);

    FilesTaken();
    fs::remove("data/dic4.dat");
    EXPECT_FALSE(FilesBack());
    EXPECT_GE(RecordedMessages.destroyMainWindowCalls, 1);
}

}  // namespace
