// Data files far larger than the game ever writes: each reader takes one as damaged
// from its size, tells the player once, plays on and leaves the file as it is. The
// files are made here, 100 MB each, and go with the test's folder.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/answer_list.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/dictionary_append.h"
#include "files/file_io.h"
#include "files/game_log.h"
#include "files/settings_file.h"
#include "files/statistics_file.h"
#include "files/text_viewer.h"
#include "tests/support/files_test.h"

namespace {

namespace fs = std::filesystem;

// This is 100 MiB, 104,857,600 bytes, written after each head, so a file is head.size() + Huge
// bytes long.
constexpr int64_t Huge = int64_t{100} * 1024 * 1024;

// head, then fill up to Huge bytes more.
void WriteHuge(const char* path, const std::string& head, char fill) {
    // Binary, so the CRLFs in a head are written as they stand.
    std::ofstream out(path, std::ios::binary);
    out << head;
    const std::string block(1024 * 1024, fill);
    // Huge is exactly 100 blocks of 1 MiB, so the loop writes Huge bytes and no more.
    for (int64_t written = 0; written < Huge; written += static_cast<int64_t>(block.size())) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    // An ASSERT in a void helper ends only the helper; the calling test goes on.
    ASSERT_TRUE(out.good()) << path;
}

// The file still holds head and its full size.
void ExpectKept(const char* path, const std::string& head) {
    // The full size shows that neither the reader nor any later write shortened or replaced the
    // file.
    EXPECT_EQ(fs::file_size(path), static_cast<uintmax_t>(Huge) + head.size()) << path;
    std::ifstream in(path, std::ios::binary);
    std::string start(head.size(), '\0');
    in.read(&start[0], static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, head) << path;
    // No temporary file may be left beside it either.
    EXPECT_FALSE(fs::exists(TemporaryPathFor(path))) << path;
}

// Bytes this process has read from files so far, where the system counts them
// (Linux); -1 elsewhere. Shows that a reader did not read what it refused.
int64_t BytesReadSoFar() {
#ifdef __linux__
    // Its lines hold a name and a number, such as "rchar: 4096"; rchar counts every byte this
    // process asked to read, from any file.
    std::ifstream io("/proc/self/io");
    std::string name;
    int64_t value = 0;
    while (io >> name >> value) {
        if (name == "rchar:") return value;
    }
#endif
    // -1 means there is no counter, which ExpectReadAtMost takes as "cannot tell".
    return -1;
}

class LargeFilesTest : public FilesTest {
protected:
    void StartCounting() { readBefore = BytesReadSoFar(); }
    // At most most bytes were read since StartCounting.
    void ExpectReadAtMost(int64_t most) {
        const int64_t after = BytesReadSoFar();
        // Either count at -1 skips the check, so off Linux only the test's other expectations hold
        // it.
        if (readBefore >= 0 && after >= 0) {
            EXPECT_LE(after - readBefore, most) << "bytes read";
        }
    }
    int64_t readBefore = -1;
};

TEST_F(LargeFilesTest, AFileUpToItsLimitIsReadAndOneBytePastIsTooLarge) {
    WriteBytes("data/limit.txt", "0123456789");
    const OpenFile file = OpenDataFileForReading("data/limit.txt");
    ASSERT_NE(file, nullptr);
    struct Case {
        int64_t offset;
        int64_t limit;
        ReadResult result;
        const char* bytes;
    };
    // The limit bounds the bytes from offset to the end: from offset 4 the 10-byte file has 6
    // left, read under a limit of 6 and too large under 5; from offset 10 there are 0, read even
    // under a limit of 0.
    const Case cases[] = {
        {0, 10, ReadResult::Read, "0123456789"},
        {0, 9, ReadResult::TooLarge, ""},
        {4, 6, ReadResult::Read, "456789"},
        {4, 5, ReadResult::TooLarge, ""},
        {10, 0, ReadResult::Read, ""},
    };
    for (const Case& c : cases) {
        FileBytes bytes;
        EXPECT_EQ(ReadToEnd(file.get(), c.offset, &bytes, c.limit), c.result) << c.limit;
        // data is null when nothing was read, so "" takes its place.
        EXPECT_EQ(std::string(bytes.data ? bytes.data.get() : "", bytes.size), c.bytes);
    }
    EXPECT_EQ(DataFileSize("data/limit.txt"), 10);
    // -1 tells a missing file from an empty one, which would give 0.
    EXPECT_EQ(DataFileSize("data/missing.txt"), -1);
}

TEST_F(LargeFilesTest, StatisticsFileIsDamagedAndKeptWithoutBeingRead) {
    const char* file = DataPaths.statisticsFile;
    const std::string head = "Tarnwick statistics 1\r\n";
    WriteHuge(file, head, '\n');
    // Counting starts after the file is written, so only the reader's own reads are counted.
    StartCounting();
    // The size alone condemns the file: no record is taken, not even from its valid header.
    std::vector<GameRecord> games = ReadStatisticsAtStartUp();
    ExpectReadAtMost(StatisticsFileLimit);
    EXPECT_TRUE(games.empty());
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], std::string("Sorry! The statistics file is damaged:\n") + file +
                                     "\n\nTarnwick will keep this run's statistics apart and "
                                     "will leave the file as it is.");

    // A game ended after that is refused by the file but kept in the list, and nothing more is
    // told.
    GameRecord game{};
    game.ended = {2026, 12, 13};
    game.size = 5;
    game.shortestWord = 5;
    game.longestWord = 6;
    game.result = GameResult::Solved;
    EXPECT_FALSE(RecordGame(game, &games));
    EXPECT_EQ(games.size(), 1u) << "kept in memory";
    EXPECT_EQ(MessageTexts().size(), 1u);
    ExpectKept(file, head);
}

