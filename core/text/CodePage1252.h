#pragma once

#include <string>
#include <string_view>

namespace tavimo {

// The files hold 8-bit text in Windows code page 1252; the GUI speaks UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

// Characters that code page 1252 cannot hold, and malformed UTF-8, become `replacement`.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

// A text file's bytes as code page 1252: read as UTF-8 when they are valid UTF-8 (as terminals
// and editors write them today), else taken as code page 1252 as they are (the program's own
// text lists). Plain ASCII is the same either way.
std::string TextFileToCp1252(std::string_view bytes);

// True for the letters of code page 1252: A-Z, a-z and the accented and other letters of the
// upper half (such as 0xC0-0xFF except the multiplication and division signs).
bool IsLetter1252(unsigned char c);

// Upper-case of a code page 1252 letter; other bytes are returned unchanged.
unsigned char ToUpper1252(unsigned char c);
unsigned char ToLower1252(unsigned char c);
std::string ToUpper1252(std::string_view text);
std::string ToLower1252(std::string_view text);

}  // namespace tavimo
