// Loading a text file for the log and instructions viewers.
#pragma once

#include <cstdint>
#include <string>

enum class TextViewer { GameLog, QuickPlay };

// Games counted in the text the log viewer last loaded; at most 250.
extern int32_t logGameCount;

// A real log line is under a hundred characters, but a hand-edited log may hold
// lines of any length, and an edit box takes minutes over megabytes. The log viewer
// shows at most this much of the log's end, from the first line that begins within it.
constexpr int64_t LogShownBytesMax = 64 * 1024;
// The shipped instructions are 3 KB; a file larger than this is not shown.
constexpr int64_t QuickPlayFileLimit = 1024 * 1024;

// Reads the viewer's file into text (for the log, its last 250 lines). On failure
// the viewer's message has been shown and text is empty.
bool LoadViewerText(TextViewer viewer, std::string* text);

// The log dialog's caption for logGameCount.
std::string GameLogCaption();
