// Text at the Windows edge of the program. Inside, paths and messages are UTF-8;
// Windows takes and gives UTF-16, so any folder name works whatever the system's
// ANSI code page. Defined in platform_win32.cpp; for Windows-only code.
#pragma once

#include <cstddef>
#include <string>

// UTF-8 to UTF-16. False for text that is not valid UTF-8: a path must never be
// turned into some other path. A null text gives an empty result and true.
bool WideFromUtf8(const char* text, std::wstring* wide);

// UTF-16 to UTF-8 (length units of text, which may hold NULs). False when text
// holds a lone surrogate, which has no UTF-8 form.
bool Utf8FromWide(const wchar_t* text, size_t length, std::string* utf8);

// For text to be shown: UTF-8 when it is valid, otherwise the ANSI code page, so
// that an older single-byte text still shows as it always did.
std::wstring WideForDisplay(const char* text);
