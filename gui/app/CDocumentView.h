#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace tavimo {

// The three kinds of document window.
enum class DocKind { TextList, Report, ScrapPad };

// What the main frame asks of a document window (a text list, a report or the scrap pad).
// The window's widget is the widget of its sub-window in the frame's window area; it deletes
// itself when closed, and its own close handling asks the questions its kind needs.
class CDocumentView {
  public:
    virtual ~CDocumentView() = default;
    virtual QWidget* widget() = 0;
    virtual DocKind kind() const = 0;
    virtual bool save() = 0;
    virtual bool saveAs() = 0;
    virtual void print(QPrinter& printer) = 0;
    virtual void printPreview() = 0;
    virtual QString plainText() const = 0;
    // A report is closed without a question: its modified flag is cleared first.
    virtual void clearModified() {}
};

}  // namespace tavimo
