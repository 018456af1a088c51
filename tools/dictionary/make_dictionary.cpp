// Builds the six dictionary files data/dic3.dat .. data/dic8.dat from the SCOWL
// word lists as Debian's package scowl installs them (/usr/share/dict/scowl).
//
// Read: the "words" lists of the American spelling (english, american,
// variant_1, variant_2) at sizes 10 to 70, the same lists that make Debian's
// wamerican-large, less its abbreviations, contractions, names, upper-case
// words, hacker jargon and Roman numerals. SCOWL keeps abbreviations in lists of
// their own, which is why the split is by list and not by spelling.
// Kept: lines of 3 to 8 letters, all lower-case a-z (no capitals, apostrophes or
// accented letters), less the words of the exclusion list: the few abbreviations
// that SCOWL files among its ordinary words.
// Each file holds its words sorted and without duplicates, N bytes per word,
// back to back: no header, no separators, no line ends.
//
// It also writes the answer list, data/answers.dat, the common words that
// generated puzzles are made of (the rule is in AnswerWords below, and in
// data/NOTICE).
//
// Usage: make_dictionary [--scowl DIR] [--extra FILE] [--exclude FILE]
//                        [--curation DIR [--keys FILE]] OUTPUT_DIR
//
// Same input, same bytes. Fails (exit 1) when a word of the built-in puzzles is
// in neither the word lists nor the supplement list, so a puzzle can never become
// unsolvable with the dictionary check on, or when the inflection rule would drop
// one of them from the answers.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/puzzle_table.h"
#include "core/puzzle_generator.h"
#include "files/answer_list.h"
#include "tools/dictionary/curation.h"
#include "tools/dictionary/scowl_words.h"

