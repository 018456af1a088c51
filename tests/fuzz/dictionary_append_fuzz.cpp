// The dictionary extension. The input is the texts typed into the dialog's edit box,
// one per line, then '|', then the bytes that every dictionary file holds at first.
// A text that begins with '!' is typed after the file of its word's length has been
// taken away. Each Add gives the answer its tests call for; a word that is added
// lands on a whole-word boundary, so the words loaded before it stay as they were and
// it loads as itself; a refused word leaves its file as it was (a missing file is
// never created); and closing the dialog loads the dictionary again, holding each
// file's whole words and then the words added to it, in order.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/dictionary_append.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr size_t MostTexts = 12;
constexpr size_t EditTextLimit = 14;

// The word the dialog takes from a text: up to a zero byte, at most 14 characters,
// small letters as capitals.
std::string TypedWord(const std::string& text) {
    std::string word(text.c_str());
    if (word.size() > EditTextLimit) word.resize(EditTextLimit);
    for (char& c : word) c = LoadedByte(c);
    return word;
}

std::string Lower(std::string word) {
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return word;
}

bool AllCapitals(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The file's whole words, as the load holds them.
std::vector<std::string> WholeWords(const std::string& file, size_t length) {
    std::vector<std::string> words;
    for (size_t at = 0; at + length <= file.size(); at += length) {
        std::string word = file.substr(at, length);
        for (char& c : word) c = LoadedByte(c);
        words.push_back(word);
    }
    return words;
}

std::string FileNow(const char* path) {
    std::string bytes;
    FUZZ_CHECK(ReadWholeFile(path, &bytes));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input;
    const std::vector<std::string> parts = SplitInput(data, size, '|', 2);
    const std::string first = parts.size() > 1 ? parts[1] : std::string();
    const std::vector<std::string> texts = SplitInput(
        reinterpret_cast<const uint8_t*>(parts[0].data()), parts[0].size(), '\n', MostTexts);

    std::string files[LongestDictionaryWord + 1];
    std::set<std::string> known[LongestDictionaryWord + 1];
    for (int32_t length = 3; length <= 8; ++length) {
        files[length] = first;
        WriteWholeFile(DataPaths.dictionaryFile[length], first);
        for (const std::string& word : WholeWords(first, static_cast<size_t>(length))) {
            known[length].insert(word);
        }
    }
    FUZZ_CHECK(LoadDictionary());

    std::vector<std::string> added;
    for (const std::string& text : texts) {
        const bool takeAway = !text.empty() && text[0] == '!';
        const std::string typed = takeAway ? text.substr(1) : text;
        const std::string word = TypedWord(typed);
        const size_t length = word.size();
        const bool fits = length >= 3 && length <= 8;
        const char* path = fits ? DataPaths.dictionaryFile[length] : nullptr;
        if (takeAway && fits) RemovePath(path);

        ResetRecordedMessages();
        const std::string answer = AddWordFromDialog(typed.c_str());
        const std::string success = word + " has been added to tarnwick's " +
                                    std::to_string(length) + " letter word dictionary.";
        const bool shownNothing = RecordedMessages.boxes.empty();

        if (length == 0) {
            FUZZ_CHECK(answer == "Please enter a word or click \"Close\"" && shownNothing);
        } else if (length < 3) {
            FUZZ_CHECK(answer == "Word is too short." && shownNothing);
        } else if (length > 8) {
            FUZZ_CHECK(answer == "Word is too long." && shownNothing);
        } else if (!AllCapitals(word)) {
            FUZZ_CHECK(!answer.empty() && answer != success && shownNothing);
        } else if (known[length].count(word) > 0) {
            FUZZ_CHECK(answer == "That word is already in tarnwick's dictionary." && shownNothing);
        } else if (std::find(added.begin(), added.end(), word) != added.end()) {
            FUZZ_CHECK(answer == "You already added that word." && shownNothing);
        } else if (takeAway) {
            FUZZ_CHECK(answer.empty());
            FUZZ_CHECK(RecordedMessages.boxes.size() == 1);
            FUZZ_CHECK(RecordedMessages.boxes[0].text ==
                       "Error! Cannot access " + std::to_string(length) +
                           " letter word dictionary file.\n" + word +
                           " has not been added to Tarnwick's dictionary.");
        } else if (answer == success) {
            FUZZ_CHECK(shownNothing);
            const std::string& before = files[length];
            const std::string wholeBefore = before.substr(0, before.size() - before.size() % length);
            files[length] = FileNow(path);
            FUZZ_CHECK(files[length] == wholeBefore + Lower(word));
            added.push_back(word);
        } else {
            // Only a file that is not a whole number of words may refuse a new word,
            // and then with one message.
            FUZZ_CHECK(files[length].size() % length != 0);
            FUZZ_CHECK(answer.empty() ? RecordedMessages.boxes.size() == 1 : shownNothing);
        }

        if (fits && takeAway) {
            FUZZ_CHECK(!PathExists(path));
            WriteWholeFile(path, files[length]);
        } else if (fits) {
            FUZZ_CHECK(FileNow(path) == files[length]);
        }
    }
    FUZZ_CHECK(addedWordCount == static_cast<int32_t>(added.size()));

    ResetRecordedMessages();
    FUZZ_CHECK(CloseDictionaryExtension());
    FUZZ_CHECK(addedWordCount == 0);
    FUZZ_CHECK(RecordedMessages.boxes.empty());
    for (int32_t length = 3; length <= 8; ++length) {
        std::vector<std::string> expected = WholeWords(first, static_cast<size_t>(length));
        for (const std::string& word : added) {
            if (word.size() == static_cast<size_t>(length)) expected.push_back(word);
        }
        FUZZ_CHECK(Dictionary.wordCount[length] == static_cast<int32_t>(expected.size()));
        for (size_t k = 0; k < expected.size(); ++k) {
            const char* slot = Dictionary.wordSlots[Dictionary.firstWord[length] + static_cast<int32_t>(k)];
            FUZZ_CHECK(std::string(slot, static_cast<size_t>(length)) == expected[k]);
        }
    }
    return 0;
}
