// The options dialog, once for every front end: the choices it offers and which of
// them can be chosen, what it shows when it opens, and accepting it.
#pragma once

#include <cstdint>

struct WordRange {
    int32_t shortestWord;
    int32_t longestWord;
};

// The dialog's size and word-range buttons, in the order of their ids.
constexpr int32_t SizeChoices[] = {3, 4, 5, 6, 7, 8};
constexpr WordRange RangeChoices[] = {
    {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {3, 8},
};
constexpr int32_t SizeChoiceCount = static_cast<int32_t>(sizeof SizeChoices / sizeof SizeChoices[0]);
constexpr int32_t RangeChoiceCount =
    static_cast<int32_t>(sizeof RangeChoices / sizeof RangeChoices[0]);

// Whether a choice can be chosen: only those the puzzle table has a puzzle for. The
// others are shown, never enabled.
bool IsSizeOffered(int32_t size);
bool IsRangeOffered(WordRange range);

// The options as the dialog's controls hold them. A size or a range of 0 means that
// no button of its group is checked.
struct OptionsChoice {
    int32_t dictionaryCheck;
    int32_t soundOn;
    int32_t askToQuit;
    int32_t puzzleSize;
    int32_t shortestWord;
    int32_t longestWord;
};

// The dialog opens: the settings it opened with are kept until it is accepted.
void OptionsOpened();
// What it shows: Settings, with 0 for a size or a range that no button stands for.
OptionsChoice OptionsShown();
// Accepting it: the switches as they are; the size and the range when a button of
// their group is checked, else as they were. Then the options take effect
// (ApplyOptions), a new puzzle following when the puzzle choice changed or none has
// started yet.
void AcceptOptionsChoice(const OptionsChoice& choice);
