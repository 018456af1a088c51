// The answer list: reading data\answers.dat and looking words up in it.

#include "files/answer_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "files/ascii.h"
#include "files/dictionary.h"
#include "files/file_io.h"
#include "files/product.h"

namespace {

// ParseAnswerList builds the expected first line from this text, the version and a line feed, and
// AnswerListHeader writes that same line, so what is written is what is accepted.
constexpr char FirstLine[] = "Tarnwick answers ";

// A decimal count of at most MostAnswersOfALength, written as the tool writes it
// (no sign, no leading zero), then the expected separator.
bool ReadCount(const char*& at, const char* end, char separator, int32_t* count) {
    int32_t value = 0;
    const char* start = at;
    // A zero followed by another digit is refused, so "0" passes but "07" does not, and each count
    // has one spelling only.
    if (end - at >= 2 && at[0] == '0' && IsAsciiDigit(at[1])) {
        return false;
    }
    // At most six digits are taken, which is enough for MostAnswersOfALength; in "1234567 " the
    // loop stops at 123456 and the seventh digit then fails the separator test.
    while (at < end && IsAsciiDigit(*at) && at - start < 6) {
        value = value * 10 + (*at - '0');
        ++at;
    }
    // This fails when there are no digits, when the bytes run out, when the wrong separator
    // follows, or when the value is above the limit.
    if (at == start || at == end || *at != separator || value > MostAnswersOfALength) {
        return false;
    }
    // The separator is consumed, so the next call starts on the next count.
    ++at;
    *count = value;
    return true;
}

// The 8 bytes of a slot (a word, zeros after it) as one number whose order is the
// words' order. Written so that compilers make it one load and a byte swap.
uint64_t WordKey(const char* bytes) {
    // All 8 bytes are read, so the caller must supply 8 readable bytes. The first letter lands in
    // the highest byte and zeros follow the word, so "CAT" keys below "CATS", as string order has
    // it.
    unsigned char b[8];
    std::memcpy(b, bytes, sizeof b);
    return uint64_t{b[0]} << 56 | uint64_t{b[1]} << 48 | uint64_t{b[2]} << 40 |
           uint64_t{b[3]} << 32 | uint64_t{b[4]} << 24 | uint64_t{b[5]} << 16 |
           uint64_t{b[6]} << 8 | uint64_t{b[7]};
}

void ReportDamage(const char* path, const std::string& problem) {
    const std::string text = std::string("Sorry! The answer list ") + path + " " + problem +
                             ".\n\nPlease download a new copy of " TARNWICK_NAME
                             " from: " TARNWICK_WEB_ADDRESS;
    ReportFileProblem(text.c_str());
}

}  // namespace

// The counts follow the version line with single spaces and a final line feed, for example "459
// 1477 ... N\n", which is the text ParseAnswerList reads back.
std::string AnswerListHeader(const AnswerCounts& counts) {
    std::string header = FirstLine + std::to_string(AnswerListVersion) + "\n";
    for (size_t i = 0; i < counts.size(); ++i) {
        header += std::to_string(counts[i]) + (i + 1 < counts.size() ? " " : "\n");
    }
    return header;
}

// A length outside 3 to 8 gives 0, so Contains can pass any word size and search an empty range.
// Words are packed with no separator, so bytes divided by length is the word count.
int32_t AnswerList::Count(int32_t length) const {
    if (length < ShortestAnswer || length > LongestAnswer) {
        return 0;
    }
    return static_cast<int32_t>(packed[length].size() / static_cast<size_t>(length));
}

// Word index starts at byte index times length; with length 4, index 2 is bytes 8 to 11.
std::string AnswerList::Word(int32_t length, int32_t index) const {
    return packed[length].substr(static_cast<size_t>(index) * static_cast<size_t>(length),
                                 static_cast<size_t>(length));
}

