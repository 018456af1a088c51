// SCOWL's lists and the inflection rule of the answer list.

#include "tools/dictionary/scowl_words.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

const char* const AnswerSpellings[2] = {"english", "american"};
const char* const AnswerSizes[3] = {"10", "20", "35"};
const char* const FormSizes[8] = {"10", "20", "35", "40", "50", "55", "60", "70"};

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

namespace {

bool EndsWith(const std::string& word, const char* suffix) {
    const size_t n = std::char_traits<char>::length(suffix);
    return word.size() >= n && word.compare(word.size() - n, n, suffix) == 0;
}

}  // namespace

// Why the inflection rule drops a word ("s", "ed", "ing", "er", "est"), or nullptr.
// forms: SCOWL's words up to size 70, every spelling of the answer lists.
// An -s form goes when its base is a word. An -ed, -ing, -er or -est form goes when
// its base is a word, unless the form is a word in its own right, which SCOWL shows
// by giving it a plural, an -ly or a -ness form of its own (building, flower,
// interest stay; asked, faster go). Irregular forms (held, thrown) have no
// regular base, so they stay.
const char* InflectionOf(const std::string& word, const std::set<std::string>& forms) {
    const auto known = [&](const std::string& w) { return forms.count(w) > 0; };
    if (EndsWith(word, "s") && !EndsWith(word, "ss") &&
        known(word.substr(0, word.size() - 1))) {
        return "s";
    }
    if (EndsWith(word, "es") && known(word.substr(0, word.size() - 2))) {
        return "s";
    }
    if (EndsWith(word, "ies") && known(word.substr(0, word.size() - 3) + "y")) {
        return "s";
    }
    if (known(word + "s") || known(word + "es") || known(word + "ly") || known(word + "ness")) {
        return nullptr;
    }
    for (const char* suffix : {"ed", "ing", "er", "est"}) {
        if (!EndsWith(word, suffix)) {
            continue;
        }
        const std::string stem = word.substr(0, word.size() - std::strlen(suffix));
        // bake-d, stop-p-ed, happ-i-er: the base as the spelling rules leave it.
        std::vector<std::string> bases = {stem, stem + "e"};
        if (stem.size() >= 2 && stem[stem.size() - 1] == stem[stem.size() - 2]) {
            bases.push_back(stem.substr(0, stem.size() - 1));
        }
        if (!stem.empty() && stem.back() == 'i') {
            bases.push_back(stem.substr(0, stem.size() - 1) + "y");
        }
        for (const std::string& base : bases) {
            if (base.size() >= 2 && known(base)) {
                return suffix;
            }
        }
    }
    return nullptr;
}

bool ReadScowl(const std::string& scowlDir, const char* const* spellings, size_t spellingCount,
               const char* const* sizes, size_t sizeCount, std::vector<std::string>& lines) {
    for (size_t s = 0; s < spellingCount; ++s) {
        for (size_t z = 0; z < sizeCount; ++z) {
            const std::string path = scowlDir + "/" + spellings[s] + "-words." + sizes[z];
            if (!ReadLines(path, lines)) {
                std::cerr << "make_dictionary: cannot read the word list " << path
                          << " (install the Debian package scowl)\n";
                return false;
            }
        }
    }
    return true;
}

bool ReadForms(const std::string& scowlDir, std::set<std::string>& forms) {
    std::vector<std::string> lines;
    if (!ReadScowl(scowlDir, AnswerSpellings, std::size(AnswerSpellings), FormSizes,
                   std::size(FormSizes), lines)) {
        return false;
    }
    forms.insert(lines.begin(), lines.end());
    return true;
}
