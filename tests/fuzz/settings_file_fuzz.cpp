// The settings file. The input is the whole of Tarnwick.ini (LongInput: one past the
// limit is damaged, told once and kept as it is). Start-up's steps run on
// it (the version test, the defaults when it asks for them, the read); then the
// settings are saved and read again, and the window position is saved and read
// again. Every value read lies in its range, a file without a version reads as the
// defaults, what was saved reads back the same, saving one part leaves the other
// alone, and no rewrite leaves its temporary file behind or shows a message.

#include <cstdint>
#include <cstring>
#include <string>

#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/settings_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool Same(const SettingsRecord& a, const SettingsRecord& b) {
    return a.soundOn == b.soundOn && a.dictionaryCheck == b.dictionaryCheck &&
           a.askToQuit == b.askToQuit && a.puzzleSize == b.puzzleSize &&
           a.shortestWord == b.shortestWord && a.longestWord == b.longestWord;
}

bool InRange(int32_t value, int32_t lowest, int32_t highest) {
    return value >= lowest && value <= highest;
}


std::string PositionText() {
    char text[PositionTextSize];
    std::memset(text, 'x', sizeof text);
    ReadPositionText(text, sizeof text);
    FUZZ_CHECK(std::memchr(text, '\0', sizeof text) != nullptr);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input;
    const char* file = DataPaths.settingsFile;
    const std::string temporary = TemporaryPathFor(file);
    const std::string bytes = LongInput(data, size);
    WriteWholeFile(file, bytes);

    // Past the limit: damaged, told once, the defaults, and the file kept whatever is saved.
    if (bytes.size() > static_cast<size_t>(SettingsFileLimit)) {
        FUZZ_CHECK(Same(ReadSettingsAtStartUp(), DefaultSettings));
        FUZZ_CHECK(ReadLastNumber(5, 5, 6) == 0);
        FUZZ_CHECK(PositionText().empty());
        SaveSettings(DefaultSettings, "1,2,3,4");
        FUZZ_CHECK(!SaveLastNumber(5, 5, 6, 7));
        FUZZ_CHECK(RecordedMessages.boxes.size() == 1);
        std::string kept;
        FUZZ_CHECK(ReadWholeFile(file, &kept) && kept == bytes);
        FUZZ_CHECK(!PathExists(temporary.c_str()));
        // The next input starts as a fresh run does.
        WriteWholeFile(file, "");
        ReadSettingsAtStartUp();
        return 0;
    }

    const bool hadVersion = ReadSettingsVersion() != 0;
    // Start-up's read: the defaults written first when the file asks for them.
    const SettingsRecord first = ReadSettingsAtStartUp();
    FUZZ_CHECK(ReadSettingsVersion() != 0);
    FUZZ_CHECK(InRange(first.soundOn, 0, 1));
    FUZZ_CHECK(InRange(first.dictionaryCheck, 0, 1));
    FUZZ_CHECK(InRange(first.askToQuit, 0, 1));
    FUZZ_CHECK(InRange(first.puzzleSize, 3, 8));
    FUZZ_CHECK(InRange(first.shortestWord, 3, 7));
    FUZZ_CHECK(InRange(first.longestWord, 4, 8));
    if (!hadVersion) {
        FUZZ_CHECK(Same(first, DefaultSettings));
    }
    const std::string position = PositionText();

    // Saving the options keeps them, and leaves the position as it was.
    SaveSettings(first);
    FUZZ_CHECK(ReadSettingsVersion() != 0);
    FUZZ_CHECK(Same(ReadSettings(), first));
    FUZZ_CHECK(PositionText() == position);

    // Saving a position (the numbers that parse, with whatever the rest held) reads
    // back as the same text and the same four numbers, and leaves the options alone.
    WindowEdges edges{-1, 2147483647, -2147483647 - 1, 668};
    ParsePosition(position.c_str(), &edges);
    char saved[PositionTextSize];
    FormatPosition(edges, saved, sizeof saved);
    WritePositionText(saved);
    FUZZ_CHECK(PositionText() == saved);
    WindowEdges restored{};
    FUZZ_CHECK(ParsePosition(PositionText().c_str(), &restored) == 4);
    FUZZ_CHECK(std::memcmp(&restored, &edges, sizeof edges) == 0);
    FUZZ_CHECK(Same(ReadSettings(), first));

    FUZZ_CHECK(RecordedMessages.boxes.empty());
    FUZZ_CHECK(!PathExists(temporary.c_str()));
    std::string after;
    FUZZ_CHECK(ReadWholeFile(file, &after));
    return 0;
}