namespace {

constexpr int ShortestWord = 3;
constexpr int LongestWord = 8;
constexpr const char* DefaultScowlDir = "/usr/share/dict/scowl";

// SCOWL names its lists <spelling>-<kind>.<size>; these spellings and sizes are
// the ones Debian's wamerican-large is made of.
const char* const ScowlSpellings[] = {"english", "american", "variant_1", "variant_2"};
const char* const ScowlSizes[] = {"10", "20", "35", "40", "50", "55", "60", "70"};


// Every word of the built-in puzzles, rows and key words, lower case.
std::vector<std::string> PuzzleWords() {
    std::vector<std::string> words;
    const auto add = [&](const char* word) {
        std::string lower(word);
        for (char& c : lower) {
            c = static_cast<char>(c - 'A' + 'a');
        }
        words.push_back(lower);
    };
    for (const Puzzle& puzzle : PuzzleTable) {
        for (int32_t row = 0; row < puzzle.size; ++row) {
            add(puzzle.rows[row].word);
        }
        add(puzzle.keyWord);
    }
    return words;
}

bool IsDictionaryWord(const std::string& word) {
    if (word.size() < static_cast<size_t>(ShortestWord) ||
        word.size() > static_cast<size_t>(LongestWord)) {
        return false;
    }
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Writes beside the target and renames, so a failed run never leaves half a file.
bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// A hand-kept list of words. Unlike the SCOWL lists every line must be a valid
// word, so a typo fails loudly.
bool ReadWordList(const std::string& path, std::vector<std::string>& words) {
    return ReadHandKeptList(path, false,
                            [&](const std::string& word, int64_t) { words.push_back(word); });
}


// The answer list, by length: the candidates (3 to 8 letters a-z from the common
// sizes), less inflected forms, less what the curation lists keep out (rare,
// offensive, rude, unpleasant, cut in review). Every answer must also be a
// dictionary word, so a dealt puzzle can be solved with the dictionary check on,
// and every answer of 3 or 4 letters must have been read in review and kept.
bool AnswerWords(const std::string& scowlDir, const Curation& curation,
                 const std::vector<std::string> (&dictionary)[LongestWord + 1],
                 std::vector<std::string> (&answers)[LongestWord + 1]) {
    std::vector<std::string> lines;
    std::set<std::string> forms;
    if (!ReadScowl(scowlDir, AnswerSpellings, std::size(AnswerSpellings), AnswerSizes,
                   std::size(AnswerSizes), lines) ||
        !ReadForms(scowlDir, forms)) {
        return false;
    }
    std::set<std::string> candidates;
    for (const std::string& line : lines) {
        if (IsDictionaryWord(line)) {
            candidates.insert(line);
        }
    }

    const std::vector<std::string> puzzleWords = PuzzleWords();
    const auto isPuzzleWord = [&](const std::string& word) {
        return std::find(puzzleWords.begin(), puzzleWords.end(), word) != puzzleWords.end();
    };
    const auto onCutList = [&](const std::string& word) {
        return curation.rude.count(word) + curation.offensive.count(word) +
                   curation.unpleasant.count(word) + curation.cut.count(word) >
               0;
    };
    bool good = true;
    for (const std::string& word : puzzleWords) {
        if (const char* why = InflectionOf(word, forms)) {
            std::cerr << "make_dictionary: the inflection rule takes the puzzle word \"" << word
                      << "\" for an -" << why << " form\n";
            good = false;
        }
    }
    // A hand-kept entry that is no candidate is a typo or out of date; a puzzle word
    // among the rude words contradicts the table; a word both kept and cut, the
    // review. The table may hold a word that generated puzzles leave out.
    const struct {
        const std::set<std::string>* words;
        const char* list;
        bool mayHoldPuzzleWords;
    } handLists[] = {{&curation.rude, "rude_words.txt", false},
                     {&curation.unpleasant, "unpleasant_words.txt", true},
                     {&curation.cut, "review_cut.txt", true},
                     {&curation.kept, "review_kept.txt", true},
                     {&curation.notKey, "review_not_key.txt", true}};
    for (const auto& hand : handLists) {
        for (const std::string& word : *hand.words) {
            const char* problem = candidates.count(word) == 0 ? "is not a candidate answer"
                                  : !hand.mayHoldPuzzleWords && isPuzzleWord(word)
                                      ? "is a puzzle word"
                                  : hand.words == &curation.kept && onCutList(word)
                                      ? "is also on a list that cuts it"
                                      : nullptr;
            if (problem != nullptr) {
                std::cerr << "make_dictionary: " << hand.list << ": \"" << word << "\" " << problem
                          << "\n";
                good = false;
            }
        }
    }
    for (const std::string& word : candidates) {
        if (InflectionOf(word, forms) != nullptr || Blocked(curation, word) != nullptr) {
            continue;
        }
        const std::vector<std::string>& known = dictionary[word.size()];
        if (!std::binary_search(known.begin(), known.end(), word)) {
            std::cerr << "make_dictionary: answer \"" << word << "\" is not in the dictionary\n";
            good = false;
        }
        if (word.size() <= 4 && curation.kept.count(word) == 0) {
            std::cerr << "make_dictionary: answer \"" << word
                      << "\" has not been reviewed: add it to review_kept.txt or cut it\n";
            good = false;
        }
        answers[word.size()].push_back(word);  // in order: the set is sorted
    }
    return good;
}

// The key words of the day of each length: the answers that occur at least KeyFloor
// times, can be a key word (at most one letter twice), and were not set aside in review.
std::vector<std::string> KeyWords(const Curation& curation,
                                  const std::vector<std::string>& answers) {
    std::vector<std::string> keys;
    for (const std::string& word : answers) {
        if (Frequency(curation, word) >= KeyFloor && HasAtMostOneDouble(word) &&
            curation.notKey.count(word) == 0) {
            keys.push_back(word);
        }
    }
    return keys;
}

// The C++ source of the key words of the day, compiled into the game so that every
// front end deals the same days.
std::string KeyWordSource(const std::vector<std::string> (&answers)[LongestWord + 1],
                          const Curation& curation) {
    std::string source =
        "// The key words of the puzzle of the day, the everyday tier of the answer list.\n"
        "// Written by tools/dictionary/make_dictionary from the answer list and its\n"
        "// curation lists: do not edit, rebuild with the target dictionary_files.\n"
        "#include \"core/day_key_words.h\"\n\n"
        "const char* DayKeyWordsOf(int32_t length) {\n"
        "    switch (length) {\n";
    for (int32_t n = ShortestKey; n <= LongestKey; ++n) {
        const std::vector<std::string> keys = KeyWords(curation, answers[n]);
        source += "        case " + std::to_string(n) + ":  // " + std::to_string(keys.size()) +
                  " words\n            return";
        const size_t perLine = static_cast<size_t>(64 / n);
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i % perLine == 0) {
                source += i == 0 ? "\n                \"" : "\"\n                \"";
            }
            source += keys[i];
        }
        source += keys.empty() ? " \"\";\n" : "\";\n";
    }
    source += "        default:\n            return \"\";\n    }\n}\n";
    return source;
}

