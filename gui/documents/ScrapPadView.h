#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "app/DocumentView.h"
#include "documents/PadLayout.h"
#include "documents/PadPictures.h"
#include "documents/ScrapPadDocument.h"
#include "lists/TextList.h"

namespace tavimo {

class AppState;
class ScrapPadPage;
class Prompter;

// The scrap pad window: the learner's two pages side by side in a ring-bound notebook, with the
// tabs 1 and 2 and a marker beside the active page (the one that last had the keyboard focus).
// The Edit menu, Make list and the two copy commands act on it through the main frame; the
// bee's failures and browse's Save to Pad come in through appendLine().
class ScrapPadView : public QWidget, public DocumentView {
    Q_OBJECT
  public:
    // The layout follows `screenWidth` (the narrow one for screens 640 pixels wide or less).
    // Both pages of the current user are loaded here.
    ScrapPadView(AppState& state, Prompter& prompter, int screenWidth, int untitledNumber,
                 QWidget* parent = nullptr);

    ScrapPadPage* page(int index) const { return m_pages[index == 0 ? 0 : 1]; }
    int activePage() const { return m_activePage; }
    const PadLayout& padLayout() const { return m_layout; }
    ScrapPadDocument& document() { return m_doc; }

    // A page's text and selection as core sees them: code page 1252 bytes, lines ended by
    // "\r\n", offsets in bytes.
    TextWindowContent pageContent(int index) const;
    // Page 1 takes `text` and a line break at its selection; a text longer than 38 characters
    // is refused (false), and so is any text once the pad has closed.
    bool appendLine(std::string_view text);

    // DocumentView.
    QWidget* widget() override { return this; }
    DocKind kind() const override { return DocKind::ScrapPad; }
    bool save() override;
    bool saveAs() override;
    void print(QPrinter& printer) override;
    void printPreview() override;
    QString plainText() const override;
    bool runCommand(int command) override;
    std::optional<bool> commandEnabled(int command) const override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createWidgets();
    void loadFromRecord();
    std::string pageBytes(int index) const;
    void setActivePage(int index);
    QRect markerRect(int index) const;
    void editCommand(int command);
    void makeList();
    void copyPage1Words(bool takeFound);
    // Puts what core inserted at a page's selection (the difference between `before` and
    // `after`) into the edit box, as one step that cannot be undone.
    void applyInsertion(int index, const TextWindowContent& before, const TextWindowContent& after);

    AppState& m_state;
    Prompter& m_prompter;
    ScrapPadDocument m_doc;
    PadLayout m_layout;
    PadPictures m_pictures;
    ScrapPadPage* m_pages[2] = {nullptr, nullptr};
    int m_activePage = 0;
    QWidget* m_watchedWindow = nullptr;
    bool m_closed = false;
};

}  // namespace tavimo
