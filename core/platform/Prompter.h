#pragma once

#include <string_view>

namespace tavimo {

enum class MessageIcon { None, Information, Exclamation, Question, Stop };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// Shows the messages and asks the questions that an operation of core meets in the middle of
// its steps. Texts are code page 1252 bytes, as the string table holds them. The GUI answers
// with message boxes; tests answer from a script.
class Prompter {
  public:
    virtual ~Prompter() = default;
    virtual void Inform(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
    virtual Answer Ask(std::string_view text, std::string_view caption, MessageButtons buttons,
                       MessageIcon icon) = 0;
};

}  // namespace tavimo
