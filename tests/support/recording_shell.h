// A stand-in for the front end: every shell operation the core calls is recorded as
// one readable line, so tests can assert what an action did and in which order. The
// front end's own operations are recorded here; the board's drawing by the drawing
// double (recording_drawing.cpp) in the program that tests the core, while the
// program that tests the picture links the picture itself in its place.
//
// Lines look like "DrawEntrySquare(3)", "DrawCursor@2" (the column it acts at),
// "ClearRowMarkers@1" (the row it acts at), "SetTitle(Tarnwick)",
// "SetCommandEnabled(PauseResume, off)", "PlayCue(NotInDictionary)",
// "StartClockTimer", "ShowNotice(...)", "OpenBox(Options)", "ShowPuzzleName(Puzzle 3)".
// A box or a notice stays open until the test calls BoxClosed.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

extern std::vector<std::string> ShellCalls;
// What WindowPositionText answers ("" unless a test sets it).
extern std::string ShellWindowPosition;

void RecordShellCall(const std::string& call);
void ClearShellCalls();

// Index of the first line equal to call at or after from, or -1.
int FindCall(const std::string& call, size_t from = 0);
// Index of the first line that starts with prefix at or after from, or -1.
int FindCallStarting(const std::string& prefix, size_t from = 0);
int CountCalls(const std::string& call);
int CountCallsStarting(const std::string& prefix);
// Every line from index from on, one per row (no line end after the last).
std::string ShellCallsText(size_t from = 0);

// The expected lines in the form of ShellCallsText, so that
// EXPECT_EQ(ShellCallsText(), Lines({...})) shows a line-by-line diff when it fails.
std::string Lines(std::initializer_list<std::string> lines);
