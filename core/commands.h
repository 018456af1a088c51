// The menu commands, what each does in every front end, whether each can be given
// now, the clocks standing still while a box is open, and the program's end.
#pragma once

#include <cstdint>

#include "core/shell_ops.h"

// Carries out a command of resources/menu.h (one that cannot be given now is
// ignored). False for an id that is no command of the game.
bool RunCommand(int32_t command);

// Whether the command can be given now: what the menus, the tool bar and the panel
// buttons show, and what RunCommand goes by.
bool CommandEnabled(int32_t command);

// A modal box opens or closes. The clock timer stops at the first open while a
// puzzle runs, and runs again at the last close when a puzzle is running then.
void BoxOpened();
void BoxClosed();
// BoxOpened, then the box.
void OpenModalBox(Box box);
// BoxOpened, then the notice.
void Notify(const char* text);

// Solve puzzle: the table's puzzle is solved at once; a day's or a numbered puzzle,
// whose ending the statistics keep, asks first (the SolveQuestion box, whose text is
// SolveQuestionText).
void AskToSolve();
const char* SolveQuestionText();
// The answer to that question, given before the box's BoxClosed: yes solves the
// puzzle when it can still be solved.
void SolveQuestionAnswered(bool yes);

// Exit, or the window's close box: the quit question when the options ask for it,
// else the end of the program.
void RequestQuit();
// A page about to go away asks the browser to ask first: only when the options ask
// before quitting and a puzzle would be left.
bool AsksBeforeLeaving();

// The page is hidden and may never run again: a puzzle in progress is recorded as
// left (its real ending replaces that should play go on), and the settings are kept.
void SuspendGame();

// Another tab plays now: the clocks stand still as under a box.
void FilesTaken();
// This tab plays again, on the files as the other tab left them: the options, the
// log, the statistics and the word lists are read again, and the board shows what
// they say (ShowGameFromFiles). False when a word list is missing: the program has
// ended.
bool FilesBack();

// The end of the program, once: the timer stops, a puzzle in progress is recorded
// as left, the settings are written back (with the window's position) when start-up
// read them, and the dictionary, statistics and answer list are let go.
void ShutDownGame();
// Whether ShutDownGame has run: nothing is played or counted any more.
bool GameEnded();
// A program starting (again, in a test's process): no box open, not ended.
void ResetCommandState();
