// data\Tarnwick.ini through the platform's profile calls. Every rewrite goes to a
// copy of the file first and replaces the file only when all its writes succeeded.

#include "files/settings_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "files/ascii.h"
#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/platform.h"
#include "files/product.h"

namespace {

const char* const VersionSection = "Tarnwick";
const char* const OptionsSection = "Options";
const char* const PuzzleSection = "Puzzle";
const char* const WindowSection = "Window";
const char* const NumbersSection = "Numbers";

// Each option: where the file keeps it, and the values it may hold. A value outside
// them reads as the option's default.
struct Option {
    const char* section;
    const char* key;
    int32_t SettingsRecord::*field;
    int32_t lowest;
    int32_t highest;
};

// In the order the file is written.
const Option Options[] = {
    {OptionsSection, "Sound", &SettingsRecord::soundOn, 0, 1},
    {OptionsSection, "Dictionary", &SettingsRecord::dictionaryCheck, 0, 1},
    {OptionsSection, "Quit", &SettingsRecord::askToQuit, 0, 1},
    {PuzzleSection, "Size", &SettingsRecord::puzzleSize, 3, 8},
    {PuzzleSection, "Shortest Word", &SettingsRecord::shortestWord, 3, 7},
    {PuzzleSection, "Longest Word", &SettingsRecord::longestWord, 4, 8},
};

struct ProfileWrite {
    const char* section;
    const char* key;
    std::string value;
};
using ProfileWrites = std::vector<ProfileWrite>;

// The version label and the six options, as the file holds them.
ProfileWrites OptionWrites(const SettingsRecord& settings) {
    ProfileWrites writes = {{VersionSection, "Version", TARNWICK_VERSION_LABEL}};
    for (const Option& option : Options) {
        writes.push_back({option.section, option.key, std::to_string(settings.*option.field)});
    }
    return writes;
}

// A settings file found at start-up to exist but not to be readable. It is never
// replaced in this run: a rewrite built without its contents would throw away the
// player's options and window position. Kept by path, so it follows the file.
char unreadableSettingsFile[DataPathSize] = "";

bool IsKept(const char* file) {
    return unreadableSettingsFile[0] != '\0' && std::strcmp(file, unreadableSettingsFile) == 0;
}

bool CopySettingsFile(const char* from, const char* to) {
    const OpenFile in = OpenDataFileForReading(from);
    FileBytes bytes;
    return in != nullptr &&
           ReadToEnd(in.get(), 0, &bytes, SettingsFileLimit) == ReadResult::Read &&
           WriteNewFile(to, {std::string_view(bytes.data.get(), bytes.size)});
}

// Applies the writes, in order, to a copy of the settings file and then moves the
// copy over it: the file ends up with all of them or none.
bool RewriteSettings(const ProfileWrites& writes) {
    const char* file = DataPaths.settingsFile;
    if (file[0] == '\0') {
        return false;  // the paths were never built: there is nothing to write to
    }
    if (IsKept(file)) {
        return false;  // the player has been told, once, at start-up
    }
    const bool ok = ReplaceWhole(file, [&](const char* temporary) {
        PlatformRemoveFile(temporary);  // a leftover of an interrupted run
        // Only a file that is not there at all may be started afresh; one that
        // cannot be copied is kept as it is.
        if (!DataFileMissing(file) && !CopySettingsFile(file, temporary)) {
            return false;
        }
        for (const ProfileWrite& write : writes) {
            if (!PlatformWriteProfileString(write.section, write.key, write.value.c_str(),
                                            temporary)) {
                return false;
            }
        }
        return true;
    });
    // Without a data folder there is no file to lose, and the missing dictionary
    // files end the program with their own message.
    if (!ok && DataFolderExists()) {
        ReportFileProblem("Sorry! I couldn't save the settings file.");
    }
    return ok;
}

int32_t ReadOption(const char* section, const char* key, int32_t defaultValue) {
    if (IsKept(DataPaths.settingsFile)) {
        return defaultValue;  // not even looked at: it may be huge
    }
    return PlatformGetProfileInt(section, key, defaultValue, DataPaths.settingsFile);
}

}  // namespace

int32_t ReadSettingsVersion() {
    return ReadOption(VersionSection, "Version", 0);
}

void WriteDefaultSettings() {
    RewriteSettings(OptionWrites(DefaultSettings));
}

SettingsRecord ReadSettingsAtStartUp() {
    const char* file = DataPaths.settingsFile;
    unreadableSettingsFile[0] = '\0';
    if (!DataFileMissing(file)) {
        // The profile calls read the whole file for every value: one far larger than
        // the game ever writes is damaged, and is not read at all.
        const int64_t size = DataFileSize(file);
        if (size < 0 || size > SettingsFileLimit) {
            std::snprintf(unreadableSettingsFile, sizeof unreadableSettingsFile, "%s", file);
            const std::string text =
                std::string(size < 0 ? "Sorry! I couldn't read the settings file:\n"
                                     : "Sorry! The settings file is damaged:\n") +
                file +
                "\n\n" TARNWICK_NAME " will use its default settings this time and will "
                "leave the file as it is.";
            ReportFileProblem(text.c_str());
        }
    }
    if (unreadableSettingsFile[0] == '\0' && ReadSettingsVersion() == 0) {
        WriteDefaultSettings();
    }
    return ReadSettings();
}

SettingsRecord ReadSettings() {
    SettingsRecord settings = DefaultSettings;
    for (const Option& option : Options) {
        const int32_t fallback = DefaultSettings.*option.field;
        const int32_t value = ReadOption(option.section, option.key, fallback);
        settings.*option.field =
            value < option.lowest || value > option.highest ? fallback : value;
    }
    return settings;
}

void SaveSettings(const SettingsRecord& settings, const char* positionText) {
    ProfileWrites writes = OptionWrites(settings);
    if (positionText != nullptr) {
        writes.push_back({WindowSection, "Position", positionText});
    }
    RewriteSettings(writes);
}

namespace {

std::string NumberKey(int32_t size, int32_t shortestWord, int32_t longestWord) {
    return std::to_string(size) + " " + std::to_string(shortestWord) + "-" +
           std::to_string(longestWord);
}

}  // namespace

int32_t ReadLastNumber(int32_t size, int32_t shortestWord, int32_t longestWord) {
    const int32_t number =
        ReadOption(NumbersSection, NumberKey(size, shortestWord, longestWord).c_str(), 0);
    return number < 0 ? 0 : number;
}

bool SaveLastNumber(int32_t size, int32_t shortestWord, int32_t longestWord, int32_t number) {
    const std::string key = NumberKey(size, shortestWord, longestWord);
    const ProfileWrites writes = {{NumbersSection, key.c_str(), std::to_string(number)}};
    return RewriteSettings(writes);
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
        while (IsAsciiSpace(*at)) ++at;
        const char* digits = at;
        const bool negative = *digits == '-';
        if (*digits == '-' || *digits == '+') ++digits;
        if (!IsAsciiDigit(*digits)) break;
        int64_t value = 0;
        for (; IsAsciiDigit(*digits); ++digits) {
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
    if (IsKept(DataPaths.settingsFile)) {
        text[0] = '\0';
        return;
    }
    PlatformGetProfileString(WindowSection, "Position", "", text,
                             size < PositionTextSize ? size : PositionTextSize,
                             DataPaths.settingsFile);
}

void WritePositionText(const char* text) {
    RewriteSettings({{WindowSection, "Position", text != nullptr ? text : ""}});
}
