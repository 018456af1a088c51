// Adding the player's words to the dictionary files. A file only ever gains a
// word's N lower-case letters, or nothing.

#include "files/dictionary_append.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "files/ascii.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/file_io.h"
#include "files/platform.h"
#include "files/product.h"

char addedWords[AddedWordSlots][WordSlotSize];
int32_t addedWordCount = 0;

namespace {

constexpr size_t EditTextLimit = 14;

size_t LengthUpTo(const char* text, size_t limit) {
    size_t length = 0;
    while (length < limit && text[length] != '\0') ++length;
    return length;
}

// The refusal for a word that cannot go into a dictionary file, or nullptr.
const char* WordProblem(const char* word, size_t length, bool (*isAllowed)(int)) {
    if (length < static_cast<size_t>(ShortestDictionaryWord)) return "Word is too short.";
    if (length > static_cast<size_t>(LongestDictionaryWord)) return "Word is too long.";
    for (size_t i = 0; i < length; ++i) {
        if (!isAllowed(word[i])) return "Only the letters A to Z can be used in a word.";
    }
    return nullptr;
}

void ReportAppendFailure(const char* word, size_t length) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "Error! Cannot access %d letter word dictionary file.\n%s has not been added "
                  "to " TARNWICK_NAME "'s dictionary.",
                  static_cast<int>(length), word);
    ReportFileProblem(text);
}

// The file ends in part of a word (a line end left by an editor, say), which the
// load ignores. A word written after it would be read back split across two words,
// so it is refused. The file is not cut to fit: those bytes are the player's.
void ReportPartWord(const char* word, size_t length, const char* path) {
    const std::string text = "Error! The " + std::to_string(length) +
                             " letter word dictionary file ends in part of a word:\n" + path +
                             "\nA word added after it would be misread.\n" +
                             std::string(word, length) +
                             " has not been added to " TARNWICK_NAME "'s dictionary.";
    ReportFileProblem(text.c_str());
}

}  // namespace

bool AppendWordToDictionary(const char* word) {
    if (word == nullptr) {
        return false;
    }
    const size_t length = LengthUpTo(word, LongestDictionaryWord + 1);
    if (const char* problem = WordProblem(word, length, IsAsciiLetter)) {
        ReportFileProblem(problem);
        return false;
    }
    const char* path = DataPaths.dictionaryFile[length];

    // A missing dictionary file is reported, never created. The file must be there and
    // readable; opened for update, never created, it is also waited for like any write
    // when another program holds it a moment.
    const PathKind kind = PlatformPathKind(path);
    if (kind == PathKind::Directory || kind == PathKind::Other ||
        OpenFile(PlatformOpenFile(path, "r+b")) == nullptr) {
        ReportAppendFailure(word, length);
        return false;
    }
    OpenFile file(PlatformOpenFile(path, "ab"));
    if (file == nullptr) {
        ReportAppendFailure(word, length);
        return false;
    }
    // Appends go to the end whatever the position, so the size is where the word starts.
    const int64_t oldSize = FileSize(file.get());
    // A file past the limit is damaged, and is left as it is.
    if (oldSize + static_cast<int64_t>(length) > DictionaryFileLimit) {
        file.reset();
        ReportAppendFailure(word, length);
        return false;
    }
    if (oldSize > 0 && oldSize % static_cast<int64_t>(length) != 0) {
        file.reset();
        ReportPartWord(word, length, path);
        return false;
    }
    char letters[LongestDictionaryWord];
    for (size_t i = 0; i < length; ++i) {
        letters[i] = AsciiSmall(word[i]);
    }
    bool ok = oldSize >= 0 && std::fwrite(letters, 1, length, file.get()) == length;
    if (!CloseWritten(std::move(file))) ok = false;
    if (!ok) {
        // Part of a word would shift every word after it: take it back out.
        if (oldSize >= 0) {
            PlatformTruncateFile(path, static_cast<uint64_t>(oldSize));
        }
        ReportAppendFailure(word, length);
        return false;
    }

    PlatformDataFileWritten(path);

    char* slot = addedWords[addedWordCount];
    std::memset(slot, 0, sizeof addedWords[0]);
    std::memcpy(slot, word, length);
    if (addedWordCount < AddedWordLimit) {
        ++addedWordCount;
    }
    return true;
}

std::string AddWordFromDialog(const char* text) {
    char word[EditTextLimit + 1] = {};
    const size_t length = text != nullptr ? LengthUpTo(text, EditTextLimit) : 0;
    for (size_t i = 0; i < length; ++i) {
        // The edit box gives capitals already; a lower-case letter means the same word.
        word[i] = AsciiCapital(text[i]);
    }

    if (length == 0) {
        return "Please enter a word or click \"Close\"";
    }
    if (const char* problem = WordProblem(word, length, IsAsciiCapital)) {
        return problem;
    }
    if (IsInDictionary(word)) {
        return "That word is already in tarnwick's dictionary.";
    }
    for (int32_t i = 0; i < addedWordCount; ++i) {
        if (std::strcmp(addedWords[i], word) == 0) {
            return "You already added that word.";
        }
    }
    if (!AppendWordToDictionary(word)) {
        return std::string();
    }
    char message[120];
    std::snprintf(message, sizeof message,
                  "%s has been added to tarnwick's %d letter word dictionary.", word,
                  static_cast<int>(length));
    return message;
}

bool CloseDictionaryExtension() {
    const bool reloaded = addedWordCount > 0 ? ReloadDictionary() : true;
    addedWordCount = 0;
    std::memset(addedWords, 0, sizeof addedWords);
    return reloaded;
}
