// Every text a player reads that is neither a file nor part of a dialog template:
// titles, status-bar help, questions, notices, the About box's and the contact
// prompts' texts. Both front ends take them from here, and the page's build takes
// them all through the list (web/generate/page_data.cpp): each X(Name, text), text
// string literals and the TARNWICK_* macros of files/product.h, over as many lines
// as it needs.
#pragma once

#include "files/product.h"

#define TARNWICK_TEXTS(X) \
    /* The main window's title, and the notices it carries in place of a message box. */ \
    X(WindowTitle, TARNWICK_NAME) \
    X(PausedNotice, "Game Paused") \
    X(NotInDictionaryBefore, "Sorry, ") \
    X(NotInDictionaryAfter, " is not in my dictionary.") \
    \
    /* The word the entry line shows before the first puzzle. */ \
    X(WelcomeWord, "TARNWICK") \
    \
    /* The status bar: the welcome line, and the help for what the pointer is over. */ \
    X(Welcome, "Welcome to " TARNWICK_NAME) \
    X(HoverBoard, "Puzzle board.") \
    X(HoverEntryLine, "Use the keyboard to enter your guess here.") \
    X(HoverGameClock, "Game Clock.") \
    X(HoverWordClock, "Word Clock") \
    /* The clocks as a line of text below the board, on screens too narrow to read them on it. */ \
    X(ClockLineGame, "Game clock") \
    X(ClockLineWord, "Word clock") \
    X(HoverAboveClue, "Number of common letters between the currently selected word and the word above it.") \
    X(HoverBelowClue, "Number of common letters between the currently selected word and the word below it.") \
    X(HoverDuplicateLetters, "Number of duplicate letters in the selected word. (i.e.) STEEL has 2 duplicate letters.") \
    \
    /* The browser page's words for the board, for players who cannot see it: the */ \
    /* mirror beside the picture (squares, marks, clues, the entry line) and the */ \
    /* announcement of a solved puzzle. */ \
    X(MirrorLabel, "Board") \
    X(MirrorRow, "Row") \
    X(MirrorSelected, "selected") \
    X(MirrorClues, "Clues") \
    X(MirrorSquare, "Square") \
    X(MirrorBlank, "blank") \
    X(MirrorRightPlace, "right place") \
    X(MirrorWrongPlace, "wrong place") \
    X(MirrorNotInWord, "not in the word") \
    X(MirrorRevealed, "revealed") \
    X(MirrorKeyColumn, "key column") \
    X(MirrorKeyWordFound, "key column, key word found") \
    X(MirrorAbove, "common letters with the word above") \
    X(MirrorBelow, "common letters with the word below") \
    X(MirrorDuplicates, "duplicate letters") \
    X(MirrorNoNeighbour, "none") \
    X(MirrorEntryLine, "Entry line") \
    X(MirrorCursor, "cursor on square") \
    X(MirrorNoPuzzle, "No puzzle yet: press F1 or choose New for a puzzle.") \
    X(PuzzleSolvedNotice, "Puzzle solved.") \
    \
    /* Every message box's caption. */ \
    X(MessageCaption, TARNWICK_NAME) \
    \
    /* Questions and notices. */ \
    X(ScreenTooSmall, "Sorry, " TARNWICK_NAME " requires an 800x600 screen or higher.") \
    X(QuitQuestion, "Are you sure you want to quit playing?") \
    X(ClearLogQuestion, "Are you sure you want to clear the log?") \
    /* Solve puzzle on a puzzle that counts: the day's, or a numbered one. */ \
    X(SolveDayQuestion, "Show every word of today's puzzle?\nThis ends today's attempt: it counts as not solved.") \
    X(SolveNumberQuestion, "Show every word of this puzzle?\nIt counts as not solved.") \
    /* A printf format: size, shortest word, longest word. */ \
    X(NoPuzzleNotice, "There is no puzzle of %d words with words of %d to %d letters.\nChoose a puzzle size and word range in Options (F3).") \
    \
    /* Contact Info: the prompts, and the addresses they hand on. */ \
    X(EmailPrompt, "Click \"OK\" to launch your email client and\nsend an email to: " TARNWICK_SUPPORT_EMAIL) \
    X(WebPrompt, "Click \"OK\" to launch your web browser\nand visit us at: " TARNWICK_WEB_ADDRESS) \
    X(EmailAddress, TARNWICK_SUPPORT_EMAIL) \
    X(WebAddress, TARNWICK_WEB_ADDRESS) \
    \
    /* The About box. */ \
    X(AboutNameVersion, TARNWICK_NAME " " TARNWICK_VERSION_TEXT) \
    X(AboutCopyright, TARNWICK_COPYRIGHT) \
    X(AboutWebAddress, TARNWICK_WEB_ADDRESS) \
    \
    /* The dictionary dialog's texts set when it opens. */ \
    X(DictionaryGroup, "Enter your word below") \
    X(DictionaryHint, "Only words 3 to 8 letters in length will be accepted") \
    \
    /* The help viewer: its caption, and what it says when the help file fails it */ \
    /* ("The help file " + what went wrong + ":" + path + the advice). */ \
    X(HelpCaption, TARNWICK_NAME " Help") \
    X(HelpFileProblem, "The help file ") \
    X(HelpFileNotOpened, "could not be opened") \
    X(HelpFileNotRead, "could not be read") \
    X(HelpFileAdvice, "Reinstall " TARNWICK_NAME " to restore it.") \
    \
    /* Which puzzle is on the board, shown beside the game: the table's, the puzzle of the */ \
    /* day (its date follows) or a numbered one (its number follows). */ \
    X(TablePuzzleName, "Table puzzle") \
    X(DayPuzzleName, "Puzzle of the day") \
    X(NumberedPuzzleName, "Puzzle") \
    \
    /* A choice of options in words: a printf format for size, shortest and longest word. */ \
    X(PuzzleOptionsName, "%d words of %d to %d letters") \
    \
    /* The statistics dialog. A printf format for the times' options, in words. */ \
    X(StatisticsPlayed, "Games played:") \
    X(StatisticsSolved, "Games solved:") \
    X(StatisticsCurrentStreak, "Current streak (days):") \
    X(StatisticsLongestStreak, "Longest streak (days):") \
    X(StatisticsTimesFor, "Times for %s") \
    X(StatisticsBestTime, "Best time:") \
    X(StatisticsMedianTime, "Median time:") \
    X(StatisticsChartTitle, "Guesses per word in solved puzzles") \
    \
    /* A puzzle solved row by row, in the browser's solved panel, and the text its share */ \
    /* button copies: the heading (the puzzle's name, its options in words), the result */ \
    /* (the time, the guesses) and a line of squares a row. */ \
    X(SolvedTitle, "Solved!") \
    X(SolvedTime, "Time:") \
    X(SolvedGuesses, "Guesses:") \
    X(SolvedShare, "Share") \
    X(SolvedCopied, "Copied: paste it wherever you like. It gives away no answer.") \
    X(SolvedNotCopied, "This browser would not copy it: select the text above and copy it yourself.") \
    X(ShareHeading, TARNWICK_NAME ": %s, %s") \
    X(ShareResult, "Solved in %s with %d guesses") \
    /* A puzzle of the day in the heading: its name, its number, its date. */ \
    X(ShareDayName, "%s #%d (%s)") \
    /* The solved panel's key word and countdown, Copy result's line in the Windows */ \
    /* status bar (the puzzle's name, the time, the guesses). */ \
    X(SolvedKeyWord, "Key word:") \
    X(SolvedNextPuzzle, "Next puzzle of the day in") \
    X(SolvedReopen, "Result") \
    X(SolvedStatus, "%s: solved in %s with %d guesses") \
    \
    /* Why a shared puzzle's link deals nothing: one line each, never the link's own text. */ \
    X(LinkTooLong, "This link is too long to be a " TARNWICK_NAME " puzzle, so no puzzle was dealt.") \
    X(LinkNotUnderstood, "This link holds something " TARNWICK_NAME " does not know, so no puzzle was dealt.") \
    X(LinkTwoPuzzles, "This link names more than one puzzle, so no puzzle was dealt.") \
    X(LinkNoOptions, "This link does not say how many words and letters, so no puzzle was dealt.") \
    X(LinkNoSuchOptions, "This link asks for a size and word lengths that have no puzzle, so no puzzle was dealt.") \
    X(LinkNoSuchDate, "This link's date does not exist, so no puzzle was dealt.") \
    X(LinkDateToCome, "This link's puzzle of the day is not out yet here: it comes at midnight.") \
    X(LinkDateTooEarly, "This link's date is before the first puzzle of the day, so no puzzle was dealt.") \
    X(LinkNoSuchNumber, "This link's puzzle number is out of range, so no puzzle was dealt.") \
    /* A link whose options are not the player's: asked first (the options change). */ \
    X(LinkOtherOptions, "This link's puzzle is %s; your options are %s. Change your options and play it?") \
    \
    /* The browser page's how-to-play screen: a picture of each mark and clue from the */ \
    /* board's own bitmaps, each with its words. Players of other word games read yellow */ \
    /* as "wrong place": here it is red, and the words say so. */ \
    X(HowToPlayCaption, "How to play") \
    X(HowToPlayIntro, "Each row hides a word. Type a guess and press Enter: each letter is coloured.") \
    X(HowToPlayRightPlace, "Green with a ring: the right letter in the right place.") \
    X(HowToPlayWrongPlace, "Red with a notch: in the word, but in the wrong place.") \
    X(HowToPlayNotInWord, "Yellow: NOT in the word (or a copy too many). Here yellow never means wrong place.") \
    X(HowToPlayKeyColumn, "Blue: the key column, without colour clues. It spells the key word; found, it turns green.") \
    X(HowToPlayCluesTitle, "Clues for the selected row") \
    X(HowToPlayAbove, "Above the board: letters its word shares with the word above.") \
    X(HowToPlayBelow, "Below the board: letters it shares with the word below.") \
    X(HowToPlayNoNeighbour, "A dash: there is no word on that side.") \
    X(HowToPlayDuplicates, "At both ends of the row: duplicate letters in its word. STEEL has 2.") \
    X(HowToPlayMoreKeys, "On a keyboard: F6 plays today's puzzle, F7 deals another and F1 one from the table. The Help menu has this screen and more.") \
    X(HowToPlayMoreTouch, "On a touch screen: tap the letters below the board, then Enter. The Puzzle menu has today's puzzle and another; the Help menu has this screen and more.") \
    X(HowToPlayButton, "Play") \
    \
    /* The browser page's start panel on the welcome board, when no puzzle is on it: */ \
    /* today's puzzle to play, or once it has ended, how, and when the next one comes. */ \
    X(StartPanelCaption, "Today's puzzle") \
    X(StartPanelPlay, "Play today's puzzle") \
    X(StartPanelRevealed, "Solve showed its words after %s; guesses: %d.") \
    X(StartPanelNext, "Next puzzle in") \
    X(StartPanelKeys, "Keys: F6 today's puzzle, F7 another puzzle, F9 statistics.") \
    X(StartPanelTouch, "Tap a button to begin.") \
    \
    /* The browser page's own words: what search engines show of it, its tool bar, the */ \
    /* names a screen reader gives its parts, every dialog's close box, and the line it */ \
    /* shows when the program cannot start in the browser (the reason follows). */ \
    X(PageDescription, TARNWICK_NAME ": a word-deduction puzzle for one player. Find the hidden words row by row from the clues; plays in the browser, offline too.") \
    X(ToolbarLabel, "Puzzle commands") \
    X(ToolbarNew, "New") \
    X(ToolbarPause, "Pause") \
    X(ToolbarOptions, "Options") \
    X(ToolbarSolve, "Solve") \
    X(ToolbarLog, "Log") \
    X(ToolbarKeys, "Keys") \
    X(KeyboardLabel, "On-screen keyboard") \
    X(MenuBarLabel, TARNWICK_NAME " menu") \
    X(BoardLabel, "The " TARNWICK_NAME " board. Type your guess and press Enter; Up and Down select a row. The board in words follows.") \
    X(LogoLabel, TARNWICK_NAME " logo") \
    X(CloseLabel, "Close") \
    X(CannotStart, TARNWICK_NAME " could not start in this browser: ") \
    \
    /* The browser page: the game has ended; its storage failed, cannot be had, or holds */ \
    /* a file it cannot read (the file names go between the two parts); another tab plays, */ \
    /* and what this one changed was not saved. */ \
    X(StoppedTitle, TARNWICK_NAME " has stopped.") \
    X(EndedTitle, TARNWICK_NAME " has ended.") \
    X(EndedStatus, "Reload the page to play again.") \
    X(StorageFailedNotice, TARNWICK_NAME " could not save your game log, options and added words in this browser: its storage is full or switched off (as in a private window).\nWhat was saved before is kept. Your changes stay in this page and are saved with your next change once the browser has room again; they are lost if you close the page first.") \
    X(StorageOffNotice, TARNWICK_NAME " cannot save your game log, options and added words in this browser: its storage is switched off (as in a private window) or not answering.\nThis page plays on; what you change is lost when you close it.") \
    X(StorageDamagedBefore, TARNWICK_NAME " could not read what this browser's storage holds of ") \
    X(StorageDamagedAfter, ": it is damaged.\nThe game goes on as if it were new, and leaves the saved copy as it is; what you change in it here is not saved.") \
    X(OtherTabTitle, TARNWICK_NAME " is open in another tab.") \
    X(OtherTabText, "This tab neither plays nor saves while that one does, so that neither overwrites the other's games.") \
    X(OtherTabButton, "Play here") \
    X(OtherTabNotSavedNotice, TARNWICK_NAME " is open in another tab, which plays now: what just changed in this tab was not saved. Press Play here to play in this tab on what that one saved.") \
    X(TabsUnguardedNotice, "This browser cannot tell " TARNWICK_NAME " whether it is open in another tab. Play in one tab at a time: two tabs would overwrite each other's games.")

namespace Texts {

#define TARNWICK_TEXT(name, text) constexpr char name[] = text;
TARNWICK_TEXTS(TARNWICK_TEXT)
#undef TARNWICK_TEXT

}  // namespace Texts
