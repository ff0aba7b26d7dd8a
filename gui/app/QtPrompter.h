#pragma once

#include <QString>

#include "platform/Prompter.h"

class QWidget;

namespace tavimo {

// Shows core's messages and questions in modal message boxes. A linked folder inside the
// installation that was refused since the last box (what made the operation fail) is named
// below the message's own text.
class QtPrompter final : public Prompter {
  public:
    explicit QtPrompter(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    void Inform(std::string_view text, std::string_view caption, MessageIcon icon) override;
    Answer Ask(std::string_view text, std::string_view caption, MessageButtons buttons,
               MessageIcon icon) override;

  private:
    QWidget* m_owner;
};

// Code page 1252 text from core as a QString, with "\r\n" as a line break.
QString FromCore(std::string_view text);

}  // namespace tavimo
