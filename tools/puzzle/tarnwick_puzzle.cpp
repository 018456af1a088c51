// Prints the puzzle the game deals for a choice of options and a number or a day:
//   tarnwick_puzzle --size S --shortest A --longest B (--day YYYY-MM-DD | --number N)
//                   [--answers FILE]
// One line per row, top first: the word in capitals and its key position from 0;
// then KEY and the key word. --number 0 is the table's puzzle. Options that name no
// puzzle, or arguments that cannot be read, get a message on stderr and exit 2.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/puzzle_generator.h"
#include "files/answer_list.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "tarnwick_puzzle: %s\n", message.c_str());
    std::fprintf(stderr,
                 "usage: tarnwick_puzzle --size S --shortest A --longest B "
                 "(--day YYYY-MM-DD | --number N) [--answers FILE]\n");
    return 2;
}

// A whole decimal number, digits only, within 0 .. 2^31 - 1.
bool ReadNumber(const char* text, int32_t* value) {
    int64_t number = 0;
    if (*text == '\0') {
        return false;
    }
    for (const char* at = text; *at != '\0'; ++at) {
        if (*at < '0' || *at > '9' || at - text >= 10) {
            return false;
        }
        number = number * 10 + (*at - '0');
    }
    if (number > INT32_MAX) {
        return false;
    }
    *value = static_cast<int32_t>(number);
    return true;
}

// YYYY-MM-DD, all digits where digits go.
bool ReadDate(const char* text, int32_t* year, int32_t* month, int32_t* day) {
    if (std::strlen(text) != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    const std::string s(text);
    return ReadNumber(s.substr(0, 4).c_str(), year) && ReadNumber(s.substr(5, 2).c_str(), month) &&
           ReadNumber(s.substr(8, 2).c_str(), day);
}

}  // namespace

int main(int argc, char** argv) {
    int32_t size = -1;
    int32_t shortest = -1;
    int32_t longest = -1;
    int32_t number = -1;
    const char* dayText = nullptr;
    std::string answersPath = TARNWICK_ANSWER_LIST;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            return Fail("\"" + arg + "\" needs a value");
        }
        const char* value = argv[++i];
        bool good = true;
        if (arg == "--size") {
            good = ReadNumber(value, &size);
        } else if (arg == "--shortest") {
            good = ReadNumber(value, &shortest);
        } else if (arg == "--longest") {
            good = ReadNumber(value, &longest);
        } else if (arg == "--number") {
            good = ReadNumber(value, &number);
        } else if (arg == "--day") {
            dayText = value;
        } else if (arg == "--answers") {
            answersPath = value;
        } else {
            return Fail("unknown argument \"" + arg + "\"");
        }
        if (!good) {
            return Fail("\"" + std::string(value) + "\" is not a number for " + arg);
        }
    }
    if (size < 0 || shortest < 0 || longest < 0) {
        return Fail("--size, --shortest and --longest are all needed");
    }
    if ((number >= 0) == (dayText != nullptr)) {
        return Fail("give either --day or --number");
    }
    if (OptionChoice(size, shortest, longest) < 0) {
        return Fail("there is no puzzle of " + std::to_string(size) + " words of " +
                    std::to_string(shortest) + " to " + std::to_string(longest) + " letters");
    }
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int64_t days = 0;
    if (dayText != nullptr &&
        (!ReadDate(dayText, &year, &month, &day) || !DayNumber(year, month, day, &days))) {
        return Fail("\"" + std::string(dayText) + "\" is not a date YYYY-MM-DD");
    }

    AnswerList answers;
    if (!LoadAnswerList(answersPath.c_str(), &answers)) {
        return 1;  // the reader has said what is wrong
    }
    const GeneratorWords words = ArrangeAnswers(answers);
    DealtPuzzle puzzle;
    const bool dealt = dayText != nullptr
                           ? DayPuzzle(words, size, shortest, longest, year, month, day, &puzzle)
                           : NumberedPuzzle(words, size, shortest, longest, number, &puzzle);
    if (!dealt) {
        return Fail("no puzzle for these options");
    }
    for (int32_t row = 0; row < puzzle.size; ++row) {
        std::printf("%s %d\n", puzzle.words[row], static_cast<int>(puzzle.keyPosition[row]));
    }
    std::printf("KEY %s\n", puzzle.keyWord);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
