// Builds the six dictionary files data/dic3.dat .. data/dic8.dat from Debian's
// American English word list (package wamerican-large).
//
// Kept: lines of 3 to 8 letters, all lower-case a-z. That drops proper nouns
// (capitals), possessives (apostrophes) and accented words in one rule.
// Each file holds its words sorted and without duplicates, N bytes per word,
// back to back: no header, no separators, no line ends.
//
// Usage: make_dictionary [--words FILE] [--extra FILE] OUTPUT_DIR
//
// Same input, same bytes. Fails (exit 1) when a word of the built-in puzzles is
// in neither the word list nor the supplement list, so a puzzle can never become
// unsolvable with the dictionary check on.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int ShortestWord = 3;
constexpr int LongestWord = 8;
constexpr const char* DefaultWordList = "/usr/share/dict/american-english-large";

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

int Usage() {
    std::cerr << "usage: make_dictionary [--words FILE] [--extra FILE] OUTPUT_DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string wordListPath = DefaultWordList;
    std::string extraPath;
    std::string outputDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--words" || arg == "--extra") && i + 1 < argc) {
            (arg == "--words" ? wordListPath : extraPath) = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && outputDir.empty()) {
            outputDir = arg;
        } else {
            return Usage();
        }
    }
    if (outputDir.empty()) {
        return Usage();
    }

    std::vector<std::string> lines;
    if (!ReadLines(wordListPath, lines)) {
        std::cerr << "make_dictionary: cannot read the word list " << wordListPath
                  << " (install the Debian package wamerican-large)\n";
        return 1;
    }
    std::vector<std::string> words[LongestWord + 1];
    for (const std::string& line : lines) {
        if (IsDictionaryWord(line)) {
            words[line.size()].push_back(line);
        }
    }

    // The supplement holds words the puzzles need that the list lacks; unlike the
    // list, every line of it must be a valid word, so a typo there fails loudly.
    if (!extraPath.empty()) {
        std::vector<std::string> extra;
        if (!ReadLines(extraPath, extra)) {
            std::cerr << "make_dictionary: cannot read " << extraPath << "\n";
            return 1;
        }
        for (size_t n = 0; n < extra.size(); ++n) {
            const std::string& line = extra[n];
            if (line.empty() || line[0] == '#') {
                continue;
            }
            if (!IsDictionaryWord(line)) {
                std::cerr << extraPath << ":" << n + 1 << ": \"" << line
                          << "\" is not a word of 3 to 8 lower-case letters a-z\n";
                return 1;
            }
            words[line.size()].push_back(line);
        }
    }

    for (int n = ShortestWord; n <= LongestWord; ++n) {
        std::sort(words[n].begin(), words[n].end());
        words[n].erase(std::unique(words[n].begin(), words[n].end()), words[n].end());
    }

    int missing = 0;
    for (const char* puzzleWord : PuzzleWords) {
        std::string word(puzzleWord);
        for (char& c : word) {
            c = static_cast<char>(c - 'A' + 'a');
        }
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
