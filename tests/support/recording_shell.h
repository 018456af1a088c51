// A stand-in for the window: every shell operation the core calls is recorded as
// one readable line, so tests can assert what an action drew and in which order.
//
// Lines look like "DrawEntrySquare(3)", "DrawCursor@2" (the column it acts at),
// "ClearRowMarkers@1" (the row it acts at), "SetTitle(Tarnwick)",
// "SetCommandEnabled(PauseResume, off)", "PlayCue(NotInDictionary)",
// "StartClockTimer", "ShowNotice(...)", "OpenBox(Options)", "ShowPuzzleName(Puzzle 3)";
// start-up's steps of the window's own by name ("PrepareBackBuffer"). A box or a
// notice stays open until the test calls BoxClosed.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

extern std::vector<std::string> ShellCalls;
// When set, each drawing operation is also carried out by the picture (picture.h) as
// it is recorded, onto the recording canvas: a test can then lay out the pixels.
extern bool ShellDrawsThePicture;
// What WindowPositionText answers ("" unless a test sets it).
extern std::string ShellWindowPosition;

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
