// The game in progress file: its format both ways, everything damaged refused, a
// damaged or unreadable file told once, and a failed save told once a run.

#include <filesystem>
#include <string>

#include "files/data_paths.h"
#include "files/game_in_progress.h"
#include "tests/support/files_test.h"

namespace {

// Relative path of the save file. The rewrite is first made in data/twplaying.tmp next to it.
const char* const FileName = "data/twplaying.txt";

// DEW over DUNE, FARE, TOWEL, the player on row 1 after four guesses.
SavedGame DewGame() {
    // The key letters spell DEW: DUNE at position 0 gives D, FARE at 3 gives E, and TOWEL at 2
    // gives W. The parser checks that spelling against the key line.
    SavedGame game{};
    game.puzzle = PlayedPuzzle::Day;
    game.puzzleDate = {2026, 12, 13};
    game.size = 3;
    game.shortestWord = 4;
    game.longestWord = 5;
    game.state = SavedState::Playing;
    game.keyWord = "DEW";
    // Each row holds its word, the key position, the letters entered, and two counts. The fourth
    // fields, summed over all rows, must fit in 32 bits.
    game.rows = {{"DUNE", 0, "DUNE", 1, 40}, {"FARE", 3, "FORE", 3, 31}, {"TOWEL", 2, "@@@@@", 0, 0}};
    game.selectedRow = 1;
    game.gameSeconds = 71;
    return game;
}

// The exact bytes that DewGame formats to: nine lines, each ending in a carriage return and line
// feed, in a fixed order.
const char DewText[] =
    "Tarnwick game in progress 1\r\n"
    "puzzle day:2026-12-13 3 4 5\r\n"
    "state playing\r\n"
    "key DEW\r\n"
    "row DUNE 0 DUNE 1 40\r\n"
    "row FARE 3 FORE 3 31\r\n"
    "row TOWEL 2 @@@@@ 0 0\r\n"
    "selected 1\r\n"
    "clock 71\r\n";

bool Parse(const std::string& text, SavedGame* game) {
    return ParseGameInProgress(text.data(), text.size(), game);
}

// DewText with one line (by its start) replaced, or removed when with is empty.
std::string DewWith(const std::string& start, const std::string& with) {
    std::string text = DewText;
    // Matches the first line that starts with the given text. The replacement runs through that
    // line's line feed, and any new text gets its own carriage return and line feed.
    const size_t at = text.find(start);
    EXPECT_NE(at, std::string::npos) << start;
    const size_t end = text.find('\n', at) + 1;
    return text.replace(at, end - at, with.empty() ? "" : with + "\r\n");
}

// Each puzzle kind and state, including the largest 32-bit number and clock, must come back
// unchanged when the text is parsed and formatted again.
TEST(GameInProgressFormat, WritesAndReadsBackEachKindOfPuzzleAndState) {
    EXPECT_EQ(FormatGameInProgress(DewGame()), DewText);

    SavedGame table = DewGame();
    table.puzzle = PlayedPuzzle::Table;
    table.puzzleDate = {};
    table.state = SavedState::Paused;
    SavedGame numbered = DewGame();
    numbered.puzzle = PlayedPuzzle::Number;
    numbered.puzzleDate = {};
    numbered.number = 2147483647;
    numbered.state = SavedState::Ended;
    numbered.gameSeconds = 2147483647;
    for (const SavedGame& game : {DewGame(), table, numbered}) {
        const std::string text = FormatGameInProgress(game);
        SavedGame read{};
        ASSERT_TRUE(Parse(text, &read)) << text;
        EXPECT_EQ(FormatGameInProgress(read), text);
        EXPECT_EQ(read.rows.size(), 3u);
        EXPECT_EQ(read.state, game.state);
        EXPECT_EQ(read.number, game.number);
    }
    // Bare line feeds are read alike.
    std::string bare = DewText;
    // Removes every carriage return. The parse must still succeed, and formatting it again brings
    // the carriage returns back.
    for (size_t at; (at = bare.find('\r')) != std::string::npos;) bare.erase(at, 1);
    SavedGame read{};
    ASSERT_TRUE(Parse(bare, &read));
    EXPECT_EQ(FormatGameInProgress(read), DewText);
}

TEST(GameInProgressFormat, RefusesAnythingDamaged) {
    const struct {
        std::string text;
        const char* why;
    } damaged[] = {
        {"", "empty"},
        {std::string(DewText).substr(0, sizeof DewText - 3), "the last line unended"},
        {DewWith("Tarnwick", "Tarnwick game in progress 2"), "another version"},
        {DewWith("puzzle", "puzzle day:2026-02-30 3 4 5"), "no such day"},
        {DewWith("puzzle", "puzzle number:017 3 4 5"), "a leading zero"},
        {DewWith("puzzle", "puzzle game 3 4 5"), "no such puzzle"},
        {DewWith("puzzle", "puzzle table 4 4 5"), "more rows promised than held"},
        {DewWith("puzzle", "puzzle table 3 5 4"), "shortest past longest"},
        {DewWith("puzzle", "puzzle table 3 4 9"), "a length past 8"},
        {DewWith("puzzle", "puzzle table 3 5 5"), "a word outside the lengths"},
        {DewWith("state", "state won"), "no such state"},
        {DewWith("state", "state playingg"), "a state with more after it"},
        {DewWith("key", "key DEX"), "a key word the key letters do not spell"},
        {DewWith("key", "key DE"), "a key word of the wrong length"},
        {DewWith("row DUNE", "row dune 0 DUNE 1 40"), "a word in small letters"},
        {DewWith("row DUNE", "row DUNE 4 DUNE 1 40"), "a key position past the word"},
        {DewWith("row DUNE", "row DUNE 0 DUN 1 40"), "letters shorter than the word"},
        {DewWith("row DUNE", "row DUNE 0 DU<E 1 40"), "a letter that is none"},
        {DewWith("row DUNE", "row DUNE 0 DUNE 1"), "a field short"},
        {DewWith("row DUNE", "row DUNE 0 DUNE 1 40 "), "a trailing space"},
        {DewWith("row DUNE", "row DUNE 0 DUNE 2147483648 40"), "a count past 32 bits"},
        {DewWith("row DUNE", "row DUNE 0 DUNE 2147483647 40"), "guesses that add up past 32 bits"},
        {DewWith("row DUNE", ""), "a row missing"},
        {DewWith("selected", "selected 3"), "a selected row past the puzzle"},
        {DewWith("selected", "selected -1"), "a negative row"},
        {DewWith("clock", "clock"), "no clock"},
        {std::string(DewText) + "clock 71\r\n", "a line too many"},
        {DewWith("row TOWEL", "row TOWEL 2 @@@@@ 0 0" + std::string(60, ' ')), "an overlong line"},
        {"\x89PNG\r\n\x1a\n", "not a text"},
    };
    for (const auto& d : damaged) {
        // gameSeconds is set to -5 beforehand, so any write into the output during a refused parse
        // would show.
        SavedGame read = DewGame();
        read.gameSeconds = -5;
        EXPECT_FALSE(Parse(d.text, &read)) << d.why;
        EXPECT_EQ(read.gameSeconds, -5) << d.why << ": the game was touched";
    }
}

class GameInProgressFileTest : public FilesTest {};

TEST_F(GameInProgressFileTest, WrittenWholeAndReadBackAtStartUp) {
    SavedGame read{};
    EXPECT_EQ(ReadGameInProgressAtStartUp(&read), SavedGameRead::None);
    ASSERT_TRUE(WriteGameInProgress(DewGame()));
    EXPECT_EQ(ReadBytes(FileName), DewText);
    EXPECT_FALSE(Exists("data/twplaying.tmp"));
    ASSERT_EQ(ReadGameInProgressAtStartUp(&read), SavedGameRead::Read);
    EXPECT_EQ(FormatGameInProgress(read), DewText);
    EXPECT_TRUE(RecordedMessages.boxes.empty());
    EXPECT_EQ(RecordedMessages.writtenFiles, std::vector<std::string>{DataPaths.gameInProgressFile});
}

TEST_F(GameInProgressFileTest, ADamagedFileIsToldOnceAndTheNextSaveReplacesIt) {
    const std::string told = std::string("Sorry! The game in progress is damaged:\n") +
                             DataPaths.gameInProgressFile + "\n\nTarnwick starts without it.";
    // One byte over GameInProgressFileLimit, which is refused on size alone.
    const std::string tooLarge(static_cast<size_t>(GameInProgressFileLimit) + 1, 'x');
    // The three cases are a header alone, an oversized file, and good text with an extra empty
    // line at the end.
    for (const std::string& bytes : {std::string("Tarnwick game in progress 1\r\n"), tooLarge,
                                     std::string(DewText) + "\r\n"}) {
        ResetRecordedMessages();
        WriteBytes(FileName, bytes);
        SavedGame read{};
        EXPECT_EQ(ReadGameInProgressAtStartUp(&read), SavedGameRead::Damaged);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{told});
        // Reading only reports the damage. The save that follows replaces the file and adds no box
        // of its own.
        EXPECT_EQ(ReadBytes(FileName), bytes);  // reading changes nothing
        ASSERT_TRUE(WriteGameInProgress(DewGame()));
        EXPECT_EQ(ReadBytes(FileName), DewText);
        EXPECT_EQ(RecordedMessages.boxes.size(), 1u);
    }
}

