// Reading the curation lists of the answer list.

#include "tools/dictionary/curation.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <vector>

#include "tools/dictionary/scowl_words.h"

namespace {

// Accepts 3 to 8 characters, each a-z, so "Cat" and "ox" both fail.
bool IsWord(const std::string& word) {
    return word.size() >= 3 && word.size() <= 8 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Reads an unnumbered list into a set, so a word listed twice is kept once.
bool ReadSet(const std::string& path, std::set<std::string>& words) {
    return ReadHandKeptList(path, false, [&](const std::string& word, int64_t) { words.insert(word); });
}

}  // namespace

// Lines "word" or "word number"; # starts a comment line. A line that is neither
// fails, so a typo in a hand-kept list is never silently a new word.
bool ReadHandKeptList(const std::string& path, bool numbered,
              const std::function<void(const std::string&, int64_t)>& take) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        std::cerr << "make_dictionary: cannot read " << path << "\n";
        return false;
    }
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Only the first space splits: "house 1234" gives word "house" and number "1234". In an
        // unnumbered list the whole line is the word, so a line with a space fails IsWord.
        const size_t space = line.find(' ');
        const std::string word = numbered ? line.substr(0, space) : line;
        const std::string number = space == std::string::npos ? "" : line.substr(space + 1);
        // Twelve digits at most keeps std::stoll well inside int64_t. A numbered line with no
        // space has an empty number and fails.
        const bool goodNumber = !number.empty() && number.size() <= 12 &&
                                std::all_of(number.begin(), number.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
        if (!IsWord(word) || (numbered && !goodNumber)) {
            std::cerr << path << ":" << n + 1 << ": \"" << line << "\" is not "
                      << (numbered ? "a word of 3 to 8 letters a-z and a number"
                                   : "a word of 3 to 8 lower-case letters a-z")
                      << "\n";
            return false;
        }
        take(word, numbered ? std::stoll(number) : 0);
    }
    return true;
}

// The && chain reads the files in order and stops at the first failure, leaving the later members
// of curation unread.
bool ReadCuration(const std::string& folder, Curation& curation) {
    const std::string at = folder + "/";
    return ReadHandKeptList(at + "word_frequency.txt", true,
                    [&](const std::string& word, int64_t count) {
                        // A word listed twice keeps the count of its later line.
                        curation.frequency[word] = count;
                    }) &&
           ReadHandKeptList(at + "offensive_words.txt", true,
                    [&](const std::string& word, int64_t rating) {
                        // Words rated below OffensiveRating still have to be valid lines, but they
                        // are not blocked.
                        if (rating >= OffensiveRating) {
                            curation.offensive.insert(word);
                        }
                    }) &&
           ReadSet(at + "rude_words.txt", curation.rude) &&
           ReadSet(at + "unpleasant_words.txt", curation.unpleasant) &&
           ReadSet(at + "review_cut.txt", curation.cut) &&
           ReadSet(at + "review_kept.txt", curation.kept) &&
           ReadSet(at + "review_not_key.txt", curation.notKey);
}

// A word missing from the frequency list counts 0, which is under AnswerFloor, so Blocked calls it
// rare.
int64_t Frequency(const Curation& curation, const std::string& word) {
    const auto found = curation.frequency.find(word);
    return found == curation.frequency.end() ? 0 : found->second;
}

// The order of checks picks the reason for a word on several lists: one both rude and cut in
// review reports "rude". Rarity is reported only when no list names the word.
const char* Blocked(const Curation& curation, const std::string& word) {
    if (curation.rude.count(word) > 0) {
        return "rude";
    }
    if (curation.offensive.count(word) > 0) {
        return "offensive";
    }
    if (curation.unpleasant.count(word) > 0) {
        return "unpleasant";
    }
    if (curation.cut.count(word) > 0) {
        return "cut in review";
    }
    if (Frequency(curation, word) < AnswerFloor) {
        return "rare";
    }
    return nullptr;
}
