#pragma once

#include <deque>

#include "bee/BeeTranscript.h"
#include "platform/Prompter.h"

namespace tavimo {

// Writes each message as a "message" line of the transcript ("CAPTION: TEXT") and answers
// questions from a script, then with `otherwise`.
class TranscriptPrompter final : public Prompter {
  public:
    TranscriptPrompter(BeeTranscript& transcript, std::deque<Answer> answers, Answer otherwise)
        : m_transcript(transcript), m_answers(std::move(answers)), m_otherwise(otherwise) {}

    void Inform(std::string_view text, std::string_view caption, MessageIcon icon) override;
    Answer Ask(std::string_view text, std::string_view caption, MessageButtons buttons,
               MessageIcon icon) override;

  private:
    BeeTranscript& m_transcript;
    std::deque<Answer> m_answers;
    Answer m_otherwise;
};

}  // namespace tavimo
