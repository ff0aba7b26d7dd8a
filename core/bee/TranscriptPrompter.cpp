/*
 * Writes messages and questions to the transcript in place of message boxes. Ask takes the next
 * scripted answer, or m_otherwise once the script is used up, and records it with the question.
 */
#include "bee/TranscriptPrompter.h"

#include <string>

namespace tavimo {
namespace {

std::string OneLine(std::string_view caption, std::string_view text) {
    std::string line(caption);
    line += ": ";
    for (char c : text) {
        // The carriage return is dropped and the line feed becomes a space, so a CR LF pair leaves
        // one space.
        if (c == '\r') {
            continue;
        }
        line += c == '\n' ? ' ' : c;
    }
    return line;
}

}  // namespace

void TranscriptPrompter::Inform(std::string_view text, std::string_view caption, MessageIcon) {
    m_transcript.Line("message", OneLine(caption, text));
}

Answer TranscriptPrompter::Ask(std::string_view text, std::string_view caption, MessageButtons,
                               MessageIcon) {
    Answer answer = m_otherwise;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    // Answers other than Yes and No add nothing to the line.
    m_transcript.Line("message", OneLine(caption, text) + (answer == Answer::Yes  ? " [Yes]"
                                                           : answer == Answer::No ? " [No]"
                                                                                  : ""));
    return answer;
}

}  // namespace tavimo
