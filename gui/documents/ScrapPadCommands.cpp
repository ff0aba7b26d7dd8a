/*
 * Connects the scrap pad to the main frame: it makes pad windows, adds the pad's menu items and
 * hands words to open pads. A menu item does no work itself, it only passes its number to the
 * frame's runCommand(). The two converters stand between the "\n" of the edit boxes and the "\r\n"
 * of the stored pages.
 */
#include "documents/ScrapPadCommands.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "app/MainWindow.h"
#include "app/UiText.h"
#include "documents/ScrapPadView.h"
#include "strings/DocumentStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {

// Expects lines ended by a bare "\n", as toPlainText() gives them. "a\nb" has 3 characters and
// becomes the 4 bytes "a\r\nb".
std::string ToPadBytes(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToCore(lines);
}

QString FromPadBytes(std::string_view bytes) {
    QString text = FromCore(bytes);
    // The pairs go first: if a lone "\r" were replaced before them, each "\r\n" would become two
    // line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

DocumentView* ScrapPadMaker::operator()(const QString& /*path*/, QWidget* parent) {
    const QScreen* screen = QApplication::primaryScreen();
    const int width = screen != nullptr ? screen->geometry().width() : 800;
    return new ScrapPadView(*m_state, *m_prompter, width, ++m_made, parent);
}

void AddScrapPadMenuItems(MainWindow& frame) {
    QMenu* dictionary = nullptr;
    const QString title = UiText(ids::kMenuDictionary);
    for (QAction* entry : frame.menuBar()->actions()) {
        // The menu is found by its shown title, so the menu bar must be filled before this runs;
        // without a match nothing is added.
        if (entry->menu() != nullptr && entry->text() == title) {
            dictionary = entry->menu();
        }
    }
    if (dictionary == nullptr) {
        return;
    }
    QAction* separator = dictionary->addSeparator();
    std::vector<QAction*> items{separator};
    for (const auto& [id, text] : {std::pair{cmd::kMoveNotFoundToPage2, ids::kMoveNotFoundToPage2},
                                   std::pair{cmd::kMoveFoundToPage2, ids::kMoveFoundToPage2}}) {
        auto* item = new QAction(UiText(text), &frame);
        item->setObjectName(QString::number(id));
        // The handler runs long after this loop, so it keeps its own copy of the number; a C++17
        // lambda cannot capture a structured binding.
        const int command = id;
        QObject::connect(item, &QAction::triggered, &frame,
                         [&frame, command] { frame.runCommand(command); });
        dictionary->addAction(item);
        items.push_back(item);
    }
    const auto show = [&frame, items] {
        const DocumentView* active = frame.activeDocument();
        const bool pad = active != nullptr && active->kind() == DocKind::ScrapPad;
        for (QAction* item : items) {
            item->setVisible(pad);
        }
    };
    // Run once now for the starting state, then on each window change and again just before the
    // menu opens.
    show();
    QObject::connect(frame.mdiArea(), &QMdiArea::subWindowActivated, &frame, show);
    QObject::connect(dictionary, &QMenu::aboutToShow, &frame, show);
}

bool MainWindow::appendToScrapPad(const std::string& word) {
    bool added = false;
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (auto* pad = dynamic_cast<ScrapPadView*>(sub->widget())) {
            // appendLine() stands left of the || so that it is called for every open pad, even
            // after one has taken the word.
            added = pad->appendLine(word) || added;
        }
    }
    return added;
}

}  // namespace tavimo
