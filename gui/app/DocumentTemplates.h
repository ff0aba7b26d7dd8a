#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "app/DocumentView.h"

class QWidget;

namespace tavimo {

// A kind of document window the program can open: its document name ("Text List", "Stats",
// "Scap Pad"), its file filter, and how a window is made (for a file, or empty when the path
// is empty). A template without a maker is registered but cannot open windows yet.
struct DocumentTemplate {
    int resourceId = 0;
    DocKind kind = DocKind::TextList;
    QString docName;
    QString filter;
    std::function<DocumentView*(const QString& path, QWidget* parent)> create;
};

// The application's document templates, in the order they were registered.
class DocumentTemplates {
  public:
    void Register(DocumentTemplate entry) { m_templates.push_back(std::move(entry)); }
    const DocumentTemplate* FindByName(const QString& docName) const {
        for (const DocumentTemplate& t : m_templates) {
            if (t.docName == docName) {
                return &t;
            }
        }
        return nullptr;
    }
    DocumentTemplate* Find(DocKind kind) {
        for (DocumentTemplate& t : m_templates) {
            if (t.kind == kind) {
                return &t;
            }
        }
        return nullptr;
    }
    const std::vector<DocumentTemplate>& all() const { return m_templates; }

  private:
    std::vector<DocumentTemplate> m_templates;
};

}  // namespace tavimo
