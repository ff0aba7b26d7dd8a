#pragma once

#include "sound/TimedNotice.h"

class QWidget;

namespace tavimo {

// Shows core's timed notices (the poor-quality sound device notice) in the Working dialog.
class QtTimedNotice final : public TimedNotice {
  public:
    explicit QtTimedNotice(QWidget* owner = nullptr) : m_owner(owner) {}
    void Show(std::string_view text, int milliseconds) override;

  private:
    QWidget* m_owner;
};

}  // namespace tavimo
