/*
 * Puts the elapsed milliseconds before each line and hands it to the sink.
 */
#include "bee/BeeTranscript.h"

namespace tavimo {

void BeeTranscript::Line(std::string_view kind, std::string_view text) {
    std::string line = std::to_string(Elapsed());
    line += ' ';
    line += kind;
    line += ' ';
    line += text;
    m_sink(line);
}

}  // namespace tavimo
