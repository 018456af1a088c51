// data\Tarnwick.ini: the six options, the main window's position and the last
// numbered puzzle of each choice of options.
#pragma once

#include <cstdint>

// The player's six options. The one instance, Settings, belongs to the game core;
// this file keeps them from one run to the next.
struct SettingsRecord {
    int32_t soundOn;
    int32_t dictionaryCheck;
    int32_t askToQuit;
    int32_t puzzleSize;
    int32_t shortestWord;
    int32_t longestWord;
};

// What a file without a version is given, and what a missing or out-of-range
// option reads as.
constexpr SettingsRecord DefaultSettings{1, 1, 1, 5, 5, 6};

// The game writes well under 4 KB: the version, six options, the window's position
// and one number for each choice of options. A larger file than this is damaged,
// told once at start-up, read as the defaults and left as it is.
constexpr int64_t SettingsFileLimit = 256 * 1024;

// The version key as a whole number; 0 when the file has no usable version.
int32_t ReadSettingsVersion();
void WriteDefaultSettings();
SettingsRecord ReadSettings();
// The settings as the main window's creation reads them: the defaults written first
// when the file has no version, then ReadSettings. Only a file that does not exist
// counts as absent: one that exists but cannot be read, or is larger than
// SettingsFileLimit, is reported once, every value reads as its default, and nothing
// replaces that file for the rest of the run.
SettingsRecord ReadSettingsAtStartUp();
// Writes the version label and the six values; given a Position text, that too.
// One replace of the file: all of them land, or none and one message.
void SaveSettings(const SettingsRecord& settings, const char* positionText = nullptr);

// The last number of the endless sequence played with each choice of options, in a
// section of its own ("Numbers", key "5 5-6": the size, shortest and longest word);
// 0 when none has been played. Saved at once, the way the options are.
int32_t ReadLastNumber(int32_t size, int32_t shortestWord, int32_t longestWord);
bool SaveLastNumber(int32_t size, int32_t shortestWord, int32_t longestWord, int32_t number);

// The Position value: edges in the order top, right, bottom, left.
struct WindowEdges {
    int32_t top;
    int32_t right;
    int32_t bottom;
    int32_t left;
};

// Parses "%d,%d,%d,%d" into edges, storing the numbers that parse up to the first
// mismatch; returns how many were stored (0 to 4).
int32_t ParsePosition(const char* text, WindowEdges* edges);
// Formats edges as "%d,%d,%d,%d" (top, right, bottom, left) into text.
void FormatPosition(const WindowEdges& edges, char* text, uint32_t size);
// The Position text: at most 59 characters and a terminator.
constexpr uint32_t PositionTextSize = 60;

// Reads the Position text (at most 59 characters, empty by default).
void ReadPositionText(char* text, uint32_t size);
void WritePositionText(const char* text);
