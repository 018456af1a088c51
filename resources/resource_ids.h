/* Every id and resource name that the resource scripts and the program share,
   stated once. Plain macros: read by the resource compiler and by C++ (the core,
   both front ends, the tools and the tests). */
#ifndef TARNWICK_RESOURCE_IDS_H
#define TARNWICK_RESOURCE_IDS_H

/* Named resources. A name is a bare word, as a resource script writes it; the
   calls that load a resource take it as text through RESOURCE_NAME. */
#define RESOURCE_NAME_TEXT(name) #name
#define RESOURCE_NAME(name) RESOURCE_NAME_TEXT(name)

/* The bitmaps the picture is drawn from, and the About box's logo. */
#define BITMAP_LETTER_BAR LetterBar
#define BITMAP_LETTER_BAR_LEFT LetterBarL
#define BITMAP_LETTER_BAR_RIGHT LetterBarR
#define BITMAP_LETTERS Letters
#define BITMAP_CURSOR_HORIZONTAL CRSRHZ
#define BITMAP_CURSOR_VERTICAL CRSRVT
#define BITMAP_POINTER Pointer
#define BITMAP_TOP_BAR TopBar
#define BITMAP_BOTTOM_BAR BotBar
#define BITMAP_LEFT_BAR LftBar
#define BITMAP_RIGHT_BAR RgtBar
#define BITMAP_CLOCK_GAME ClockGame
#define BITMAP_CLOCK_WORD ClockWord
#define BITMAP_SPACER Spacer
#define BITMAP_BACKGROUND BackG
#define BITMAP_LOGO Logo

/* The board's bitmaps drawn for larger display scales (the percents of
   ArtScalePercents in layout.h): PNG images of this type, each named for its
   bitmap and scale, as Letters_150. */
#define SCALED_ART_TYPE PNG
#define SCALED_ART_NAME(name, percent) RESOURCE_NAME(name) "_" #percent

/* The menu bar and its function keys share one name. */
#define MENU_TARNWICK TARNMENU

/* Dialog templates. */
#define DLG_OPTIONS IDD_OPTION
#define DLG_DICTIONARY IDD_DICT
#define DLG_LOG IDD_LOG
#define DLG_QUICK_PLAY IDD_QUICK
#define DLG_ABOUT IDD_ABOUT
#define DLG_STATISTICS IDD_STATS

#define IDI_TARNWICK 106

/* The sound cues: resources of type SOUND, numbered without gaps. */
#define SOUND_RESOURCE_TYPE SOUND
#define IDS_SOUND_PUZZLE_SOLVED 701
#define IDS_SOUND_SOLVE_REQUESTED 702
#define IDS_SOUND_KEY_WORD_COMPLETE 703
#define IDS_SOUND_START_UP 704
#define IDS_SOUND_OPTIONS_ACCEPTED 705
#define IDS_SOUND_NOT_IN_DICTIONARY 706
#define IDS_SOUND_FIRST IDS_SOUND_PUZZLE_SOLVED
#define SOUND_COUNT (IDS_SOUND_NOT_IN_DICTIONARY - IDS_SOUND_FIRST + 1)

#define CMD_NEW_PUZZLE 200
#define CMD_PAUSE_RESUME 201
#define CMD_SOLVE_PUZZLE 202
#define CMD_OPTIONS 203
#define CMD_EXIT 204
#define CMD_HELP 205
#define CMD_ABOUT 206
#define CMD_CONTACT_EMAIL 207
#define CMD_CONTACT_WEB 208
#define CMD_VIEW_LOG 209
#define CMD_EXTEND_DICTIONARY 212
#define CMD_QUICK_PLAY 213
/* After the table's puzzles: the puzzle of the day, the endless sequence and the
   statistics. */
#define CMD_PUZZLE_OF_THE_DAY 214
#define CMD_ANOTHER_PUZZLE 215
#define CMD_STATISTICS 216
/* The page's own screen of the marks and clues; the Windows menu has no such item. */
#define CMD_HOW_TO_PLAY 217
/* After the Puzzle menu's items: the solved puzzle's result to the clipboard. */
#define CMD_COPY_RESULT 218

