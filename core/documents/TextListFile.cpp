/*
 * Turns a text list file's bytes into an editor's UTF-8 text and back. Decoding notes the line end
 * in TextListText::crlf, and that value has to be passed to EncodeTextList when the text is saved.
 */
#include "documents/TextListFile.h"

#include "text/CodePage1252.h"

namespace tavimo {
namespace {

constexpr std::string_view kStandIn = "\xEE\x80\x8D";  // U+E00D in UTF-8

// Every carriage return left in `utf8` becomes the stand-in, and back.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    // The search resumes after each match, so `from` must not be empty: an empty one would match
    // at the same place without end.
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, at)) {
        out.append(text.substr(at, found - at));
        out.append(to);
        at = found + from.size();
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace

TextListText DecodeTextList(std::string_view bytes) {
    TextListText out;
    const bool hasCrLf = bytes.find("\r\n") != std::string_view::npos;
    const bool hasLf = bytes.find('\n') != std::string_view::npos;
    out.crlf = hasCrLf || !hasLf;
    if (!hasCrLf) {
        out.utf8 = Replace(Cp1252ToUtf8(bytes), "\r", kStandIn);
        return out;
    }
    std::string joined;
    joined.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        joined.push_back(bytes[i]);
    }
    out.utf8 = Replace(Cp1252ToUtf8(joined), "\r", kStandIn);
    return out;
}

std::string EncodeTextList(std::string_view utf8, bool crlf) {
    const std::string bytes = Utf8ToCp1252(Replace(utf8, kStandIn, "\r"));
    if (!crlf) {
        return bytes;
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (char ch : bytes) {
        if (ch == '\n') {
            out.push_back('\r');
        }
        out.push_back(ch);
    }
    return out;
}

}  // namespace tavimo
