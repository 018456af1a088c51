// The settings file: defaults, corrections, saving whole, and the window position;
// and the profile calls underneath, which must read alike on both builds.

#include <filesystem>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/platform.h"
#include "files/settings_file.h"
#include "tests/support/files_test.h"

namespace {

// The working-directory-relative name of the same file the code under test reaches through
// DataPaths.settingsFile; the test reads, writes and removes it by this name.
const char* const IniName = "data/Tarnwick.ini";
const char* const SaveFailedMessage = "Sorry! I couldn't save the settings file.";

// "[Section]/Key" for every entry of the file, in file order.
std::vector<std::string> Entries(const std::string& text) {
    // Walks the text line by line, remembers the latest "[...]" header and emits header + "/" +
    // line for each line holding '='. For example "[A]\r\nK=1\r\n" gives {"[A]/K=1"}. Blank lines
    // and lines like "; note" are dropped, and an entry before any header gets an empty section.
    std::vector<std::string> entries;
    std::string section;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Strips the carriage return so CRLF and LF files compare alike.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            section = line;
        } else if (line.find('=') != std::string::npos) {
            entries.push_back(section + "/" + line);
        }
        // With no final newline, end is text.size(), so start passes the end and the loop stops.
        start = end + 1;
    }
    return entries;
}

// Order matters: Entries keeps file order, so these seven must appear in exactly this sequence.
const std::vector<std::string> DefaultEntries = {
    "[Tarnwick]/Version=1.1 Tarnwick", "[Options]/Sound=1",
    "[Options]/Dictionary=1",          "[Options]/Quit=1",
    "[Puzzle]/Size=5",                 "[Puzzle]/Shortest Word=5",
    "[Puzzle]/Longest Word=6",
};

// The file after saving {0, 0, 1, 6, 3, 8} with the position 120,700,650,32.
const std::vector<std::string> SavedEntries = {
    "[Tarnwick]/Version=1.1 Tarnwick", "[Options]/Sound=0",        "[Options]/Dictionary=0",
    "[Options]/Quit=1",                "[Puzzle]/Size=6",          "[Puzzle]/Shortest Word=3",
    "[Puzzle]/Longest Word=8",         "[Window]/Position=120,700,650,32",
};

// The settings as the last read gave them, and as the next save writes them.
SettingsRecord settings{};

// The order matches every expected vector below: sound, dictionary, quit, size, shortest, longest.
std::vector<int32_t> SettingsValues() {
    return {settings.soundOn,    settings.dictionaryCheck, settings.askToQuit,
            settings.puzzleSize, settings.shortestWord,    settings.longestWord};
}

// What the window's creation does with the file.
void StartUp() {
    // Overwrites the shared record, so each test sees only what the latest read produced.
    settings = ReadSettingsAtStartUp();
}

// Built at call time because it embeds the absolute settings path, which exists only once the
// fixture has built the data paths.
std::string UnreadableMessage() {
    return std::string("Sorry! I couldn't read the settings file:\n") + DataPaths.settingsFile +
           "\n\nTarnwick will use its default settings this time and will leave the file as "
           "it is.";
}

using SettingsFileTest = FilesTest;

