// The dialogs' rules, for the page's HTML dialogs: what each shows when it opens and
// what each of its buttons does. The texts and checks are the Windows dialogs'.
#pragma once

#include <string>

#include "core/options.h"

// Options: the dialog opens, and accepting it (the options are saved at once).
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
