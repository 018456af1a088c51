// data\Tarnwick.ini through the platform's profile calls. Every rewrite goes to a
// copy of the file first and replaces the file only when all its writes succeeded.

#include "files/settings_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/game_state.h"
#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/platform.h"
#include "files/product.h"

namespace {

const char* const VersionSection = "Tarnwick";
const char* const OptionsSection = "Options";
const char* const PuzzleSection = "Puzzle";
const char* const WindowSection = "Window";

struct ProfileWrite {
    const char* section;
    const char* key;
    std::string value;
};

// A settings file found at start-up to exist but not to be readable. It is never
// replaced in this run: a rewrite built without its contents would throw away the
// player's options and window position. Kept by path, so it follows the file.
char unreadableSettingsFile[DataPathSize] = "";

bool CopySettingsFile(const char* from, const char* to) {
    FILE* in = OpenDataFileForReading(from);
    if (in == nullptr) {
        return false;
    }
    FILE* out = PlatformOpenFile(to, "wb");
    if (out == nullptr) {
        std::fclose(in);
        return false;
    }
    char block[4096];
    bool ok = true;
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0) {
        if (std::fwrite(block, 1, got, out) != got) {
            ok = false;
            break;
        }
    }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (std::fflush(out) != 0) ok = false;
    if (std::fclose(out) != 0) ok = false;
    return ok;
}

// Applies the writes, in order, to a copy of the settings file and then moves the
// copy over it: the file ends up with all of them or none.
bool RewriteSettings(const ProfileWrite* writes, size_t count) {
    const char* file = DataPaths.settingsFile;
    if (file[0] == '\0') {
        return false;  // the paths were never built: there is nothing to write to
    }
    if (std::strcmp(file, unreadableSettingsFile) == 0) {
        return false;  // the player has been told, once, at start-up
    }
    const std::string temporary = TemporaryPathFor(file);
    PlatformRemoveFile(temporary.c_str());  // a leftover of an interrupted run

    // Only a file that is not there at all may be started afresh; one that cannot
    // be copied is kept as it is.
    bool ok = DataFileMissing(file) || CopySettingsFile(file, temporary.c_str());
    for (size_t i = 0; ok && i < count; ++i) {
        ok = PlatformWriteProfileString(writes[i].section, writes[i].key,
                                        writes[i].value.c_str(), temporary.c_str());
    }
    if (ok) {
        ok = PlatformReplaceFile(temporary.c_str(), file);
    }
    if (!ok) {
        PlatformRemoveFile(temporary.c_str());
        // Without a data folder there is no file to lose, and the missing dictionary
        // files end the program with their own message.
        if (DataFolderExists()) {
            PlatformMessageBox("Sorry! I couldn't save the settings file.", TARNWICK_NAME,
                               MsgOk | MsgIconExclamation);
        }
    }
    return ok;
}

int32_t ReadOption(const char* section, const char* key, int32_t defaultValue) {
    return PlatformGetProfileInt(section, key, defaultValue, DataPaths.settingsFile);
}