// The version reads 0 while no file exists and 1 once start-up has written the defaults.
TEST_F(SettingsFileTest, FirstStartWritesTheSevenDefaultsInOrder) {
    EXPECT_EQ(ReadSettingsVersion(), 0);
    StartUp();
    const std::string text = ReadBytes(IniName);
    EXPECT_EQ(Entries(text), DefaultEntries);
    EXPECT_EQ(SettingsValues(), (std::vector<int32_t>{1, 1, 1, 5, 5, 6}));
    EXPECT_EQ(ReadSettingsVersion(), 1);
    // Windows line ends, and no temporary file left behind.
    EXPECT_EQ(text.find("\n"), text.find("\r\n") + 1);
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        EXPECT_EQ(text[at - 1], '\r');
    }
    EXPECT_FALSE(Exists("data/Tarnwick.tmp"));
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// Out-of-range values fall back to their default one key at a time. Size 7 and "3 rows" are kept:
// leading digits are read and 3 and 7 are accepted. Sound "abc" reads as 0, which is in range.
TEST_F(SettingsFileTest, ValuesOutsideTheirRangeAreCorrectedOneByOne) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::vector<int32_t> expected;  // sound, dictionary, quit, size, shortest, longest
    };
    const Case cases[] = {
        {"Puzzle", "Size", "9", {1, 1, 1, 5, 5, 6}},
        {"Puzzle", "Size", "0", {1, 1, 1, 5, 5, 6}},
        {"Puzzle", "Size", "7", {1, 1, 1, 7, 5, 6}},
        {"Puzzle", "Size", "3 rows", {1, 1, 1, 3, 5, 6}},
        {"Puzzle", "Shortest Word", "8", {1, 1, 1, 5, 5, 6}},
        {"Puzzle", "Shortest Word", "7", {1, 1, 1, 5, 7, 6}},  // read as it stands
        {"Puzzle", "Longest Word", "3", {1, 1, 1, 5, 5, 6}},
        {"Puzzle", "Longest Word", "4", {1, 1, 1, 5, 5, 4}},
        {"Options", "Sound", "2", {1, 1, 1, 5, 5, 6}},
        {"Options", "Sound", "abc", {0, 1, 1, 5, 5, 6}},
        {"Options", "Sound", "0", {0, 1, 1, 5, 5, 6}},
        {"Options", "Dictionary", "-1", {1, 1, 1, 5, 5, 6}},
        {"Options", "Dictionary", "0", {1, 0, 1, 5, 5, 6}},
        {"Options", "Quit", "0", {1, 1, 0, 5, 5, 6}},
        {"Options", "Quit", "12", {1, 1, 1, 5, 5, 6}},
    };
    // Each case starts from a fresh default file and changes one key, so the other five values
    // must stay at their defaults.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        std::filesystem::remove(IniName);
        StartUp();
        ASSERT_TRUE(PlatformWriteProfileString(c.section, c.key, c.value, DataPaths.settingsFile));
        StartUp();
        EXPECT_EQ(SettingsValues(), c.expected);
    }
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// A file with a version but missing keys is read without rewriting. The absent keys take their
// defaults.
TEST_F(SettingsFileTest, MissingKeysReadAsTheirDefaults) {
    WriteBytes(IniName, "[Tarnwick]\r\nVersion=1.1 Tarnwick\r\n[Options]\r\nSound=0\r\n");
    StartUp();
    EXPECT_EQ(SettingsValues(), (std::vector<int32_t>{0, 1, 1, 5, 5, 6}));
    // Nothing was written: the version was there.
    EXPECT_EQ(ReadBytes(IniName), "[Tarnwick]\r\nVersion=1.1 Tarnwick\r\n[Options]\r\nSound=0\r\n");
}

// A missing, zero or non-numeric version counts as no version. The whole file is replaced by the
// defaults, so Sound=0, Size=7 and the rest are lost and the version becomes 1.
TEST_F(SettingsFileTest, FileWithoutAVersionIsResetToTheDefaults) {
    for (const char* version : {"", "Version=0\r\n", "Version=abc\r\n"}) {
        SCOPED_TRACE(version);
        WriteBytes(IniName, std::string("[Tarnwick]\r\n") + version +
                                "[Options]\r\nSound=0\r\nQuit=0\r\n[Puzzle]\r\nSize=7\r\n"
                                "Shortest Word=3\r\nLongest Word=4\r\n");
        StartUp();
        EXPECT_EQ(SettingsValues(), (std::vector<int32_t>{1, 1, 1, 5, 5, 6}));
        EXPECT_EQ(ReadSettingsVersion(), 1);
    }
}

