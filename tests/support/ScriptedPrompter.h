/*
 * Stands in for the user in tests: both calls append to one list in call order, and Ask then takes
 * the next scripted answer from the front of the queue. Messages use up no answer, so a script
 * needs entries for questions alone.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Prompter.h"

namespace tavimo::test {

// Records every message and question, and answers questions from a script (Yes when the script
// has run out, unless told otherwise).
class ScriptedPrompter final : public Prompter {
  public:
    struct Shown {
        std::string text;
        std::string caption;
        bool question = false;
    };

    explicit ScriptedPrompter(std::deque<Answer> answers = {}, Answer otherwise = Answer::Yes)
        : m_answers(std::move(answers)), m_otherwise(otherwise) {}

    void Inform(std::string_view text, std::string_view caption, MessageIcon) override {
        shown.push_back({std::string(text), std::string(caption), false});
    }
    // The buttons offered are not looked at, so a scripted answer is returned even if it is not
    // among them.
    Answer Ask(std::string_view text, std::string_view caption, MessageButtons,
               MessageIcon) override {
        shown.push_back({std::string(text), std::string(caption), true});
        if (m_answers.empty()) {
            return m_otherwise;
        }
        const Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }

    // Messages and questions come mixed, in the order shown; Shown::question tells them apart.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& s : shown) {
            out.push_back(s.text);
        }
        return out;
    }

    std::vector<Shown> shown;

  private:
    std::deque<Answer> m_answers;
    Answer m_otherwise;
};

}  // namespace tavimo::test
