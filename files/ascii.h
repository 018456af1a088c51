// Letters, digits and spaces of ASCII, whatever the locale: the files, the dictionary
// and the board hold single-byte text in which only A to Z and a to z are letters.
#pragma once

constexpr bool IsAsciiCapital(int c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsAsciiSmall(int c) {
    return c >= 'a' && c <= 'z';
}

constexpr bool IsAsciiLetter(int c) {
    return IsAsciiCapital(c) || IsAsciiSmall(c);
}

constexpr bool IsAsciiDigit(int c) {
    return c >= '0' && c <= '9';
}

// Space, tab, line feed, carriage return, form feed and vertical tab.
constexpr bool IsAsciiSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// a to z become capitals; every other character stays as it is.
constexpr char AsciiCapital(char c) {
    return IsAsciiSmall(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// A to Z become small letters; every other character stays as it is.
constexpr char AsciiSmall(char c) {
    return IsAsciiCapital(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