// The position is written before the save to show that the save keeps the [Window] entry. Clearing
// settings before the second read proves the values come from the file.
TEST_F(SettingsFileTest, SaveWritesTheCurrentValuesAndKeepsTheRest) {
    StartUp();
    WritePositionText("120,700,650,32");
    settings = SettingsRecord{0, 0, 1, 6, 3, 8};
    SaveSettings(settings);
    EXPECT_EQ(Entries(ReadBytes(IniName)), SavedEntries);
    settings = SettingsRecord{};
    StartUp();
    EXPECT_EQ(SettingsValues(), (std::vector<int32_t>{0, 0, 1, 6, 3, 8}));
    EXPECT_FALSE(Exists("data/Tarnwick.tmp"));
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// A folder at the temporary name blocks both writes. The options save and the position write each
// fail with their own message, giving two boxes, and the file stays byte for byte as before.
TEST_F(SettingsFileTest, SaveThatCannotCompleteLeavesTheFileAsItWas) {
    StartUp();
    const std::string before = ReadBytes(IniName);
    // The temporary copy cannot be made: a folder stands in its place.
    std::filesystem::create_directories("data/Tarnwick.tmp/keep");
    settings.puzzleSize = 8;
    SaveSettings(settings);
    WritePositionText("1,2,3,4");
    EXPECT_EQ(ReadBytes(IniName), before);
    ASSERT_EQ(RecordedMessages.boxes.size(), 2u);
    for (const RecordedMessageBox& box : RecordedMessages.boxes) {
        EXPECT_EQ(box.text, SaveFailedMessage);
        EXPECT_EQ(box.caption, "Tarnwick");
        EXPECT_EQ(box.flags, MsgOk | MsgIconExclamation);
    }
}

// At exit the options and the window's corner go into the file together: one
// replace, all or nothing, and at most one message when it cannot be made.
TEST_F(SettingsFileTest, ExitSavesTheOptionsAndThePositionInOneReplace) {
    // The first half shows options and position landing together. The second half shows a blocked
    // replace costs only one message, not one per part.
    StartUp();
    settings = SettingsRecord{0, 0, 1, 6, 3, 8};
    SaveSettings(settings, "120,700,650,32");
    EXPECT_EQ(Entries(ReadBytes(IniName)), SavedEntries);
    EXPECT_TRUE(RecordedMessages.boxes.empty());

    const std::string before = ReadBytes(IniName);
    std::filesystem::create_directories("data/Tarnwick.tmp/keep");
    settings.puzzleSize = 4;
    SaveSettings(settings, "1,2,3,4");
    EXPECT_EQ(ReadBytes(IniName), before);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{SaveFailedMessage});
}

// Only a settings file that is not there counts as absent. One that is there but
// cannot be read is reported once; the defaults are used, and neither the defaults
// nor the exit's save replace it, so the player's options and position survive.
TEST_F(SettingsFileTest, FileThatExistsButCannotBeReadIsReportedOnceAndKept) {
    // A folder in the file's place: start-up reports it once, and the save neither replaces it nor
    // leaves a temporary file. That makes one message in all, not a second one for the save.
    const std::vector<int32_t> defaults{1, 1, 1, 5, 5, 6};
    // A folder in the file's place cannot be read on any build, nor by root.
    std::filesystem::create_directories("data/Tarnwick.ini/keep");
    StartUp();
    EXPECT_EQ(SettingsValues(), defaults);
    settings.puzzleSize = 7;
    SaveSettings(settings, "1,2,3,4");
    EXPECT_TRUE(std::filesystem::is_directory("data/Tarnwick.ini/keep"));
    EXPECT_FALSE(Exists("data/Tarnwick.tmp"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{UnreadableMessage()});

    std::filesystem::remove_all(IniName);
    ResetRecordedMessages();
    const std::string saved =
        "[Tarnwick]\r\nVersion=1.1 Tarnwick\r\n[Options]\r\nSound=0\r\nDictionary=0\r\n"
        "Quit=0\r\n[Puzzle]\r\nSize=4\r\nShortest Word=3\r\nLongest Word=4\r\n"
        "[Window]\r\nPosition=120,700,650,32\r\n";
    WriteBytes(IniName, saved);
    {
        // The guard makes the file unreadable only within this block. The test is skipped where
        // the environment cannot make such a file.
        UnreadableFile unreadable(IniName);
        if (!unreadable.active()) {
            GTEST_SKIP() << "an unreadable file cannot be made here: " << unreadable.reason();
        }
        StartUp();
        EXPECT_EQ(SettingsValues(), defaults);
        settings.puzzleSize = 7;
        SaveSettings(settings, "1,2,3,4");
    }
    // Once readable again the bytes are unchanged, so neither the defaults nor the save overwrote
    // the player's file.
    EXPECT_EQ(ReadBytes(IniName), saved);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{UnreadableMessage()});

    // Readable again, it is read as it stands. Should it become unreadable before
    // the exit, the save fails with its message and still does not replace it.
    ResetRecordedMessages();
    StartUp();
    // The stored values are read as they stand, including Shortest Word 3 and Longest Word 4.
    EXPECT_EQ(SettingsValues(), (std::vector<int32_t>{0, 0, 0, 4, 3, 4}));
    {
        UnreadableFile unreadable(IniName);
        // An assertion here rather than a skip, because the first block already showed an
        // unreadable file can be made.
        ASSERT_TRUE(unreadable.active()) << unreadable.reason();
        SaveSettings(settings, "1,2,3,4");
    }
    EXPECT_EQ(ReadBytes(IniName), saved);
    // This time start-up read the file successfully, so the only message is the save failure.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{SaveFailedMessage});
}