int Usage() {
    std::cerr << "usage: make_dictionary [--scowl DIR] [--extra FILE] [--exclude FILE] "
                 "[--curation DIR [--keys FILE]] OUTPUT_DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scowlDir = DefaultScowlDir;
    std::string extraPath;
    std::string excludePath;
    std::string curationDir;
    std::string keysPath;
    std::string outputDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--scowl" || arg == "--extra" || arg == "--exclude" || arg == "--curation" ||
             arg == "--keys") &&
            i + 1 < argc) {
            (arg == "--scowl"      ? scowlDir
             : arg == "--extra"    ? extraPath
             : arg == "--curation" ? curationDir
             : arg == "--keys"     ? keysPath
                                   : excludePath) = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && outputDir.empty()) {
            outputDir = arg;
        } else {
            return Usage();
        }
    }
    if (outputDir.empty()) {
        return Usage();
    }

    std::vector<std::string> words[LongestWord + 1];
    std::vector<std::string> lines;
    if (!ReadScowl(scowlDir, ScowlSpellings, std::size(ScowlSpellings), ScowlSizes,
                   std::size(ScowlSizes), lines)) {
        return 1;
    }
    for (const std::string& line : lines) {
        if (IsDictionaryWord(line)) {
            words[line.size()].push_back(line);
        }
    }

    std::vector<std::string> extra;
    if (!extraPath.empty() && !ReadWordList(extraPath, extra)) {
        return 1;
    }
    for (const std::string& word : extra) {
        words[word.size()].push_back(word);
    }

    for (int n = ShortestWord; n <= LongestWord; ++n) {
        std::sort(words[n].begin(), words[n].end());
        words[n].erase(std::unique(words[n].begin(), words[n].end()), words[n].end());
    }

    // An excluded word the lists no longer hold, or one a puzzle needs, is a
    // mistake in the exclusion list; say so rather than build around it.
    const std::vector<std::string> puzzleWords = PuzzleWords();
    std::vector<std::string> excluded;
    if (!excludePath.empty() && !ReadWordList(excludePath, excluded)) {
        return 1;
    }
    int badExclusions = 0;
    for (const std::string& word : excluded) {
        std::vector<std::string>& list = words[word.size()];
        const auto at = std::lower_bound(list.begin(), list.end(), word);
        const bool puzzleWord =
            std::find(puzzleWords.begin(), puzzleWords.end(), word) != puzzleWords.end();
        if (at == list.end() || *at != word || puzzleWord) {
            std::cerr << "make_dictionary: excluded word \"" << word << "\" "
                      << (puzzleWord ? "is a puzzle word" : "is not in the word lists") << "\n";
            ++badExclusions;
            continue;
        }
        list.erase(at);
    }
    if (badExclusions > 0) {
        return 1;
    }

    int missing = 0;
    for (const std::string& word : puzzleWords) {
        const std::vector<std::string>& list = words[word.size()];
        if (!std::binary_search(list.begin(), list.end(), word)) {
            std::cerr << "make_dictionary: puzzle word " << word
                      << " is missing; add it to the supplement list\n";
            ++missing;
        }
    }
    if (missing > 0) {
        return 1;
    }

    size_t total = 0;
    for (int n = ShortestWord; n <= LongestWord; ++n) {
        std::string bytes;
        bytes.reserve(words[n].size() * static_cast<size_t>(n));
        for (const std::string& word : words[n]) {
            bytes += word;
        }
        const std::string path = outputDir + "/dic" + std::to_string(n) + ".dat";
        if (!WriteWholeFile(path, bytes)) {
            std::cerr << "make_dictionary: cannot write " << path << "\n";
            return 1;
        }
        std::cout << path << ": " << words[n].size() << " words, " << bytes.size() << " bytes\n";
        total += words[n].size();
    }
    std::cout << "total: " << total << " words\n";

    // Without the curation lists (a build that wants only the dictionary), every
    // candidate is rare and the answer list empty.
    Curation curation;
    if (!curationDir.empty() && !ReadCuration(curationDir, curation)) {
        return 1;
    }
    std::vector<std::string> answers[LongestWord + 1];
    if (!AnswerWords(scowlDir, curation, words, answers)) {
        return 1;
    }
    if (!keysPath.empty()) {
        if (!WriteWholeFile(keysPath, KeyWordSource(answers, curation))) {
            std::cerr << "make_dictionary: cannot write " << keysPath << "\n";
            return 1;
        }
        std::cout << keysPath << ":";
        for (int32_t n = ShortestKey; n <= LongestKey; ++n) {
            std::cout << " " << KeyWords(curation, answers[n]).size();
        }
        std::cout << " key words of the day (3 to 6 letters)\n";
    }
    AnswerCounts counts = {};
    std::string packed;
    for (int n = ShortestWord; n <= LongestWord; ++n) {
        counts[n - ShortestWord] = static_cast<int32_t>(answers[n].size());
        for (const std::string& word : answers[n]) {
            packed += word;
        }
    }
    const std::string answerPath = outputDir + "/" + AnswerListFileName;
    if (!WriteWholeFile(answerPath, AnswerListHeader(counts) + packed)) {
        std::cerr << "make_dictionary: cannot write " << answerPath << "\n";
        return 1;
    }
    std::cout << answerPath << ":";
    size_t answerTotal = 0;
    for (int n = ShortestWord; n <= LongestWord; ++n) {
        std::cout << " " << answers[n].size();
        answerTotal += answers[n].size();
    }
    std::cout << " (3 to 8 letters), " << answerTotal << " answers\n";
    return 0;
}
