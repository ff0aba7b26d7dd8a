#pragma once

#include <QProxyStyle>

namespace tavimo {

// The platform's style, with the pictures of the toolbars' and the menu bar's extension buttons
// (shown when a bar is too narrow for its items) drawn by the program: the style reads its own
// from picture files, and the first such file read loads every image format plugin.
class ProgramStyle final : public QProxyStyle {
  public:
    ProgramStyle() = default;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace tavimo
