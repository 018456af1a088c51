// Loading the game log and the quick-play instructions for their viewers.

#include <cstdint>
#include <cstdio>
#include <string>

#include "files/text_viewer.h"
#include "tests/support/files_test.h"

namespace {

// Builds count log lines numbered from "from". Each line ends in CRLF and carries its index in its
// key word, so any window of lines is unique. The seconds stay two-digit, from 10 to 59; for
// example, Lines(0, 1) is "03/07/04 0:01:10 KEY0 word\r\n".
std::string Lines(int from, int count) {
    std::string text;
    for (int i = from; i < from + count; ++i) {
        text += "03/07/04 0:01:" + std::to_string(10 + i % 50) + " KEY" + std::to_string(i) +
                " word\r\n";
    }
    return text;
}

using TextViewerTest = FilesTest;

TEST_F(TextViewerTest, LogShowsItsLast250LinesAndCountsThem) {
    struct Case {
        std::string file;
        std::string shown;
        int32_t games;
        const char* caption;
    };
    const Case cases[] = {
        {"", "", 0, "Tarnwick Game Log"},
        {Lines(0, 1), Lines(0, 1), 1, "Tarnwick Game Log"},
        {Lines(0, 2), Lines(0, 2), 2, "Tarnwick Game Log  (last 2 games)"},
        {Lines(0, 250), Lines(0, 250), 250, "Tarnwick Game Log  (last 250 games)"},
        {Lines(0, 300), Lines(50, 250), 250, "Tarnwick Game Log  (last 250 games)"},
        {Lines(0, 251) + "tail", Lines(1, 250) + "tail", 250, "Tarnwick Game Log  (last 250 games)"},
        {Lines(0, 1) + "no line end", Lines(0, 1) + "no line end", 1, "Tarnwick Game Log"},
        // Hand-edited junk: only the last 64 KB are shown, from a line that begins there.
        {std::string(200000, 'x'), std::string(65536, 'x'), 0, "Tarnwick Game Log"},
        {std::string(200000, 'x') + "\r\n" + Lines(0, 3), Lines(0, 3), 3,
         "Tarnwick Game Log  (last 3 games)"},
        {Lines(0, 3) + std::string(200000, 'x'), std::string(65536, 'x'), 0,
         "Tarnwick Game Log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.games);
        WriteBytes("data/twgamelog.txt", c.file);
        // Both outputs start with wrong values, so each case proves that the load overwrites them.
        logGameCount = -1;
        std::string text = "stale";
        ASSERT_TRUE(LoadViewerText(TextViewer::GameLog, &text));
        EXPECT_EQ(text.size(), c.shown.size());
        EXPECT_TRUE(text == c.shown);  // not printed: some cases are 64 KB long
        EXPECT_EQ(logGameCount, c.games);
        EXPECT_EQ(GameLogCaption(), c.caption);
    }
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// The viewer reads only the lines it shows. A log whose last 300 lines follow
// 4 TiB of nothing (a sparse file: no disk is used) shows its last 250 lines; a
// viewer that read, or made room for, the whole file could not.
TEST_F(TextViewerTest, LogViewerReadsOnlyTheLinesItShows) {
    FILE* out = std::fopen("data/twgamelog.txt", "wb");
    ASSERT_NE(out, nullptr);
    const std::string lines = Lines(0, 300);
#ifdef _WIN32
    // Seeking to 1 << 42, which is 4 TiB, before writing leaves a sparse hole ahead of the 300
    // lines.
    const bool placed = _fseeki64(out, int64_t{1} << 42, SEEK_SET) == 0;
#else
    const bool placed = fseeko(out, off_t{1} << 42, SEEK_SET) == 0;
#endif
    const bool written = placed && std::fwrite(lines.data(), 1, lines.size(), out) == lines.size();
    const bool closed = std::fclose(out) == 0;
    // Skipped where the file system cannot place the seek or write at that offset.
    if (!written || !closed) {
        GTEST_SKIP() << "this file system holds no sparse file of 4 TiB";
    }
    std::string text;
    ASSERT_TRUE(LoadViewerText(TextViewer::GameLog, &text));
    EXPECT_EQ(text, Lines(50, 250));
    EXPECT_EQ(logGameCount, 250);
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

TEST_F(TextViewerTest, MissingLogIsReportedAndShowsNothing) {
    WriteBytes("data/twgamelog.txt", Lines(0, 5));
    std::string text;
    ASSERT_TRUE(LoadViewerText(TextViewer::GameLog, &text));
    EXPECT_EQ(logGameCount, 5);

    // Once the file is removed, the load must fail, empty the text, reset the count from 5 to 0,
    // restore the plain caption and show one box with this exact text, caption and flags.
    std::filesystem::remove("data/twgamelog.txt");
    EXPECT_FALSE(LoadViewerText(TextViewer::GameLog, &text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(logGameCount, 0);
    EXPECT_EQ(GameLogCaption(), "Tarnwick Game Log");
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text, "Sorry! I couldn't access the log file.");
    EXPECT_EQ(RecordedMessages.boxes[0].caption, "Tarnwick");
    EXPECT_EQ(RecordedMessages.boxes[0].flags, MsgOk | MsgIconExclamation);
}

// Instructions are returned byte for byte, tabs and all, even past 250 lines, and an empty file is
// a success rather than an error.
TEST_F(TextViewerTest, InstructionsAreShownWholeAndAsTheyStand) {
    std::string instructions = "Quick play\r\n\r\n\tType a word.\r\n";
    for (int i = 0; i < 300; ++i) instructions += "line\r\n";
    WriteBytes("data/qpi.txt", instructions);
    logGameCount = 9;
    std::string text;
    ASSERT_TRUE(LoadViewerText(TextViewer::QuickPlay, &text));
    EXPECT_EQ(text, instructions);
    EXPECT_EQ(logGameCount, 9);  // only the log viewer counts games

    WriteBytes("data/qpi.txt", "");
    ASSERT_TRUE(LoadViewerText(TextViewer::QuickPlay, &text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

TEST_F(TextViewerTest, MissingInstructionsAreReported) {
    std::string text = "stale";
    EXPECT_FALSE(LoadViewerText(TextViewer::QuickPlay, &text));
    EXPECT_EQ(text, "");
    // The message text is compared exactly as the code writes it.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                  "Sorry! I couldn't access the \"Quck Play Instructions\" file."});
    EXPECT_EQ(RecordedMessages.boxes[0].flags, MsgOk | MsgIconExclamation);
}

}  // namespace
