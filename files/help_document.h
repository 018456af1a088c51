// The help document, data\Tarnwick.hlp: rich text, which the help viewer shows.
#pragma once

#include <functional>
#include <string>

enum class HelpDocumentRead { Read, NotOpened, NotRead };

// Reads the whole document. NotOpened when the file cannot be opened; NotRead when
// it is empty, far too large, cannot be read, or is not rich text. Anything but Read
// leaves document empty.
HelpDocumentRead ReadHelpDocument(std::string* document);

// The readable text of a rich-text document, for a plain edit box: paragraphs
// become lines (CR LF), escapes become their characters (single-byte, Windows-1252),
// and the tables of fonts and colours, pictures and other hidden groups are left out.
std::string RichTextToPlainText(const std::string& rtf);
// Whether a group holding this control word is left out of every view of the
// document (the tables of fonts and colours, the information, pictures, headers...).
bool IsHiddenGroup(const std::string& word);

// A rich-text document read piece by piece, the one reading of it that every view of
// the help (plain text here, the page's HTML at build time) is made from: groups
// opening and closing, control words with their parameter as written ("" when none),
// and the characters of its text as single bytes of Windows-1252, escapes decoded.
// Line ends of the file itself are not text; a backslash before one is \par.
struct RichTextToken {
    enum class Kind { Open, Close, Word, Character };
    Kind kind;
    std::string word;       // Word: the control word, or the symbol "*", "~" or "_"
    std::string parameter;  // Word: its digits, with a leading '-' if any
    char character;         // Character
};
void ReadRichText(const std::string& rtf, const std::function<void(const RichTextToken&)>& visit);
