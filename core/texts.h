// Every text a player reads that is neither a file nor part of a dialog template:
// titles, status-bar help, questions, notices, the About box's and the contact
// prompts' texts. Both front ends take them from here; the page's copy is generated
// from this file at build time, so each text stays one line of the form
//   constexpr char Name[] = "..." TARNWICK_NAME "...";
// (string literals and the TARNWICK_* macros of files/product.h, nothing else).
#pragma once

#include "files/product.h"

namespace Texts {

// The main window's title, and the notices it carries in place of a message box.
constexpr char WindowTitle[] = TARNWICK_NAME;
constexpr char PausedNotice[] = "Game Paused";
constexpr char NotInDictionaryBefore[] = "Sorry, ";
constexpr char NotInDictionaryAfter[] = " is not in my dictionary.";

// The word the entry line shows before the first puzzle.
constexpr char WelcomeWord[] = "TARNWICK";

// The status bar: the welcome line, and the help for what the pointer is over.
constexpr char Welcome[] = "Welcome to " TARNWICK_NAME;
constexpr char HoverBoard[] = "Puzzle board.";
constexpr char HoverEntryLine[] = "Use the keyboard to enter your guess here.";
constexpr char HoverGameClock[] = "Game Clock.";
constexpr char HoverWordClock[] = "Word Clock";
constexpr char HoverAboveClue[] = "Number of common letters between the currently selected word and the word above it.";
constexpr char HoverBelowClue[] = "Number of common letters between the currently selected word and the word below it.";
constexpr char HoverDuplicateLetters[] = "Number of duplicate letters in the selected word. (i.e.) STEEL has 2 duplicate letters.";

// The browser page's words for the board, for players who cannot see it: the
// mirror beside the picture (squares, marks, clues, the entry line) and the
// announcement of a solved puzzle.
constexpr char MirrorLabel[] = "Board";
constexpr char MirrorRow[] = "Row";
constexpr char MirrorSelected[] = "selected";
constexpr char MirrorClues[] = "Clues";
constexpr char MirrorSquare[] = "Square";
constexpr char MirrorBlank[] = "blank";
constexpr char MirrorRightPlace[] = "right place";
constexpr char MirrorWrongPlace[] = "wrong place";
constexpr char MirrorNotInWord[] = "not in the word";
constexpr char MirrorRevealed[] = "revealed";
constexpr char MirrorKeyColumn[] = "key column";
constexpr char MirrorKeyWordFound[] = "key column, key word found";
constexpr char MirrorAbove[] = "common letters with the word above";
constexpr char MirrorBelow[] = "common letters with the word below";
constexpr char MirrorDuplicates[] = "duplicate letters";
constexpr char MirrorNoNeighbour[] = "none";
constexpr char MirrorEntryLine[] = "Entry line";
constexpr char MirrorCursor[] = "cursor on square";
constexpr char MirrorNoPuzzle[] = "No puzzle yet: press F1 or choose New for a puzzle.";
constexpr char PuzzleSolvedNotice[] = "Puzzle solved.";

// Every message box's caption.
constexpr char MessageCaption[] = TARNWICK_NAME;

// Questions and notices.
constexpr char ScreenTooSmall[] = "Sorry, " TARNWICK_NAME " requires an 800x600 screen or higher.";
constexpr char QuitQuestion[] = "Are you sure you want to quit playing?";
constexpr char ClearLogQuestion[] = "Are you sure you want to clear the log?";
// A printf format: size, shortest word, longest word.
constexpr char NoPuzzleNotice[] = "There is no puzzle of %d words with words of %d to %d letters.\nChoose a puzzle size and word range in Options (F3).";

// Contact Info: the prompts, and the addresses they hand on.
constexpr char EmailPrompt[] = "Click \"OK\" to launch your email client and\nsend an email to: " TARNWICK_SUPPORT_EMAIL;
constexpr char WebPrompt[] = "Click \"OK\" to launch your web browser\nand visit us at: " TARNWICK_WEB_ADDRESS;
constexpr char EmailAddress[] = TARNWICK_SUPPORT_EMAIL;
constexpr char WebAddress[] = TARNWICK_WEB_ADDRESS;

// The About box.
constexpr char AboutNameVersion[] = TARNWICK_NAME " " TARNWICK_VERSION_TEXT;
constexpr char AboutCopyright[] = TARNWICK_COPYRIGHT;
constexpr char AboutWebAddress[] = TARNWICK_WEB_ADDRESS;

// The dictionary dialog's texts set when it opens.
constexpr char DictionaryGroup[] = "Enter your word below";
constexpr char DictionaryHint[] = "Only words 3 to 8 letters in length will be accepted";

// The help viewer: its caption, and what it says when the help file fails it
// ("The help file " + what went wrong + ":" + path + the advice).
constexpr char HelpCaption[] = TARNWICK_NAME " Help";
constexpr char HelpFileProblem[] = "The help file ";
constexpr char HelpFileNotOpened[] = "could not be opened";
constexpr char HelpFileNotRead[] = "could not be read";
constexpr char HelpFileAdvice[] = "Reinstall " TARNWICK_NAME " to restore it.";

// Which puzzle is on the board, shown beside the game: the table's, the puzzle of the
// day (its date follows) or a numbered one (its number follows).
constexpr char TablePuzzleName[] = "Table puzzle";
constexpr char DayPuzzleName[] = "Puzzle of the day";
constexpr char NumberedPuzzleName[] = "Puzzle";

// A choice of options in words: a printf format for size, shortest and longest word.
constexpr char PuzzleOptionsName[] = "%d words of %d to %d letters";

// The statistics dialog. A printf format for the times' options, in words.
constexpr char StatisticsPlayed[] = "Games played:";
constexpr char StatisticsSolved[] = "Games solved:";
constexpr char StatisticsCurrentStreak[] = "Current streak (days):";
constexpr char StatisticsLongestStreak[] = "Longest streak (days):";
constexpr char StatisticsTimesFor[] = "Times for %s";
constexpr char StatisticsBestTime[] = "Best time:";
constexpr char StatisticsMedianTime[] = "Median time:";
constexpr char StatisticsChartTitle[] = "Guesses per solved puzzle";

// A puzzle solved row by row, in the browser's solved panel, and the text its share
// button copies: the heading (the puzzle's name, its options in words), the result
// (the time, the guesses) and a line of squares a row.
constexpr char SolvedTitle[] = "Solved!";
constexpr char SolvedTime[] = "Time:";
constexpr char SolvedGuesses[] = "Guesses:";
constexpr char SolvedShare[] = "Share";
constexpr char SolvedCopied[] = "Copied: paste it wherever you like. It gives away no answer.";
constexpr char SolvedNotCopied[] = "This browser would not copy it: select the text above and copy it yourself.";
constexpr char ShareHeading[] = TARNWICK_NAME ": %s, %s";
constexpr char ShareResult[] = "Solved in %s with %d guesses";

// The browser page's how-to-play screen: a picture of each mark and clue from the
// board's own bitmaps, each with its words. Players of other word games read yellow
// as "wrong place": here it is red, and the words say so.
constexpr char HowToPlayCaption[] = "How to play";
constexpr char HowToPlayIntro[] = "Each row hides a word. Type a guess and press Enter: each letter is coloured.";
constexpr char HowToPlayRightPlace[] = "Green with a ring: the right letter in the right place.";
constexpr char HowToPlayWrongPlace[] = "Red with a notch: in the word, but in the wrong place.";
constexpr char HowToPlayNotInWord[] = "Yellow: NOT in the word (or a copy too many). Here yellow never means wrong place.";
constexpr char HowToPlayKeyColumn[] = "Blue: the key column, without colour clues. It spells the key word; found, it turns green.";
constexpr char HowToPlayCluesTitle[] = "Clues for the selected row";
constexpr char HowToPlayAbove[] = "Above the board: letters its word shares with the word above.";
constexpr char HowToPlayBelow[] = "Below the board: letters it shares with the word below.";
constexpr char HowToPlayNoNeighbour[] = "A dash: there is no word on that side.";
constexpr char HowToPlayDuplicates[] = "At both ends of the row: duplicate letters in its word. STEEL has 2.";
constexpr char HowToPlayMore[] = "F1 starts a puzzle. The Help menu has this screen and more.";
constexpr char HowToPlayButton[] = "Play";

// The browser page's own words: what search engines show of it, its tool bar, the
// names a screen reader gives its parts, every dialog's close box, and the line it
// shows when the program cannot start in the browser (the reason follows).
constexpr char PageDescription[] = TARNWICK_NAME ": a word-deduction puzzle for one player. Find the hidden words row by row from the clues; plays in the browser, offline too.";
constexpr char ToolbarLabel[] = "Puzzle commands";
constexpr char ToolbarNew[] = "New";
constexpr char ToolbarPause[] = "Pause";
constexpr char ToolbarOptions[] = "Options";
constexpr char ToolbarSolve[] = "Solve";
constexpr char ToolbarLog[] = "Log";
constexpr char ToolbarKeys[] = "Keys";
constexpr char KeyboardLabel[] = "On-screen keyboard";
constexpr char MenuBarLabel[] = TARNWICK_NAME " menu";
constexpr char BoardLabel[] = "The " TARNWICK_NAME " board. Type your guess and press Enter; Up and Down select a row. The board in words follows.";
constexpr char LogoLabel[] = TARNWICK_NAME " logo";
constexpr char CloseLabel[] = "Close";
constexpr char CannotStart[] = TARNWICK_NAME " could not start in this browser: ";

// The browser page: the game has ended; its storage failed, cannot be had, or holds
// a file it cannot read (the file names go between the two parts); another tab plays,
// and what this one changed was not saved.
constexpr char StoppedTitle[] = TARNWICK_NAME " has stopped.";
constexpr char EndedTitle[] = TARNWICK_NAME " has ended.";
constexpr char EndedStatus[] = "Reload the page to play again.";
constexpr char StorageFailedNotice[] = TARNWICK_NAME " could not save your game log, options and added words in this browser: its storage is full or switched off (as in a private window).\nWhat was saved before is kept. Your changes stay in this page and are saved with your next change once the browser has room again; they are lost if you close the page first.";
constexpr char StorageOffNotice[] = TARNWICK_NAME " cannot save your game log, options and added words in this browser: its storage is switched off (as in a private window) or not answering.\nThis page plays on; what you change is lost when you close it.";
constexpr char StorageDamagedBefore[] = TARNWICK_NAME " could not read what this browser's storage holds of ";
constexpr char StorageDamagedAfter[] = ": it is damaged.\nThe game goes on as if it were new, and leaves the saved copy as it is; what you change in it here is not saved.";
constexpr char OtherTabTitle[] = TARNWICK_NAME " is open in another tab.";
constexpr char OtherTabText[] = "This tab neither plays nor saves while that one does, so that neither overwrites the other's games.";
constexpr char OtherTabButton[] = "Play here";
constexpr char OtherTabNotSavedNotice[] = TARNWICK_NAME " is open in another tab, which plays now: what just changed in this tab was not saved. Press Play here to play in this tab on what that one saved.";
constexpr char TabsUnguardedNotice[] = "This browser cannot tell " TARNWICK_NAME " whether it is open in another tab. Play in one tab at a time: two tabs would overwrite each other's games.";

}  // namespace Texts
