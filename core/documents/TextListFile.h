#pragma once

#include <string>
#include <string_view>

namespace tavimo {

// A text list as an editor holds it: UTF-8 with "\n" between lines, and the line end its file
// used, so that saving gives back the file's own bytes.
struct TextListText {
    std::string utf8;
    bool crlf = true;
};

// A private-use character standing for a carriage return that is not part of a line end.
inline constexpr char32_t kLoneCarriageReturn = 0xE00D;

// Reads a text list file's raw bytes (code page 1252). The file's line end is "\r\n" when it
// holds one, "\n" when it holds only bare line feeds, and "\r\n" for a file without line ends
// (the line end new lines get). With "\r\n" files each "\r\n" becomes "\n"; every other byte
// is kept as its character, except a carriage return outside "\r\n", which an editor would take
// for a line break: it becomes kLoneCarriageReturn.
TextListText DecodeTextList(std::string_view bytes);

// The bytes to write for an editor's text: code page 1252 (a character it cannot hold becomes
// '?'), each "\n" written as the list's line end and kLoneCarriageReturn as a carriage return.
std::string EncodeTextList(std::string_view utf8, bool crlf);

}  // namespace tavimo
