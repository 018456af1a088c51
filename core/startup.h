// Start-up, as every front end runs it: the steps, their order and what stops them.
// The front end's own steps are called at their place (one that has none of its own
// leaves them empty).
#pragma once

// A front end's own steps while its window is created, each called at its place by
// StartUpWindow; an empty one is passed over. The browser's page has none: its back
// buffer is built with the first picture, and it has no window to place and no font
// to make.
struct WindowStartUpSteps {
    void (*prepareBackBuffer)() = nullptr;
    void (*placeMainWindow)() = nullptr;
    void (*prepareClockFont)() = nullptr;
};

// While the main window is created: the data paths, the settings (the defaults
// written first when the file has no version), the front end's back buffer and
// window position, the start-up cue, the welcome word, the clock font and the game
// log. Returns false, having read and written no file, when the data paths would not
// fit (the message has been shown): start-up stops.
bool StartUpWindow(const WindowStartUpSteps& ownSteps = {});

// Once the window shows: the dictionaries, then both clocks. Returns false when a
// dictionary file is missing or memory ran out (the message has been shown):
// start-up stops and the program ends.
bool StartUpPlay();

// After StartUpPlay: the answer list the puzzle of the day and the numbered puzzles
// are made from (a missing or damaged one is told, and those commands deal the
// table's puzzle), then the statistics file (a damaged one is told and kept), from
// which on every puzzle that ends is recorded.
void StartUpPuzzlesAndStatistics();

// Start-up a step at a time, for a front end that lets other work run between the
// steps (the page, so that no step holds it long): the window's steps, each
// dictionary file, the clocks, the answer list, the statistics, in the order and with
// the stops of StartUpWindow, StartUpPlay and StartUpPuzzlesAndStatistics. Called
// again while it says GoesOn; Stopped is StartUpWindow's or StartUpPlay's false. The
// next call after Done or Stopped begins a new start.
enum class StartUpProgress { GoesOn, Done, Stopped };
StartUpProgress StartUpNextStep(const WindowStartUpSteps& ownSteps = {});

// The end of the program, before the settings are written back: a puzzle in
// progress is recorded as left, and the statistics and the answer list let go.
void ShutDownPuzzlesAndStatistics();

// The board as start-up leaves it, whatever was on it: no puzzle, the welcome word,
// the clocks at nought and nothing to pause, solve or copy.
void ShowWelcomeBoard();

// The entry line shows the welcome word, and its hover area follows it.
void PutWelcomeWord();

// Whether start-up read the settings, so that the end of the program is to write them
// back; true once only. A program that stopped before reading them leaves the file
// as it is.
bool TakeSettingsToSave();