// When the fresh default file cannot be written, it is not created and a save-failure message
// shows. Reading the missing file then still yields the defaults.
TEST_F(SettingsFileTest, FreshFileThatCannotBeWrittenIsReported) {
    std::filesystem::create_directories("data/Tarnwick.tmp/keep");
    WriteDefaultSettings();
    EXPECT_FALSE(Exists(IniName));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{SaveFailedMessage});
    settings = ReadSettings();
    EXPECT_EQ(SettingsValues(), (std::vector<int32_t>{1, 1, 1, 5, 5, 6}));
}

// With no data folder nothing is created and nothing is reported; the dictionary load is what
// reports the missing files.
TEST_F(SettingsFileTest, NoDataFolderWritesNothingAndLeavesTheComplaintToTheDictionary) {
    std::filesystem::remove_all("data");
    StartUp();
    SaveSettings(settings);
    WritePositionText("1,2,3,4");
    EXPECT_FALSE(Exists("data"));
    EXPECT_EQ(SettingsValues(), (std::vector<int32_t>{1, 1, 1, 5, 5, 6}));
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// ParsePosition returns how many edges it stored and stops at the first mismatch. In "-20, 30,40
// ,50" the space before 30 is accepted, but the space after 40 stops parsing at three. 99999999999
// is clamped to INT32_MAX and parsing continues.
TEST_F(SettingsFileTest, PositionParsesUpToTheFirstMismatch) {
    struct Case {
        const char* text;
        int32_t stored;
        WindowEdges edges;  // top, right, bottom, left; 7 where nothing was stored
    };
    const Case cases[] = {
        {"100,5000,5000,50", 4, {100, 5000, 5000, 50}},
        {"120,700,650,32", 4, {120, 700, 650, 32}},
        {"100", 1, {100, 7, 7, 7}},
        {"100,5000,x,50", 2, {100, 5000, 7, 7}},
        {"-20, 30,40 ,50", 3, {-20, 30, 40, 7}},
        {"", 0, {7, 7, 7, 7}},
        {"abc", 0, {7, 7, 7, 7}},
        {"99999999999,1,2,3", 4, {INT32_MAX, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Prefilled with 7 so any edge the parse did not store is visible.
        WindowEdges edges{7, 7, 7, 7};
        EXPECT_EQ(ParsePosition(c.text, &edges), c.stored);
        EXPECT_EQ(edges.top, c.edges.top);
        EXPECT_EQ(edges.right, c.edges.right);
        EXPECT_EQ(edges.bottom, c.edges.bottom);
        EXPECT_EQ(edges.left, c.edges.left);
    }
    char text[60];
    // Formatting writes the four edges comma-separated in top, right, bottom, left order, keeping
    // minus signs.
    FormatPosition(WindowEdges{120, 700, 650, 32}, text, sizeof text);
    EXPECT_STREQ(text, "120,700,650,32");
    FormatPosition(WindowEdges{-8, 660, 500, -8}, text, sizeof text);
    EXPECT_STREQ(text, "-8,660,500,-8");
}

TEST_F(SettingsFileTest, PositionTextIsReadAtMost59Characters) {
    char text[100] = "unchanged";
    // With no file the buffer is still overwritten, with an empty string rather than left
    // "unchanged".
    ReadPositionText(text, sizeof text);
    EXPECT_STREQ(text, "");

    StartUp();
    WritePositionText("120,700,650,32");
    ReadPositionText(text, sizeof text);
    EXPECT_STREQ(text, "120,700,650,32");
    // Writing the position adds exactly one entry to the default file.
    EXPECT_EQ(Entries(ReadBytes(IniName)).size(), DefaultEntries.size() + 1);

    const std::string longText = std::string(30, '1') + "," + std::string(40, '2');
    WritePositionText(longText.c_str());
    ReadPositionText(text, sizeof text);
    // The text is 71 characters; only the first 59 come back even though the buffer holds 100.
    EXPECT_EQ(std::string(text), longText.substr(0, 59));
}

// The profile calls themselves: the native store must read as Windows does.
TEST_F(SettingsFileTest, ProfileCallsFollowTheWindowsRules) {
    const char* file = DataPaths.settingsFile;
    WriteBytes(IniName,
               "; kept as it is\r\n[Options]\r\nSound = 0\r\nCount=12abc\r\nLow=-3\r\n"
               "Name=\"quoted\"\r\n\r\n[Other]\r\nSound=9\r\n");
    // Section and key names match case-insensitively, and spaces around '=' are ignored.
    EXPECT_EQ(PlatformGetProfileInt("options", "SOUND", 5, file), 0);
    // Leading digits are read and the rest ignored; a quoted non-number gives 0. A missing key,
    // section or file gives the default.
    EXPECT_EQ(PlatformGetProfileInt("Options", "Count", 5, file), 12);
    EXPECT_EQ(PlatformGetProfileInt("Options", "Low", 5, file), -3);
    EXPECT_EQ(PlatformGetProfileInt("Options", "Name", 5, file), 0);
    EXPECT_EQ(PlatformGetProfileInt("Options", "Missing", 5, file), 5);
    EXPECT_EQ(PlatformGetProfileInt("Nowhere", "Sound", 5, file), 5);
    EXPECT_EQ(PlatformGetProfileInt("Other", "Sound", 5, file), 9);
    const std::string none = std::string(DataPaths.baseDirectory) + "data" + PlatformPathSeparator + "none.ini";
    EXPECT_EQ(PlatformGetProfileInt("Options", "Sound", 5, none.c_str()), 5);

    char text[8];
    // The return value is the number of characters copied, with the quotes stripped. With a 4-byte
    // buffer only three characters fit before the terminator.
    EXPECT_EQ(PlatformGetProfileString("Options", "Name", "", text, sizeof text, file), 6u);
    EXPECT_STREQ(text, "quoted");
    EXPECT_EQ(PlatformGetProfileString("Options", "Count", "", text, 4, file), 3u);
    EXPECT_STREQ(text, "12a");
    PlatformGetProfileString("Options", "Missing", "dflt", text, sizeof text, file);
    EXPECT_STREQ(text, "dflt");

    // A write replaces one value, adds a key to its section and a section at the end.
    ASSERT_TRUE(PlatformWriteProfileString("OPTIONS", "sound", "1", file));
    // A new key goes at the end of its own section, before [Other], not at the end of the file.
    ASSERT_TRUE(PlatformWriteProfileString("Options", "Added", "x", file));
    // An absent section is added at the end of the file.
    ASSERT_TRUE(PlatformWriteProfileString("Window", "Position", "1,2,3,4", file));
    // The uppercase "OPTIONS"/"sound" write replaced the existing value instead of adding a second
    // key.
    EXPECT_EQ(PlatformGetProfileInt("Options", "Sound", 5, file), 1);
    EXPECT_EQ(PlatformGetProfileInt("Other", "Sound", 5, file), 9);
    const std::string written = ReadBytes(IniName);
    // The leading comment line survives the rewrites at offset 0.
    EXPECT_EQ(written.find("; kept as it is\r\n"), 0u);
    EXPECT_EQ(Entries(written),
              (std::vector<std::string>{"[Options]/Sound=1", "[Options]/Count=12abc",
                                        "[Options]/Low=-3", "[Options]/Name=\"quoted\"",
                                        "[Options]/Added=x", "[Other]/Sound=9",
                                        "[Window]/Position=1,2,3,4"}));
}

}  // namespace