int32_t Corrected(int32_t value, int32_t lowest, int32_t highest, int32_t fallback) {
    return value < lowest || value > highest ? fallback : value;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

int32_t ReadSettingsVersion() {
    return ReadOption(VersionSection, "Version", 0);
}

void WriteDefaultSettings() {
    const ProfileWrite writes[] = {
        {VersionSection, "Version", TARNWICK_VERSION_LABEL},
        {OptionsSection, "Sound", "1"},
        {OptionsSection, "Dictionary", "1"},
        {OptionsSection, "Quit", "1"},
        {PuzzleSection, "Size", "5"},
        {PuzzleSection, "Shortest Word", "5"},
        {PuzzleSection, "Longest Word", "6"},
    };
    RewriteSettings(writes, sizeof writes / sizeof writes[0]);
}

void ReadSettingsAtStartUp() {
    const char* file = DataPaths.settingsFile;
    unreadableSettingsFile[0] = '\0';
    if (!DataFileMissing(file)) {
        FILE* in = OpenDataFileForReading(file);
        if (in != nullptr) {
            std::fclose(in);
        } else {
            std::snprintf(unreadableSettingsFile, sizeof unreadableSettingsFile, "%s", file);
            const std::string text =
                std::string("Sorry! I couldn't read the settings file:\n") + file +
                "\n\n" TARNWICK_NAME " will use its default settings this time and will "
                "leave the file as it is.";
            ReportFileProblem(text.c_str());
        }
    }
    if (unreadableSettingsFile[0] == '\0' && ReadSettingsVersion() == 0) {
        WriteDefaultSettings();
    }
    ReadSettings();
}

void ReadSettings() {
    Settings.soundOn = ReadOption(OptionsSection, "Sound", 1);
    Settings.dictionaryCheck = ReadOption(OptionsSection, "Dictionary", 1);
    Settings.askToQuit = ReadOption(OptionsSection, "Quit", 1);
    Settings.puzzleSize = ReadOption(PuzzleSection, "Size", 5);
    Settings.shortestWord = ReadOption(PuzzleSection, "Shortest Word", 5);
    Settings.longestWord = ReadOption(PuzzleSection, "Longest Word", 6);

    Settings.soundOn = Corrected(Settings.soundOn, 0, 1, 1);
    Settings.dictionaryCheck = Corrected(Settings.dictionaryCheck, 0, 1, 1);
    Settings.askToQuit = Corrected(Settings.askToQuit, 0, 1, 1);
    Settings.puzzleSize = Corrected(Settings.puzzleSize, 3, 8, 5);
    Settings.shortestWord = Corrected(Settings.shortestWord, 3, 7, 5);
    Settings.longestWord = Corrected(Settings.longestWord, 4, 8, 6);
}

void SaveSettings(const char* positionText) {
    const ProfileWrite writes[] = {
        {VersionSection, "Version", TARNWICK_VERSION_LABEL},
        {OptionsSection, "Sound", std::to_string(Settings.soundOn)},
        {OptionsSection, "Dictionary", std::to_string(Settings.dictionaryCheck)},
        {OptionsSection, "Quit", std::to_string(Settings.askToQuit)},
        {PuzzleSection, "Size", std::to_string(Settings.puzzleSize)},
        {PuzzleSection, "Shortest Word", std::to_string(Settings.shortestWord)},
        {PuzzleSection, "Longest Word", std::to_string(Settings.longestWord)},
        {WindowSection, "Position", positionText != nullptr ? positionText : ""},
    };
    const size_t count = sizeof writes / sizeof writes[0];
    RewriteSettings(writes, positionText != nullptr ? count : count - 1);
}

int32_t ParsePosition(const char* text, WindowEdges* edges) {
    if (text == nullptr || edges == nullptr) {
        return 0;
    }
    int32_t* const fields[] = {&edges->top, &edges->right, &edges->bottom, &edges->left};
    const char* at = text;
    int32_t stored = 0;
    for (int32_t* field : fields) {
        if (stored > 0) {
            if (*at != ',') break;
            ++at;
        }
        // A whole number as %d reads it; one too large stops at the limit.
        while (IsSpace(*at)) ++at;
        const char* digits = at;
        const bool negative = *digits == '-';
        if (*digits == '-' || *digits == '+') ++digits;
        if (!IsDigit(*digits)) break;
        int64_t value = 0;
        for (; IsDigit(*digits); ++digits) {
            if (value <= INT32_MAX) value = value * 10 + (*digits - '0');
        }
        if (negative) value = -value;
        if (value > INT32_MAX) value = INT32_MAX;
        if (value < INT32_MIN) value = INT32_MIN;
        *field = static_cast<int32_t>(value);
        ++stored;
        at = digits;
    }
    return stored;
}

void FormatPosition(const WindowEdges& edges, char* text, uint32_t size) {
    if (text == nullptr || size == 0) {
        return;
    }
    std::snprintf(text, size, "%d,%d,%d,%d", static_cast<int>(edges.top),
                  static_cast<int>(edges.right), static_cast<int>(edges.bottom),
                  static_cast<int>(edges.left));
}

void ReadPositionText(char* text, uint32_t size) {
    if (text == nullptr || size == 0) {
        return;
    }
    PlatformGetProfileString(WindowSection, "Position", "", text,
                             size < PositionTextSize ? size : PositionTextSize,
                             DataPaths.settingsFile);
}

void WritePositionText(const char* text) {
    const ProfileWrite writes[] = {{WindowSection, "Position", text != nullptr ? text : ""}};
    RewriteSettings(writes, 1);
}