TEST_F(LargeFilesTest, SettingsFileGivesTheDefaultsAndIsKept) {
    const char* file = DataPaths.settingsFile;
    const std::string head =
        "[Tarnwick]\r\nVersion=1.0\r\n[Options]\r\nSound=0\r\n[Numbers]\r\n5 5-6=40\r\n";
    WriteHuge(file, head, '\n');
    StartCounting();
    // Every setting comes from the defaults: the head's 40 for 5 5-6 is not taken, so
    // ReadLastNumber gives 0, and the position text "stale" is emptied.
    const SettingsRecord settings = ReadSettingsAtStartUp();
    EXPECT_EQ(settings.soundOn, DefaultSettings.soundOn);
    EXPECT_EQ(ReadLastNumber(5, 5, 6), 0);
    char position[PositionTextSize] = "stale";
    ReadPositionText(position, sizeof position);
    EXPECT_STREQ(position, "");
    ExpectReadAtMost(SettingsFileLimit);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], std::string("Sorry! The settings file is damaged:\n") + file +
                                     "\n\nTarnwick will use its default settings this time "
                                     "and will leave the file as it is.");

    // Saving writes nothing and stays silent: SaveLastNumber gives false and the message count
    // stays at 1.
    SaveSettings(settings, "1,2,3,4");
    EXPECT_FALSE(SaveLastNumber(5, 5, 6, 41));
    EXPECT_EQ(MessageTexts().size(), 1u);
    ExpectKept(file, head);
}

TEST_F(LargeFilesTest, GameLogIsToldOnceAndNothingIsPutInItUntilCleared) {
    const char* file = DataPaths.gameLogFile;
    const std::string head = "12/13/26 0:01:05 TEN one two three\r\n";
    WriteHuge(file, head, '\n');
    StartCounting();
    // Ensure still gives true, as the log exists; it is only damaged, and that is told here once.
    EXPECT_TRUE(EnsureGameLog());
    ExpectReadAtMost(GameLogFileLimit);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], std::string("Sorry! The log file is damaged:\n") + file +
                                     "\n\nThis run's games will not be logged, and the file "
                                     "will be left as it is.");

    const SolvedPuzzle puzzle{65, "KEY", {"one", "two", "three"}};
    // Counting again: an append reads no more than the limit either.
    StartCounting();
    EXPECT_FALSE(AppendGameLog(puzzle));
    ExpectReadAtMost(GameLogFileLimit);
    EXPECT_EQ(MessageTexts().size(), 1u);
    ExpectKept(file, head);

    // The viewer shows its end, as ever.
    std::string text;
    // The viewer reads at most LogShownBytesMax bytes from the log's end, so it still loads.
    EXPECT_TRUE(LoadViewerText(TextViewer::GameLog, &text));
    EXPECT_LE(text.size(), static_cast<size_t>(LogShownBytesMax));

    // Emptying it is the player's choice; then the log takes games again.
    EXPECT_TRUE(ClearGameLog());
    // After clearing, the file holds just the new line.
    EXPECT_TRUE(AppendGameLog(puzzle));
    EXPECT_EQ(fs::file_size(file), ComposeGameLogLine(puzzle, PlatformLocalDate()).size());
    EXPECT_EQ(MessageTexts().size(), 1u);
}

