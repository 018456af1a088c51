// Reading SCOWL's lists, and the rule that keeps inflected forms out of the answer
// list: shared by the dictionary tool and its test.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// Answers come from the most common sizes only; the inflection rule looks further,
// up to size 70, for a word's base and its own derived forms.
extern const char* const AnswerSpellings[2];
extern const char* const AnswerSizes[3];
extern const char* const FormSizes[8];

// Lines without their line end (LF or CRLF), appended to lines.
bool ReadLines(const std::string& path, std::vector<std::string>& lines);

// Appends every line of the lists <spelling>-words.<size> for every pair; false, with
// a message on stderr, when one cannot be read.
bool ReadScowl(const std::string& scowlDir, const char* const* spellings, size_t spellingCount,
               const char* const* sizes, size_t sizeCount, std::vector<std::string>& lines);

// The words the inflection rule judges against: the answer spellings up to size 70.
bool ReadForms(const std::string& scowlDir, std::set<std::string>& forms);

// Why the inflection rule drops a word ("s", "ed", "ing", "er", "est"), or nullptr.
const char* InflectionOf(const std::string& word, const std::set<std::string>& forms);