#define STATUS_BAR_ID 2

/* The keys the game takes, as Windows numbers them (virtual-key codes, held to them
   where the main window hands them on); the page hands the browser's keys on by
   these numbers. */
#define KEY_BACKSPACE 8
#define KEY_ENTER 13
#define KEY_SPACE 32
#define KEY_END 35
#define KEY_HOME 36
#define KEY_LEFT 37
#define KEY_UP 38
#define KEY_RIGHT 39
#define KEY_DOWN 40

/* Dialog controls; each template's buttons that accept and close are the system's
   IDOK (1) and IDCANCEL (2). The same number serves different controls in
   different templates. */

/* IDD_OPTION */
#define IDC_OPTIONS_GENERAL_GROUP 129
#define IDC_OPTIONS_DICTIONARY 102
#define IDC_OPTIONS_SOUND 103
#define IDC_OPTIONS_ASK_TO_QUIT 104
#define IDC_OPTIONS_SIZE_GROUP 105
#define IDC_OPTIONS_SIZE_3 106
#define IDC_OPTIONS_SIZE_4 107
#define IDC_OPTIONS_SIZE_5 108
#define IDC_OPTIONS_SIZE_6 109
#define IDC_OPTIONS_SIZE_7 110
#define IDC_OPTIONS_SIZE_8 111
#define IDC_OPTIONS_RANGE_GROUP 112
#define IDC_OPTIONS_RANGE_3_4 113
#define IDC_OPTIONS_RANGE_4_5 114
#define IDC_OPTIONS_RANGE_5_6 115
#define IDC_OPTIONS_RANGE_6_7 116
#define IDC_OPTIONS_RANGE_7_8 117
#define IDC_OPTIONS_RANGE_3_5 118
#define IDC_OPTIONS_RANGE_4_6 119
#define IDC_OPTIONS_RANGE_5_7 120
#define IDC_OPTIONS_RANGE_6_8 121
#define IDC_OPTIONS_RANGE_3_8 122
#define IDC_OPTIONS_UPPER_RULE 123
#define IDC_OPTIONS_LOWER_RULE 124

/* IDD_DICT */
#define IDC_DICTIONARY_FRAME 125
#define IDC_DICTIONARY_GROUP 102
#define IDC_DICTIONARY_WORD 101
#define IDC_DICTIONARY_HINT 104

/* IDD_LOG and IDD_QUICK: the read-only text box; the log's Clear Log button. */
#define IDC_VIEWER_TEXT 101
#define IDC_LOG_CLEAR 36

/* IDD_ABOUT */
#define IDC_ABOUT_LOGO 122
#define IDC_ABOUT_NAME_VERSION 128
#define IDC_ABOUT_COPYRIGHT 104
#define IDC_ABOUT_WEB_ADDRESS 102

/* IDD_STATS: the figures' values, the times' heading and the guesses chart
   (owner-drawn). */
#define IDC_STATISTICS_PLAYED 140
#define IDC_STATISTICS_SOLVED 141
#define IDC_STATISTICS_CURRENT_STREAK 142
#define IDC_STATISTICS_LONGEST_STREAK 143
#define IDC_STATISTICS_TIMES_FOR 144
#define IDC_STATISTICS_BEST_TIME 145
#define IDC_STATISTICS_MEDIAN_TIME 146
#define IDC_STATISTICS_CHART_TITLE 147
#define IDC_STATISTICS_CHART 148
#define IDC_STATISTICS_PLAYED_LABEL 150
#define IDC_STATISTICS_SOLVED_LABEL 151
#define IDC_STATISTICS_CURRENT_STREAK_LABEL 152
#define IDC_STATISTICS_LONGEST_STREAK_LABEL 153
#define IDC_STATISTICS_BEST_TIME_LABEL 155
#define IDC_STATISTICS_MEDIAN_TIME_LABEL 156

#endif