// The log is sound at start-up and made huge only afterwards; the first append finds it and tells,
// the second keeps quiet.
TEST_F(LargeFilesTest, GameLogThatGrowsPastTheLimitDuringTheRunIsToldOnce) {
    const char* file = DataPaths.gameLogFile;
    EXPECT_TRUE(EnsureGameLog());
    EXPECT_TRUE(MessageTexts().empty());
    WriteHuge(file, "", 'x');
    const SolvedPuzzle puzzle{65, "KEY", {"one", "two", "three"}};
    EXPECT_FALSE(AppendGameLog(puzzle));
    EXPECT_FALSE(AppendGameLog(puzzle));
    ASSERT_EQ(MessageTexts().size(), 1u);
    // rfind at 0 is a starts-with test, since the message goes on with the path.
    EXPECT_EQ(MessageTexts()[0].rfind(GameLogDamagedMessage, 0), 0u) << MessageTexts()[0];
    ExpectKept(file, "");
}

// The 5-letter file has no separators, "zebra" and then 'a' repeated, so each 5 bytes make one
// word.
TEST_F(LargeFilesTest, DictionaryFileGivesItsFirstWordsAndTakesNoMore) {
    WriteDictionaries({{3, "owl"}});
    const char* file = DataPaths.dictionaryFile[5];
    WriteHuge(file, "zebra", 'a');
    StartCounting();
    ASSERT_TRUE(LoadDictionary());
    // Reading may pass the limit by at most 1 MiB.
    ExpectReadAtMost(DictionaryFileLimit + 1024 * 1024);
    // With 5 bytes a word, the limit over 5 gives the count: a 1,000-byte limit would give 200
    // words, ZEBRA and 199 of AAAAA.
    EXPECT_EQ(Dictionary.wordCount[5], static_cast<int32_t>(DictionaryFileLimit / 5));
    EXPECT_TRUE(IsInDictionary("ZEBRA"));
    EXPECT_TRUE(IsInDictionary("AAAAA"));
    EXPECT_TRUE(IsInDictionary("OWL"));
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], std::string("Sorry! The 5 letter word dictionary file is damaged:\n") +
                                     file +
                                     "\n\nTarnwick will use the words at its start and will "
                                     "leave the file as it is.");

    // Nothing is added to it; other lengths take words as ever.
    EXPECT_EQ(AddWordFromDialog("HELLO"), "");
    // A failed add returns an empty string; its message is the second one.
    ASSERT_EQ(MessageTexts().size(), 2u);
    EXPECT_EQ(MessageTexts()[1],
              "Error! Cannot access 5 letter word dictionary file.\nHELLO has not been added "
              "to Tarnwick's dictionary.");
    EXPECT_EQ(AddWordFromDialog("CAT"), "CAT has been added to tarnwick's 3 letter word dictionary.");
    // The reload after the dialog does not tell it again.
    EXPECT_TRUE(CloseDictionaryExtension());
    // Closing the extension reloads the dictionaries: CAT is found, and the damaged 5-letter file
    // is not told a second time.
    EXPECT_TRUE(IsInDictionary("CAT"));
    EXPECT_EQ(MessageTexts().size(), 2u);
    ExpectKept(file, "zebra");
}

TEST_F(LargeFilesTest, AnswerListIsDamagedWithoutBeingRead) {
    const char* file = DataPaths.answerListFile;
    const std::string head = "Tarnwick answers 1\n0 0 0 0 0 0\n";
    WriteHuge(file, head, '\n');
    StartCounting();
    AnswerList list;
    // The list is refused with at most 1 MiB read, and it holds no 5-letter answers.
    EXPECT_FALSE(LoadAnswerList(file, &list));
    ExpectReadAtMost(1024 * 1024);
    EXPECT_EQ(list.Count(5), 0);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], std::string("Sorry! The answer list ") + file +
                                     " is far larger than any answer list.\n\nPlease download a "
                                     "new copy of Tarnwick from: http://tarnwick.example/");
    ExpectKept(file, head);
}

TEST_F(LargeFilesTest, InstructionsAreNotLoaded) {
    const char* file = DataPaths.quickPlayFile;
    WriteHuge(file, "Quick play\r\n", ' ');
    StartCounting();
    std::string text = "stale";
    // The load fails, the text is emptied and one message is shown.
    EXPECT_FALSE(LoadViewerText(TextViewer::QuickPlay, &text));
    ExpectReadAtMost(1024 * 1024);
    EXPECT_EQ(text, "");
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0],
              "Sorry, Not enough memory to load the \"Quck Play Instructions\" file.");
}

}  // namespace
