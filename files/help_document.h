// The help document, data\Tarnwick.hlp: rich text, which the help viewer shows.
#pragma once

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
