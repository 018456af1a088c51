/* The menu bar and its function keys, once. A test holds Tarnwick.rc's MENU and
   ACCELERATORS to this table, and the page's menu is made from it at build time.
   A new command: its id in resource_ids.h, its row here and in Tarnwick.rc, its
   handler in core/commands.cpp. A PageItem is the browser's alone: the resource
   script and the Windows menu leave it out. */
#ifndef TARNWICK_MENU_H
#define TARNWICK_MENU_H

#include "files/product.h"
#include "resources/resource_ids.h"

enum class MenuRow { Popup, Item, PageItem, Separator, End };

struct MenuEntry {
    MenuRow row;
    const char* text;     /* '&' before the access letter */
    int command;          /* an item's CMD_ id */
    const char* key;      /* the function key that gives the command ("F5"), or "" */
    const char* note;     /* what the item shows on its right when it has no key */
    bool grayed;          /* until a puzzle has started */
};

constexpr MenuEntry MenuBar[] = {
    {MenuRow::Popup, "&File", 0, "", "", false},
    {MenuRow::Item, "View log", CMD_VIEW_LOG, "F5", "", false},
    {MenuRow::Separator, "", 0, "", "", false},
    {MenuRow::Item, "Extend dictionary", CMD_EXTEND_DICTIONARY, "F8", "", false},
    {MenuRow::Separator, "", 0, "", "", false},
    {MenuRow::Item, "E&xit", CMD_EXIT, "", "", false},
    {MenuRow::End, "", 0, "", "", false},
    {MenuRow::Popup, "&Puzzle", 0, "", "", false},
    {MenuRow::Item, "New puzzle", CMD_NEW_PUZZLE, "F1", "", false},
    {MenuRow::Item, "Pause/Resume", CMD_PAUSE_RESUME, "F2", "", true},
    {MenuRow::Separator, "", 0, "", "", false},
    {MenuRow::Item, "Options...", CMD_OPTIONS, "F3", "", false},
    {MenuRow::Separator, "", 0, "", "", false},
    {MenuRow::Item, "Solve puzzle", CMD_SOLVE_PUZZLE, "F4", "", true},
    {MenuRow::Separator, "", 0, "", "", false},
    {MenuRow::Item, "Puzzle of the day", CMD_PUZZLE_OF_THE_DAY, "F6", "", false},
    {MenuRow::Item, "Another puzzle", CMD_ANOTHER_PUZZLE, "F7", "", false},
    {MenuRow::Item, "Statistics...", CMD_STATISTICS, "F9", "", false},
    {MenuRow::Item, "Copy result", CMD_COPY_RESULT, "", "", true},
    {MenuRow::End, "", 0, "", "", false},
    {MenuRow::Popup, "&Help", 0, "", "", false},
    {MenuRow::Item, "&Quick Play Instructions...", CMD_QUICK_PLAY, "", "", false},
    {MenuRow::PageItem, "How to &play...", CMD_HOW_TO_PLAY, "", "", false},
    {MenuRow::Item, "&" TARNWICK_NAME " Help", CMD_HELP, "", "", false},
    {MenuRow::Separator, "", 0, "", "", false},
    {MenuRow::Popup, "&Contact Info", 0, "", "", false},
    {MenuRow::Item, "&Email:", CMD_CONTACT_EMAIL, "", TARNWICK_SUPPORT_EMAIL, false},
    {MenuRow::Item, "&Web:", CMD_CONTACT_WEB, "", TARNWICK_WEB_ADDRESS, false},
    {MenuRow::End, "", 0, "", "", false},
    {MenuRow::Item, "&About...", CMD_ABOUT, "", "", false},
    {MenuRow::End, "", 0, "", "", false},
};

#endif
