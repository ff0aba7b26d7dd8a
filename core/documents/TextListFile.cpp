#include "documents/TextListFile.h"

#include "text/CodePage1252.h"

namespace tavimo {

TextListText DecodeTextList(std::string_view bytes) {
    TextListText out;
    const bool hasCrLf = bytes.find("\r\n") != std::string_view::npos;
    const bool hasLf = bytes.find('\n') != std::string_view::npos;
    out.crlf = hasCrLf || !hasLf;
    if (!hasCrLf) {
        out.utf8 = Cp1252ToUtf8(bytes);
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
    out.utf8 = Cp1252ToUtf8(joined);
    return out;
}

std::string EncodeTextList(std::string_view utf8, bool crlf) {
    const std::string bytes = Utf8ToCp1252(utf8);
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
