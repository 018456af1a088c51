// The rules of the options, dictionary, log and instructions dialogs; the page shows
// them as HTML dialogs and calls in for every button.
#include "web/dialogs.h"


#include "core/game_state.h"
#include "core/shell_ops.h"
#include "files/dictionary_append.h"
#include "files/game_log.h"
#include "files/settings_file.h"
#include "files/text_viewer.h"
#include "web/page.h"
#include "web/shell.h"

void OpenOptions() { OptionsOpened(); }

void AcceptOptions(const OptionsChoice& choice) {
    AcceptOptionsChoice(choice);
    // A page can be closed at any moment without a word: the options are kept now,
    // not only when the game ends.
    SaveSettings(Settings);
}

std::string AddDictionaryWord(const char* text) {
    // The page's text is UTF-8. A character beyond ASCII is no letter A to Z whatever
    // it would become in capitals, so it stands as one byte that the letter test
    // refuses; a word is never changed into another.
    char word[DictionaryEditLimit + 1] = {};
    size_t length = 0;
    for (const char* at = text != nullptr ? text : ""; *at != '\0' && length < DictionaryEditLimit; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte < 0x80) {
            word[length++] = *at;
        } else if ((byte & 0xC0) != 0x80) {
            word[length++] = '?';  // the lead byte of a character; its other bytes go
        }
    }
    return AddWordFromDialog(word);
}

bool CloseDictionary() {
    if (CloseDictionaryExtension()) {
        return true;
    }
    // The failed reload has shown the missing-files message.
    EndGame(PageEndFatal);
    return false;
}

std::string LogText() {
    std::string text;
    LoadViewerText(TextViewer::GameLog, &text);
    return text;
}

std::string LogCaption() { return GameLogCaption(); }

void ClearLog() { ClearGameLog(); }

std::string QuickPlayText() {
    std::string text;
    LoadViewerText(TextViewer::QuickPlay, &text);
    return text;
}
