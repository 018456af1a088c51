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
// Usage: make_dictionary [--scowl DIR] [--extra FILE] [--exclude FILE] OUTPUT_DIR
//
// Same input, same bytes. Fails (exit 1) when a word of the built-in puzzles is
// in neither the word lists nor the supplement list, so a puzzle can never become
// unsolvable with the dictionary check on.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int ShortestWord = 3;
constexpr int LongestWord = 8;
constexpr const char* DefaultScowlDir = "/usr/share/dict/scowl";

// SCOWL names its lists <spelling>-<kind>.<size>; these spellings and sizes are
// the ones Debian's wamerican-large is made of.
const char* const ScowlSpellings[] = {"english", "american", "variant_1", "variant_2"};
const char* const ScowlSizes[] = {"10", "20", "35", "40", "50", "55", "60", "70"};

// Every word of the built-in puzzles, in table order.
const char* const PuzzleWords[] = {
    "ORE", "SPIN", "MAP",
    "TUFT", "MIGHT", "CAN",
    "DUNE", "FARE", "TOWEL",
    "UNJUST", "WILD", "HINGE",
    "ABBEY", "OCCUPY", "RELAX",
    "DEPOT", "SCRAWNY", "RECITE",
    "THRONE", "FIXATION", "WEEKDAY",
    "COIL", "HEAP", "SLY", "EDIT",
    "PINT", "HEN", "CRUDE", "BAKER",
    "DAWN", "SKATE", "WINE", "ABATE",
    "SIGH", "GLOBAL", "CABIN", "LOGO",
    "ALOOF", "MORTAR", "BRACE", "MONKEY",
    "DEFLATE", "CRUNCH", "NAKED", "SWEATER",
    "AMATEUR", "MEDALIST", "PROTON", "DOLLAR",
    "OGRE", "WOE", "TOTE", "DEN", "HEAP",
    "ANT", "TITHE", "GIRL", "ELK", "OTTER",
    "SUCH", "HAVEN", "SCAR", "CLASH", "MALT",
    "DWELL", "REEF", "COARSE", "VANISH", "HELD",
    "ASCOT", "WELDER", "SHAVE", "IMPOSE", "ANCHOR",
    "PARABLE", "JASPER", "WAIST", "ARTWORK", "FENDER",
    "PORTABLE", "FAULTY", "FEARFUL", "ANIMATOR", "RABBLE",
    "CART", "THY", "FEAR", "HOT", "WADE", "TINY",
    "CRISP", "DIRE", "ILK", "INPUT", "FARCE", "LAB",
    "DRAFT", "FLAKE", "YARD", "COUNT", "AMEN", "BOOT",
    "SPRUCE", "INVERT", "HURL", "FAULT", "THRIFT", "LEVY",
    "FORUM", "ORNATE", "SLING", "DOUBLE", "DEBIT", "ROUTE",
    "FLOWER", "CONTROL", "ZEBRA", "FINISH", "CURTAIN", "TOTAL",
    "WALNUT", "SHOCKING", "BARLEY", "COMMUNE", "IMPURITY", "PURELY",
};

bool IsDictionaryWord(const std::string& word) {
    if (word.size() < static_cast<size_t>(ShortestWord) ||
        word.size() > static_cast<size_t>(LongestWord)) {
        return false;
    }
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Lines without their line end (LF or CRLF).
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return !in.bad();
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

// A hand-kept list: one word a line, # starts a comment line. Unlike the SCOWL
// lists every other line must be a valid word, so a typo fails loudly.
bool ReadWordList(const std::string& path, std::vector<std::string>& words) {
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
        if (!IsDictionaryWord(line)) {
            std::cerr << path << ":" << n + 1 << ": \"" << line
                      << "\" is not a word of 3 to 8 lower-case letters a-z\n";
            return false;
        }
        words.push_back(line);
    }
    return true;
}

std::string Lower(const char* word) {
    std::string lower(word);
    for (char& c : lower) {
        c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

int Usage() {
    std::cerr << "usage: make_dictionary [--scowl DIR] [--extra FILE] [--exclude FILE] "
                 "OUTPUT_DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scowlDir = DefaultScowlDir;
    std::string extraPath;
    std::string excludePath;
    std::string outputDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--scowl" || arg == "--extra" || arg == "--exclude") && i + 1 < argc) {
            (arg == "--scowl" ? scowlDir : arg == "--extra" ? extraPath : excludePath) = argv[++i];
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
    for (const char* spelling : ScowlSpellings) {
        for (const char* size : ScowlSizes) {
            const std::string path = scowlDir + "/" + spelling + "-words." + size;
            std::vector<std::string> lines;
            if (!ReadLines(path, lines)) {
                std::cerr << "make_dictionary: cannot read the word list " << path
                          << " (install the Debian package scowl)\n";
                return 1;
            }
            for (const std::string& line : lines) {
                if (IsDictionaryWord(line)) {
                    words[line.size()].push_back(line);
                }
            }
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
    std::vector<std::string> excluded;
    if (!excludePath.empty() && !ReadWordList(excludePath, excluded)) {
        return 1;
    }
    int badExclusions = 0;
    for (const std::string& word : excluded) {
        std::vector<std::string>& list = words[word.size()];
        const auto at = std::lower_bound(list.begin(), list.end(), word);
        const bool puzzleWord =
            std::any_of(std::begin(PuzzleWords), std::end(PuzzleWords),
                        [&](const char* puzzle) { return Lower(puzzle) == word; });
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
    for (const char* puzzleWord : PuzzleWords) {
        const std::string word = Lower(puzzleWord);
        const std::vector<std::string>& list = words[word.size()];
        if (!std::binary_search(list.begin(), list.end(), word)) {
            std::cerr << "make_dictionary: puzzle word " << puzzleWord
                      << " is missing; add \"" << word << "\" to the supplement list\n";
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
    return 0;
}
