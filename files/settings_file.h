// data\Tarnwick.ini: the six options and the main window's position.
#pragma once

#include <cstdint>

// The version key as a whole number; 0 when the file has no usable version.
int32_t ReadSettingsVersion();
void WriteDefaultSettings();
void ReadSettings();
// The settings as the main window's creation reads them: the defaults written first
// when the file has no version, then ReadSettings. Only a file that does not exist
// counts as absent: one that exists but cannot be read is reported once, the
// defaults are used, and nothing replaces that file for the rest of the run.
void ReadSettingsAtStartUp();
// Writes the version label and the six current values; given a Position text, that
// too. One replace of the file: all of them land, or none and one message.
void SaveSettings(const char* positionText = nullptr);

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
// The Position text is read up to 59 characters; this holds them and the end.
constexpr uint32_t PositionTextSize = 60;
// Reads the Position text (at most 59 characters, empty by default).
void ReadPositionText(char* text, uint32_t size);
void WritePositionText(const char* text);