TEST_F(GameInProgressFileTest, AnUnreadableFileIsToldOnceAndAFailedSaveOnceARun) {
    // A folder in the file's place cannot be read as one.
    std::filesystem::create_directory(FileName);
    SavedGame read{};
    EXPECT_EQ(ReadGameInProgressAtStartUp(&read), SavedGameRead::Damaged);
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text.rfind("Sorry! The game in progress cannot be read:\n", 0), 0u);
    std::filesystem::remove(FileName);

    // A folder where the rewrite is made keeps every save from happening.
    ASSERT_TRUE(WriteGameInProgress(DewGame()));
    // The entry inside makes the temporary path a folder that is not empty.
    std::filesystem::create_directory("data/twplaying.tmp");
    std::filesystem::create_directory("data/twplaying.tmp/inside");
    SavedGame later = DewGame();
    later.gameSeconds = 90;
    // Both saves fail, but only the first shows a box. The list holds the earlier read box and one
    // save failure.
    EXPECT_FALSE(WriteGameInProgress(later));
    EXPECT_FALSE(WriteGameInProgress(later));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{RecordedMessages.boxes[0].text,
                                                        "Sorry! I couldn't save the game in progress."}));
    // The failed rewrite left the previous save as it was.
    EXPECT_EQ(ReadBytes(FileName), DewText);  // the last good save stands
}

}  // namespace
