// The resource script's menu and function keys are the menu table's
// (resources/menu.h), from which the page's menu is made.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/product.h"
#include "resources/menu.h"
#include "resources/resource_ids.h"
#include "tests/support/menu_rows.h"

namespace {

// TARNWICK_SOURCE_DIR comes from the build, so the script is read from the source tree rather than
// the working directory.
const std::string Resources = std::string(TARNWICK_SOURCE_DIR) + "/resources/";

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every `#define NAME number` of resource_ids.h.
std::map<std::string, int> NumberedIds() {
    std::map<std::string, int> ids;
    const std::string text = ReadText(Resources + "resource_ids.h");
    // Matches only a name, then digits, then optional whitespace and a line end. A define with an
    // expression, a trailing comment or no final newline is skipped, and a later duplicate name
    // overwrites the earlier one.
    const std::regex define(R"(#define\s+(\w+)\s+(\d+)\s*\n)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), define); it != std::sregex_iterator(); ++it) {
        ids[(*it)[1]] = std::stoi((*it)[2]);
    }
    return ids;
}

// A resource script's string: literals and the product macros, joined; \t a tab.
std::string ScriptString(const std::string& parts) {
    // Product macros are replaced by their values; an unknown name becomes <NAME> so a mismatch
    // shows in the output.
    const std::map<std::string, std::string> macros = {
        {"TARNWICK_NAME", TARNWICK_NAME},
        {"TARNWICK_SUPPORT_EMAIL", TARNWICK_SUPPORT_EMAIL},
        {"TARNWICK_WEB_ADDRESS", TARNWICK_WEB_ADDRESS},
    };
    std::string out;
    // Group 1 is a quoted literal, which may contain escaped characters, and group 2 is a bare
    // word. Only \t is turned into a tab; any other escape keeps its backslash.
    const std::regex part(R"re("((?:[^"\\]|\\.)*)"|(\w+))re");
    for (auto it = std::sregex_iterator(parts.begin(), parts.end(), part); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched) {
            const std::string literal = (*it)[1];
            for (size_t i = 0; i < literal.size(); ++i) {
                if (literal[i] == '\\' && i + 1 < literal.size() && literal[i + 1] == 't') {
                    out += '\t';
                    ++i;
                } else {
                    out += literal[i];
                }
            }
        } else {
            const auto macro = macros.find((*it)[2]);
            out += macro != macros.end() ? macro->second : "<" + std::string((*it)[2]) + ">";
        }
    }
    return out;
}

// Finds the header, then the first BEGIN after it, and gathers lines until the END that brings the
// nesting depth back to zero. The opening BEGIN line and nested BEGIN and END lines are kept, but
// the closing END is not. Returns "" when the header is missing.
std::string Block(const std::string& script, const std::string& header) {
    const size_t start = script.find(header);
    if (start == std::string::npos) return "";
    const size_t begin = script.find("BEGIN", start);
    int depth = 0;
    std::istringstream lines(script.substr(begin));
    std::string line;
    std::string block;
    while (std::getline(lines, line)) {
        // Leading blanks are skipped so an indented BEGIN or END is recognised; an all-blank line
        // is kept whole.
        const std::string word = line.substr(line.find_first_not_of(" \t\r") == std::string::npos ? 0 : line.find_first_not_of(" \t\r"));
        if (word.rfind("BEGIN", 0) == 0) ++depth;
        // Because of &&, depth goes down only on a line that starts with END.
        if (word.rfind("END", 0) == 0 && --depth == 0) break;
        block += line + "\n";
    }
    return block;
}

TEST(ResourceMenuTest, ScriptMenuIsTheMenuTable) {
    const std::string script = ReadText(Resources + "Tarnwick.rc");
    const std::map<std::string, int> ids = NumberedIds();
    const std::string block = Block(script, "MENU_TARNWICK MENU");
    ASSERT_FALSE(block.empty());
    std::vector<std::string> rows;
    std::istringstream lines(block);
    std::string line;
    const std::regex popup(R"re(^\s*POPUP\s+(.*?)\s*$)re");
    const std::regex separator(R"(^\s*MENUITEM\s+SEPARATOR\s*$)");
    const std::regex item(R"re(^\s*MENUITEM\s+(.*?),\s*(\w+)\s*(,\s*GRAYED)?\s*$)re");
    bool first = true;
    // Each script line becomes a row in the form MenuTableRows uses. BEGIN lines give no row, and
    // any other line containing END gives END, except on the block's first line. Since Block drops
    // the menu's closing END, the last row is the END of the final popup.
    while (std::getline(lines, line)) {
        // The CR of a CRLF script is removed, since the patterns end with $ and would not match
        // with it left on.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::smatch match;
        if (std::regex_match(line, match, popup)) {
            rows.push_back("POPUP " + ScriptString(match[1]));
        } else if (std::regex_match(line, match, separator)) {
            rows.push_back("SEPARATOR");
        } else if (std::regex_match(line, match, item)) {
            // The command name is turned into its number from resource_ids.h, so it can be
            // compared with the table's numbers; an unknown name stays as text.
            const auto id = ids.find(match[2]);
            rows.push_back("ITEM " + ScriptString(match[1]) + " " +
                           (id != ids.end() ? std::to_string(id->second) : std::string(match[2])) +
                           (match[3].matched ? " GRAYED" : ""));
        } else if (line.find("END") != std::string::npos && !first) {
            rows.push_back("END");
        }
        first = false;
    }
    EXPECT_EQ(rows, MenuTableRows(true));
}

TEST(ResourceMenuTest, ScriptFunctionKeysAreTheMenuTables) {
    const std::string script = ReadText(Resources + "Tarnwick.rc");
    const std::map<std::string, int> ids = NumberedIds();
    const std::string block = Block(script, "MENU_TARNWICK ACCELERATORS");
    ASSERT_FALSE(block.empty());
    // Sets make the comparison ignore order and duplicates. The key is the name after VK_, and an
    // unknown command becomes -1.
    std::set<std::pair<std::string, int>> keys;
    const std::regex accelerator(R"(VK_(\w+),\s*(\w+),\s*VIRTKEY)");
    for (auto it = std::sregex_iterator(block.begin(), block.end(), accelerator); it != std::sregex_iterator(); ++it) {
        const auto id = ids.find((*it)[2]);
        keys.insert({(*it)[1], id != ids.end() ? id->second : -1});
    }
    std::set<std::pair<std::string, int>> expected;
    for (const MenuEntry& entry : MenuBar) {
        // Only items with a non-empty key are expected to have a function key in the script.
        if (entry.row == MenuRow::Item && entry.key[0] != '\0') expected.insert({entry.key, entry.command});
    }
    EXPECT_EQ(keys, expected);
    // F1 to F5 and F8 as ever, and F6, F7 and F9 for the puzzles beyond the table.
    EXPECT_EQ(expected.size(), 9u);
}

// The items as the game has always named them, with their keys, and the puzzles
// beyond the table after them: the one place the menu's values are written out.
TEST(ResourceMenuTest, MenuTableHoldsTheGamesItems) {
    // The only place where the menu's text, keys and grayed items are written out. The command
    // numbers come from the resource_ids.h constants, and the macro values are joined into the
    // literals at compile time.
    const std::vector<std::string> expected = {
        "POPUP &File",
        "ITEM View log\tF5 " + std::to_string(CMD_VIEW_LOG),
        "SEPARATOR",
        "ITEM Extend dictionary\tF8 " + std::to_string(CMD_EXTEND_DICTIONARY),
        "SEPARATOR",
        "ITEM E&xit " + std::to_string(CMD_EXIT),
        "END",
        "POPUP &Puzzle",
        "ITEM New puzzle\tF1 " + std::to_string(CMD_NEW_PUZZLE),
        "ITEM Pause/Resume\tF2 " + std::to_string(CMD_PAUSE_RESUME) + " GRAYED",
        "SEPARATOR",
        "ITEM Options...\tF3 " + std::to_string(CMD_OPTIONS),
        "SEPARATOR",
        "ITEM Solve puzzle\tF4 " + std::to_string(CMD_SOLVE_PUZZLE) + " GRAYED",
        "SEPARATOR",
        "ITEM Puzzle of the day\tF6 " + std::to_string(CMD_PUZZLE_OF_THE_DAY),
        "ITEM Another puzzle\tF7 " + std::to_string(CMD_ANOTHER_PUZZLE),
        "ITEM Statistics...\tF9 " + std::to_string(CMD_STATISTICS),
        "ITEM Copy result " + std::to_string(CMD_COPY_RESULT) + " GRAYED",
        "END",
        "POPUP &Help",
        "ITEM &Quick Play Instructions... " + std::to_string(CMD_QUICK_PLAY),
        "ITEM &Tarnwick Help " + std::to_string(CMD_HELP),
        "SEPARATOR",
        "POPUP &Contact Info",
        "ITEM &Email:\t" TARNWICK_SUPPORT_EMAIL " " + std::to_string(CMD_CONTACT_EMAIL),
        "ITEM &Web:\t" TARNWICK_WEB_ADDRESS " " + std::to_string(CMD_CONTACT_WEB),
        "END",
        "ITEM &About... " + std::to_string(CMD_ABOUT),
        "END",
    };
    EXPECT_EQ(MenuTableRows(true), expected);
}

}  // namespace
