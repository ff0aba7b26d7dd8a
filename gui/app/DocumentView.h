#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace tavimo {

// The three kinds of document window.
enum class DocKind { TextList, Report, ScrapPad };

// What the main frame asks of a document window (a text list, a report or the scrap pad).
// The window's widget is the widget of its sub-window in the frame's window area; it deletes
// itself when closed, and its own close handling asks the questions its kind needs.
class DocumentView {
  public:
    virtual ~DocumentView() = default;
    virtual QWidget* widget() = 0;
    virtual DocKind kind() const = 0;
    virtual bool save() = 0;
    virtual bool saveAs() = 0;
    virtual void print(QPrinter& printer) = 0;
    virtual void printPreview() = 0;
    virtual QString plainText() const = 0;
    // The file Send attaches as it is: the window's own file while it holds exactly what the
    // window shows; empty when Send must write the window's text to a file of its own.
    virtual QString sentFile() const { return {}; }
    // A report is closed without a question: its modified flag is cleared first.
    virtual void clearModified() {}
    // Commands the window carries itself (the Edit menu on its own text, Make list, commands of
    // its own menu items): runs `command` and returns true, or returns false to leave it to the
    // frame.
    virtual bool runCommand(int /*command*/) { return false; }
    // Whether a command the window carries is enabled; nullopt for the commands it leaves to
    // the frame.
    virtual std::optional<bool> commandEnabled(int /*command*/) const { return std::nullopt; }
};

}  // namespace tavimo
