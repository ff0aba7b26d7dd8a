#pragma once

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace tavimo {

class AppState;
class DocumentView;
class MainWindow;
class Prompter;

namespace cmd {
// The scrap pad's items at the end of the Dictionary Utilities menu, shown while the pad is the
// active window.
inline constexpr int kMoveNotFoundToPage2 = 32822;
inline constexpr int kMoveFoundToPage2 = 32823;
}  // namespace cmd

// The scrap pad template's maker: a new pad window for the current user (its pages loaded).
// The windows are numbered from 1 for their untitled name.
class ScrapPadMaker {
  public:
    ScrapPadMaker(AppState& state, Prompter& prompter) : m_state(&state), m_prompter(&prompter) {}
    DocumentView* operator()(const QString& path, QWidget* parent);

  private:
    AppState* m_state;
    Prompter* m_prompter;
    int m_made = 0;
};

// Adds the pad's two copy commands to the end of the frame's Dictionary Utilities menu, after a
// separator, visible only while a scrap pad is the active window.
void AddScrapPadMenuItems(MainWindow& frame);

// A page's text as the pad files hold it (code page 1252 bytes, lines ended by "\r\n"), and
// back (a lone "\r" also ends a line).
std::string ToPadBytes(const QString& text);
QString FromPadBytes(std::string_view bytes);

}  // namespace tavimo
