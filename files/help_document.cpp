// The help document: reading it, and its plain text for a viewer without rich text.

#include "files/help_document.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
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

HelpDocumentRead ReadHelpDocument(std::string* document) {
    document->clear();
    const OpenFile file(PlatformOpenFile(DataPaths.helpFile, "rb"));
    if (file == nullptr) {
        return HelpDocumentRead::NotOpened;
    }
    const int64_t size = FileSize(file.get());
    FileBytes bytes;
    if (size <= 0 || size > MaxHelpFileBytes ||
        ReadToEnd(file.get(), 0, &bytes) != ReadResult::Read ||
        bytes.size != static_cast<size_t>(size)) {
        return HelpDocumentRead::NotRead;
    }
    document->assign(bytes.data.get(), bytes.size);
    if (!LooksLikeRichText(*document)) {
        document->clear();
        return HelpDocumentRead::NotRead;
    }
    return HelpDocumentRead::Read;
}

std::string RichTextToPlainText(const std::string& rtf) {
    std::string text;
    std::vector<bool> outerSkip;
    bool skip = false;
    int fallbackToSkip = 0;  // characters that stand in for a \u character
    size_t i = 0;
    const size_t n = rtf.size();

    auto emit = [&](char c) {
        if (fallbackToSkip > 0) {
            --fallbackToSkip;
        } else if (!skip) {
            text += c;
        }
    };

    while (i < n) {
        const char c = rtf[i];
        if (c == '{') {
            outerSkip.push_back(skip);
            ++i;
        } else if (c == '}') {
            if (!outerSkip.empty()) {
                skip = outerSkip.back();
                outerSkip.pop_back();
            }
            fallbackToSkip = 0;
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else if (c != '\\') {
            emit(c);
            ++i;
        } else if (i + 1 >= n) {
            ++i;
        } else {
            const char symbol = rtf[i + 1];
            if (symbol == '\\' || symbol == '{' || symbol == '}') {
                emit(symbol);
                i += 2;
            } else if (symbol == '\'') {
                if (i + 3 < n && std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) &&
                    std::isxdigit(static_cast<unsigned char>(rtf[i + 3]))) {
                    emit(static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16)));
                    i += 4;
                } else {
                    i += 2;
                }
            } else if (symbol == '*') {
                skip = true;
                i += 2;
            } else if (symbol == '~') {
                emit(' ');
                i += 2;
            } else if (symbol == '_') {
                emit('-');
                i += 2;
            } else if (symbol == '\r' || symbol == '\n') {
                if (!skip) text += "\r\n";
                i += 2;
            } else if (!std::isalpha(static_cast<unsigned char>(symbol))) {
                i += 2;  // other control symbols show nothing
            } else {
                size_t end = i + 1;
                while (end < n && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
                const std::string word = rtf.substr(i + 1, end - i - 1);
                size_t paramEnd = end;
                if (paramEnd < n && rtf[paramEnd] == '-') ++paramEnd;
                while (paramEnd < n && std::isdigit(static_cast<unsigned char>(rtf[paramEnd]))) {
                    ++paramEnd;
                }
                const std::string param = rtf.substr(end, paramEnd - end);
                i = paramEnd;
                if (i < n && rtf[i] == ' ') ++i;

                bool hidden = false;
                for (const char* group : HiddenGroups) {
                    if (word == group) hidden = true;
                }
                if (hidden) {
                    skip = true;
                } else if (skip) {
                    // inside a hidden group nothing shows
                } else if (word == "u" && !param.empty() && param != "-") {
                    long code = std::strtol(param.c_str(), nullptr, 10);
                    if (code < 0) code += 65536;
                    text += code < 256 ? static_cast<char>(code) : '?';
                    fallbackToSkip = 1;
                } else {
                    for (const ShownWord& shown : ShownWords) {
                        if (word == shown.word) text += shown.text;
                    }
                }
            }
        }
    }
    return text;
}
