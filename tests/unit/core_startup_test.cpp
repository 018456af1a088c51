// Start-up as both front ends run it: its steps in order, the window's own steps at
// their place, and the two failures that stop it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/commands.h"
#include "core/game_state.h"
#include "core/puzzle_commands.h"
#include "core/startup.h"
#include "core/statistics.h"
#include "files/data_paths.h"
#include "files/answer_list.h"
#include "files/dictionary.h"
#include "tests/support/files_test.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"
#include "tests/support/shipped_data.h"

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
        ShutDownPuzzlesAndStatistics();
        FreeDictionary();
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

// The shipped word lists and answer list in data/.
void PutShippedFiles() {
    fs::create_directories("data");
    for (int32_t length = ShortestDictionaryWord; length <= LongestDictionaryWord; ++length) {
        const std::string name = "dic" + std::to_string(length) + ".dat";
        fs::copy_file(ShippedPath(name), "data/" + name, fs::copy_options::overwrite_existing);
    }
    fs::copy_file(ShippedPath(AnswerListFileName), "data/" + std::string(AnswerListFileName),
                  fs::copy_options::overwrite_existing);
}

// What a start left: its calls, its messages, and what it loaded.
struct StartOutcome {
    std::string calls;
    std::vector<std::string> messages;
    int32_t totalWords;
    bool answersLoaded;
    bool settingsRead;
    bool operator==(const StartOutcome& other) const {
        return calls == other.calls && messages == other.messages &&
               totalWords == other.totalWords && answersLoaded == other.answersLoaded &&
               settingsRead == other.settingsRead;
    }
};

StartOutcome Outcome() {
    std::vector<std::string> messages;
    for (const RecordedMessageBox& box : RecordedMessages.boxes) messages.push_back(box.text);
    return {ShellCallsText(), messages, Dictionary.totalWords, AnswersLoaded(),
            TakeSettingsToSave()};
}

// Runs the stepped start to its end; the number of steps it took.
int32_t StepToTheEnd(StartUpProgress* last) {
    int32_t steps = 0;
    do {
        *last = StartUpNextStep(RecordedOwnSteps);
        ++steps;
    } while (*last == StartUpProgress::GoesOn && steps < 100);
    return steps;
}

// The stepped start does what the whole start does, in the same order, whatever the
// data folder holds: all files, a missing answer list, a missing dictionary file.
TEST_F(StartUpTest, TheSteppedStartEndsAsTheWholeStart) {
    struct Case {
        const char* name;
        void (*prepare)();
        StartUpProgress end;
    };
    const Case cases[] = {
        {"shipped files", PutShippedFiles, StartUpProgress::Done},
        {"no answer list", [] { WriteDictionaries({{4, "dune"}, {5, "towel"}}); },
         StartUpProgress::Done},
        {"no 6-letter file",
         [] {
             PutShippedFiles();
             fs::remove("data/dic6.dat");
         },
         StartUpProgress::Stopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("data");
        fs::create_directories("data");
        c.prepare();

        ResetRecordedMessages();
        ClearShellCalls();
        fatalError = 0;
        const bool whole = StartUpWindow(RecordedOwnSteps) && StartUpPlay();
        if (whole) StartUpPuzzlesAndStatistics();
        const StartOutcome wholeOutcome = Outcome();
        ShutDownPuzzlesAndStatistics();
        FreeDictionary();
        StopStatistics();
        fs::remove("data/Tarnwick.ini");  // both starts find the folder as it was

        ResetRecordedMessages();
        ClearShellCalls();
        fatalError = 0;
        StartUpProgress last = StartUpProgress::GoesOn;
        StepToTheEnd(&last);
        EXPECT_EQ(last, c.end);
        EXPECT_EQ(whole, last == StartUpProgress::Done);
        const StartOutcome steppedOutcome = Outcome();
        EXPECT_EQ(steppedOutcome.calls, wholeOutcome.calls);
        EXPECT_EQ(steppedOutcome.messages, wholeOutcome.messages);
        EXPECT_TRUE(steppedOutcome == wholeOutcome);
        ShutDownPuzzlesAndStatistics();
        FreeDictionary();
        StopStatistics();
    }
}

// Each step does a part: the window alone first, then one dictionary file a step, the
// clocks after the last, then the answer list in two steps and the statistics; the next
// call after the end begins a new start.
TEST_F(StartUpTest, EachStepDoesItsOwnPart) {
    PutShippedFiles();

    EXPECT_EQ(StartUpNextStep(RecordedOwnSteps), StartUpProgress::GoesOn);
    EXPECT_EQ(ShellCallsText(), WindowSteps);
    EXPECT_EQ(Entry(), "TARNWICK");
    EXPECT_EQ(Dictionary.wordSlots, nullptr);
    ClearShellCalls();

    EXPECT_EQ(StartUpNextStep(RecordedOwnSteps), StartUpProgress::GoesOn);  // sizes
    const char* const firstWords[] = {"", "", "", "AAH", "ABAS", "AALII", "ABACAS", "ABACIST",
                                      "AARDVARK"};
    for (int32_t length = ShortestDictionaryWord; length <= LongestDictionaryWord; ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(IsInDictionary(firstWords[length]));
        EXPECT_EQ(StartUpNextStep(RecordedOwnSteps), StartUpProgress::GoesOn);
        EXPECT_TRUE(IsInDictionary(firstWords[length]));
        if (length < LongestDictionaryWord) {
            EXPECT_FALSE(IsInDictionary(firstWords[length + 1]));
        }
    }
    EXPECT_EQ(ShellCallsText(), "");

    EXPECT_EQ(StartUpNextStep(RecordedOwnSteps), StartUpProgress::GoesOn);
    EXPECT_EQ(ShellCallsText(), Lines({"DrawGameClock", "DrawWordClock"}));
    EXPECT_FALSE(AnswersLoaded());
    EXPECT_EQ(StartUpNextStep(RecordedOwnSteps), StartUpProgress::GoesOn);  // read
    EXPECT_FALSE(AnswersLoaded());
    EXPECT_EQ(StartUpNextStep(RecordedOwnSteps), StartUpProgress::GoesOn);  // arranged
    EXPECT_TRUE(AnswersLoaded());
    EXPECT_EQ(StartUpNextStep(RecordedOwnSteps), StartUpProgress::Done);
    EXPECT_TRUE(MessageTexts().empty());

    ClearShellCalls();
    EXPECT_EQ(StartUpNextStep(RecordedOwnSteps), StartUpProgress::GoesOn);
    EXPECT_EQ(ShellCallsText(), WindowSteps) << "a new start";
    StartUpProgress last = StartUpProgress::GoesOn;
    StepToTheEnd(&last);
    EXPECT_EQ(last, StartUpProgress::Done);
}

}  // namespace
