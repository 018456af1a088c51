// The menu as one line a row, the way a menu is held to resources/menu.h's table:
// "POPUP &File", "ITEM View log\tF5 210 GRAYED", "SEPARATOR", "END". The page's own
// items are left out, as the resource script and the Windows menu leave them.
#pragma once

#include <string>
#include <vector>

#include "resources/menu.h"

inline std::vector<std::string> MenuTableRows(bool withGrayed) {
    std::vector<std::string> rows;
    for (const MenuEntry& entry : MenuBar) {
        switch (entry.row) {
        case MenuRow::Popup:
            rows.push_back(std::string("POPUP ") + entry.text);
            break;
        case MenuRow::End:
            rows.push_back("END");
            break;
        case MenuRow::PageItem:
            break;
        case MenuRow::Separator:
            rows.push_back("SEPARATOR");
            break;
        case MenuRow::Item: {
            const std::string right = entry.key[0] != '\0' ? entry.key : entry.note;
            rows.push_back(std::string("ITEM ") + entry.text + (right.empty() ? "" : "\t" + right) +
                           " " + std::to_string(entry.command) +
                           (withGrayed && entry.grayed ? " GRAYED" : ""));
            break;
        }
        }
    }
    return rows;
}