bool AnswerList::Contains(const std::string& word) const {
    const int32_t length = static_cast<int32_t>(word.size());
    int32_t low = 0;
    // When the length is out of range, high is 0, the loop never runs, and packed is never
    // indexed.
    int32_t high = Count(length);
    while (low < high) {  // the words of a length stand in ascending order
        const int32_t middle = low + (high - low) / 2;
        // Only the slice of word.size() bytes at the middle word is compared. Packed words are
        // capitals, so the word must be upper case to be found.
        const int compare = packed[length].compare(static_cast<size_t>(middle) * word.size(),
                                                   word.size(), word);
        if (compare == 0) {
            return true;
        }
        if (compare < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return false;
}

bool ParseAnswerList(const char* bytes, size_t size, AnswerList* list, std::string* problem) {
    const char* at = bytes;
    const char* const end = bytes + size;
    const std::string first = FirstLine + std::to_string(AnswerListVersion) + "\n";
    // The size is checked first, so std::equal never reads past the end.
    if (size < first.size() || !std::equal(first.begin(), first.end(), at)) {
        *problem = "is not an answer list of version " + std::to_string(AnswerListVersion);
        return false;
    }
    at += first.size();
    AnswerCounts counts = {};
    for (size_t i = 0; i < counts.size(); ++i) {
        // Each count but the last is followed by a space; the last is followed by a line feed.
        if (!ReadCount(at, end, i + 1 < counts.size() ? ' ' : '\n', &counts[i])) {
            *problem = "has damaged word counts";
            return false;
        }
    }
    size_t expected = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        // This is the byte count the words must fill; 459 words of 3 letters, for example, take
        // 1377 bytes. With every count capped, the sum stays near 3.3 MB.
        expected += static_cast<size_t>(counts[i]) * (ShortestAnswer + i);
    }
    // Equality is required, so both missing and extra bytes are refused, and every assign below
    // stays inside the buffer.
    if (static_cast<size_t>(end - at) != expected) {
        *problem = "does not hold the words its counts announce";
        return false;
    }
    AnswerList read;
    for (int32_t length = ShortestAnswer; length <= LongestAnswer; ++length) {
        const size_t bytesOfLength =
            static_cast<size_t>(counts[length - ShortestAnswer]) * static_cast<size_t>(length);
        std::string& words = read.packed[length];
        words.assign(at, bytesOfLength);
        at += bytesOfLength;
        for (char& c : words) {
            // Only a to z are accepted, and each is made a capital in place. Capitalizing keeps
            // the order between words.
            if (!IsAsciiSmall(c)) {
                *problem = "holds a character that is not a letter a to z";
                return false;
            }
            c = AsciiCapital(c);
        }
        // Each word is compared with the one before it. A result of zero or more refuses
        // duplicates as well as disorder, which keeps the strict ascending order the binary search
        // in Contains needs.
        for (size_t w = static_cast<size_t>(length); w < words.size(); w += length) {
            if (words.compare(w - length, length, words, w, length) >= 0) {
                *problem = "has its words out of order";
                return false;
            }
        }
    }
    *list = std::move(read);
    return true;
}

bool LoadAnswerList(const char* path, AnswerList* list) {
    *list = AnswerList();
    // "cannot be read" stays the problem when the read ends in a result other than Read or
    // TooLarge; a failed parse writes its own problem.
    std::string problem = "cannot be read";
    const OpenFile file = OpenDataFileForReading(path);
    FileBytes bytes;
    if (file == nullptr) {
        problem = DataFileMissing(path) ? "is missing" : "cannot be read";
    } else {
        const ReadResult read = ReadToEnd(file.get(), 0, &bytes, AnswerListFileLimit);
        if (read == ReadResult::TooLarge) {
            problem = "is far larger than any answer list";
        } else if (read == ReadResult::Read &&
                   ParseAnswerList(bytes.data.get(), bytes.size, list, &problem)) {
            return true;
        }
    }
    // Every failed path reaches this single report.
    ReportDamage(path, problem);
    return false;
}

void LeaveOutWordsNotInDictionary(AnswerList* list, AnswerCounts* missing) {
    missing->fill(0);
    std::vector<uint64_t> added;
    for (int32_t length = ShortestAnswer; length <= LongestAnswer; ++length) {
        // With no dictionary loaded, count is 0, so every answer is counted as missing.
        const int32_t first = Dictionary.wordSlots != nullptr ? Dictionary.firstWord[length] : 0;
        const size_t count =
            Dictionary.wordSlots != nullptr ? static_cast<size_t>(Dictionary.wordCount[length]) : 0;
        const auto known = [&](size_t i) {
            return WordKey(Dictionary.wordSlots[first + static_cast<int32_t>(i)]);
        };
        // The shipped words stand in order and are walked beside the answers; the
        // player's additions after them, in any order, are sorted and searched.
        size_t inOrder = count > 0 ? 1 : 0;
        // This measures the ascending prefix of the slots. With keys A, C, E, B, inOrder becomes 3
        // and B goes to added. Equal keys do not end the prefix.
        for (uint64_t last = count > 0 ? known(0) : 0; inOrder < count; ++inOrder) {
            const uint64_t next = known(inOrder);
            if (next < last) break;
            last = next;
        }
        added.clear();
        for (size_t i = inOrder; i < count; ++i) added.push_back(known(i));
        std::sort(added.begin(), added.end());

        const std::string& words = list->packed[length];
        std::string kept;
        kept.reserve(words.size());
        size_t walk = 0;
        for (size_t at = 0; at + static_cast<size_t>(length) <= words.size(); at += length) {
            // The word is zero-padded to 8 bytes, as a slot is, so its key can equal the slot's
            // key.
            char word[8] = {};
            std::memcpy(word, words.data() + at, static_cast<size_t>(length));
            const uint64_t key = WordKey(word);
            while (walk < inOrder && known(walk) < key) ++walk;
            if ((walk < inOrder && known(walk) == key) ||
                std::binary_search(added.begin(), added.end(), key)) {
                kept.append(words, at, static_cast<size_t>(length));
            } else {
                ++(*missing)[static_cast<size_t>(length - ShortestAnswer)];
            }
        }
        // Kept words keep their relative order, so each length stays ascending.
        list->packed[length] = std::move(kept);
    }
}

bool LoadPlayableAnswerList(const char* path, AnswerList* list) {
    if (!LoadAnswerList(path, list)) {
        return false;
    }
    // The counts are taken before filtering, because the tolerance test compares the words missing
    // with the whole list.
    AnswerCounts counts;
    for (int32_t length = ShortestAnswer; length <= LongestAnswer; ++length) {
        counts[static_cast<size_t>(length - ShortestAnswer)] = list->Count(length);
    }
    AnswerCounts missing;
    LeaveOutWordsNotInDictionary(list, &missing);
    for (size_t i = 0; i < counts.size(); ++i) {
        // With 20 and 459 words, 22 missing passes (440 is not above 459) and 23 fails (460). The
        // product is 64-bit so it cannot overflow.
        if (int64_t{missing[i]} * MissingAnswersTolerated > counts[i]) {
            *list = AnswerList();
            ReportDamage(path, "holds words that are not in the dictionary");
            return false;
        }
    }
    return true;
}
