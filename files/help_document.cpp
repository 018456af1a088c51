// The help document: reading it, and its plain text for a viewer without rich text.

#include "files/help_document.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/platform.h"

namespace {

// Far beyond the real document: a larger file is not the help.
constexpr int64_t MaxHelpFileBytes = 16LL * 1024 * 1024;

// Groups whose text is not part of the document's reading.
const char* const HiddenGroups[] = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer",
    "headerl", "headerr", "headerf", "footerl", "footerr", "footerf", "object",
    "fldinst", "listtable", "listoverridetable", "themedata", "generator",
};

// Control words that stand for text; every other one shows nothing.
struct ShownWord {
    const char* word;
    const char* text;
};
// Each control word listed here is replaced by its text in the plain view; any word not listed,
// and not handled elsewhere, adds nothing.
const ShownWord ShownWords[] = {
    {"par", "\r\n"}, {"line", "\r\n"}, {"sect", "\r\n"}, {"page", "\r\n"}, {"tab", "\t"},
    // Single bytes of Windows-1252, the document's code page.
    {"bullet", "\x95"}, {"endash", "\x96"}, {"emdash", "\x97"}, {"lquote", "\x91"},
    {"rquote", "\x92"}, {"ldblquote", "\x93"}, {"rdblquote", "\x94"},
};

bool LooksLikeRichText(const std::string& document) {
    return document.compare(0, 5, "{\\rtf") == 0;
}

}  // namespace

// An exact, case-sensitive match against the list; a word with a parameter is matched by its name
// alone, since the parameter is passed apart.
bool IsHiddenGroup(const std::string& word) {
    for (const char* group : HiddenGroups) {
        if (word == group) {
            return true;
        }
    }
    return false;
}

// The output is cleared before anything else, so every return other than Read leaves it empty.
HelpDocumentRead ReadHelpDocument(std::string* document) {
    document->clear();
    const OpenFile file(PlatformOpenFile(DataPaths.helpFile, "rb"));
    if (file == nullptr) {
        return HelpDocumentRead::NotOpened;
    }
    // The read must return exactly the size first measured; a file that is empty, over 16 MB, or
    // changes length while being read gives NotRead.
    const int64_t size = FileSize(file.get());
    FileBytes bytes;
    if (size <= 0 || size > MaxHelpFileBytes ||
        ReadToEnd(file.get(), 0, &bytes, MaxHelpFileBytes) != ReadResult::Read ||
        bytes.size != static_cast<size_t>(size)) {
        return HelpDocumentRead::NotRead;
    }
    document->assign(bytes.data.get(), bytes.size);
    // Only a document that starts with "{\rtf" counts; shorter input fails the comparison.
    if (!LooksLikeRichText(*document)) {
        document->clear();
        return HelpDocumentRead::NotRead;
    }
    return HelpDocumentRead::Read;
}

// One left-to-right pass that hands each token to visit as it is found; nothing is kept between
// tokens.
void ReadRichText(const std::string& rtf, const std::function<void(const RichTextToken&)>& visit) {
    using Kind = RichTextToken::Kind;
    const size_t n = rtf.size();
    size_t i = 0;
    auto character = [&](char c) { visit(RichTextToken{Kind::Character, "", "", c}); };
    auto word = [&](std::string name, std::string parameter) {
        visit(RichTextToken{Kind::Word, std::move(name), std::move(parameter), '\0'});
    };
    while (i < n) {
        const char c = rtf[i];
        if (c == '{' || c == '}') {
            visit(RichTextToken{c == '{' ? Kind::Open : Kind::Close, "", "", '\0'});
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else if (c != '\\') {
            character(c);
            ++i;
        } else if (i + 1 >= n) {
            ++i;
        } else {
            const char symbol = rtf[i + 1];
            if (symbol == '\\' || symbol == '{' || symbol == '}') {
                character(symbol);
                i += 2;
            } else if (symbol == '\'') {
                // A hex escape needs two hex digits: "\'e9" gives the byte 0xE9 and moves on four
                // places. Without them, only the backslash and quote are skipped, and what follows
                // is read as text.
                if (i + 3 < n && std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) &&
                    std::isxdigit(static_cast<unsigned char>(rtf[i + 3]))) {
                    character(static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16)));
                    i += 4;
                } else {
                    i += 2;
                }
            } else if (symbol == '*' || symbol == '~' || symbol == '_') {
                word(std::string(1, symbol), "");
                i += 2;
            } else if (symbol == '\r' || symbol == '\n') {
                word("par", "");
                i += 2;
            } else if (!std::isalpha(static_cast<unsigned char>(symbol))) {
                i += 2;  // other control symbols show nothing
            } else {
                size_t end = i + 1;
                while (end < n && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
                size_t parameterEnd = end;
                if (parameterEnd < n && rtf[parameterEnd] == '-') ++parameterEnd;
                while (parameterEnd < n && std::isdigit(static_cast<unsigned char>(rtf[parameterEnd]))) {
                    ++parameterEnd;
                }
                std::string name = rtf.substr(i + 1, end - i - 1);
                std::string parameter = rtf.substr(end, parameterEnd - end);
                i = parameterEnd;
                if (i < n && rtf[i] == ' ') ++i;
                word(std::move(name), std::move(parameter));
            }
        }
    }
}

// Whether text shows is kept per group. Each '{' saves the current skip state, and the matching
// '}' restores it, so a hidden group hides only its own contents.
std::string RichTextToPlainText(const std::string& rtf) {
    std::string text;
    std::vector<bool> outerSkip;
    bool skip = false;
    int fallbackToSkip = 0;  // characters that stand in for a \u character

    auto emit = [&](char c) {
        if (fallbackToSkip > 0) {
            --fallbackToSkip;
        } else if (!skip) {
            text += c;
        }
    };

    ReadRichText(rtf, [&](const RichTextToken& token) {
        switch (token.kind) {
        case RichTextToken::Kind::Open:
            outerSkip.push_back(skip);
            return;
        case RichTextToken::Kind::Close:
            // An unmatched '}' leaves skip as it is, rather than popping an empty stack.
            if (!outerSkip.empty()) {
                skip = outerSkip.back();
                outerSkip.pop_back();
            }
            // A pending fallback character never carries past the end of its group.
            fallbackToSkip = 0;
            return;
        case RichTextToken::Kind::Character:
            emit(token.character);
            return;
        case RichTextToken::Kind::Word:
            break;
        }
        const std::string& word = token.word;
        const std::string& param = token.parameter;
        // "\*" marks the rest of the group as not shown, whatever control word follows.
        if (word == "*") {
            skip = true;
            return;
        }
        if (word == "~" || word == "_") {
            emit(word == "~" ? ' ' : '-');
            return;
        }
        if (IsHiddenGroup(word)) {
            skip = true;
        } else if (skip) {
            // inside a hidden group nothing shows
        } else if (word == "u" && !param.empty() && param != "-") {
            long code = std::strtol(param.c_str(), nullptr, 10);
            if (code < 0) code += 65536;
            text += code < 256 ? static_cast<char>(code) : '?';
            fallbackToSkip = 1;
        } else {
            // Every entry with a matching name adds its text.
            for (const ShownWord& shown : ShownWords) {
                if (word == shown.word) text += shown.text;
            }
        }
    });
    return text;
}
