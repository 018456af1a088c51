// Loading a text file for the log and instructions viewers.
#pragma once

#include <cstdint>
#include <string>

enum class TextViewer { GameLog, QuickPlay };

// Games counted in the text the log viewer last loaded; at most 250.
extern int32_t logGameCount;

// Reads the viewer's file into text (for the log, its last 250 lines). On failure
// the viewer's message has been shown and text is empty.
bool LoadViewerText(TextViewer viewer, std::string* text);

// The log dialog's caption for logGameCount.
std::string GameLogCaption();
