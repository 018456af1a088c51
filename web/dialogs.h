// The dialogs' rules, for the page's HTML dialogs: what each shows when it opens and
// what each of its buttons does. The texts and checks are the Windows dialogs'.
#pragma once

#include <cstdint>
#include <string>

// Options: the settings as the dialog shows them, and accepting it. A size or a
// range of 0 means that no button of its group is checked (the setting stays).
struct OptionsChoice {
    int32_t dictionaryCheck;
    int32_t soundOn;
    int32_t askToQuit;
    int32_t puzzleSize;
    int32_t shortestWord;
    int32_t longestWord;
};
void OpenOptions();
void AcceptOptions(const OptionsChoice& choice);

// Extend dictionary: the message for the word in the edit box (empty when the append
// has shown its own), and Close (false: the reload failed and the game has ended).
std::string AddDictionaryWord(const char* text);
bool CloseDictionary();

// The log viewer's text and caption, and Clear Log after the player said Yes.
std::string LogText();
std::string LogCaption();
void ClearLog();

std::string QuickPlayText();
