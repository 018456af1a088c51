/* Numbered resources and command ids. Plain macros: read by the resource
   compiler and by C++. Dialog templates and bitmaps are named, not numbered. */
#ifndef TARNWICK_RESOURCE_IDS_H
#define TARNWICK_RESOURCE_IDS_H

#define IDI_TARNWICK 106

#define IDS_SOUND_PUZZLE_SOLVED 701
#define IDS_SOUND_SOLVE_REQUESTED 702
#define IDS_SOUND_KEY_WORD_COMPLETE 703
#define IDS_SOUND_START_UP 704
#define IDS_SOUND_OPTIONS_ACCEPTED 705
#define IDS_SOUND_NOT_IN_DICTIONARY 706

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

#define STATUS_BAR_ID 2

#endif
