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

// Reads a text list file's raw bytes (code page 1252). The file's line end is "\r\n" when it
// holds one, "\n" when it holds only bare line feeds, and "\r\n" for a file without line ends
// (the line end new lines get). With "\r\n" files each "\r\n" becomes "\n"; every other byte,
// a lone carriage return included, is kept as its character.
TextListText DecodeTextList(std::string_view bytes);

// The bytes to write for an editor's text: code page 1252 (a character it cannot hold becomes
// '?'), each "\n" written as the list's line end.
std::string EncodeTextList(std::string_view utf8, bool crlf);

}  // namespace tavimo
