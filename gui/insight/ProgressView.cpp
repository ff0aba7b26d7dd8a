/*
 * Wraps a ProgressPanel as a document window that can be saved, printed and read as CSV text. load
 * fills the panel and then sets m_path to a suggested CSV file for that learner. save writes to
 * that path, or goes to saveAs while it is empty; both end in writeCsv, which takes over a new
 * path only once the file is written. Printing works from a picture of the panel as it stands.
 */
#include "insight/ProgressView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/AtomicFile.h"
#include "app/Paths.h"
#include "app/Printing.h"
#include "app/UiText.h"
#include "insight/ProgressPanel.h"
#include "platform/Prompter.h"
#include "strings/AppStrings.h"
#include "strings/InsightStrings.h"
#include "strings/ReportStrings.h"
#include "strings/TextListStrings.h"

namespace tavimo {

ProgressView::ProgressView(AppState& state, Prompter& prompter, ProgramPrinter* printer,
                           QWidget* parent)
    : QWidget(parent), m_state(state), m_prompter(prompter), m_printer(printer) {
    setObjectName(QStringLiteral("progressView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_charts = new ProgressPanel(this);
    layout->addWidget(m_charts);
}

bool ProgressView::load(int slot) {
    // A failed load returns before m_path is touched, so the path from an earlier load or save
    // stays.
    if (!m_charts->loadLearner(m_state, slot)) {
        return false;
    }
    // The slot number stands between stem and extension, which gives each learner a separate file:
    // slot 3 puts a 3 there.
    const std::string name = LoadString(ids::kInsightProgressFileStem) + std::to_string(slot) +
                             LoadString(ids::kInsightCsvExtension);
    m_path = QString::fromStdString(
        DocumentedPath(m_state.DataFolder(), {LoadString(ids::kStatsFolder), name}).string());
    return true;
}

bool ProgressView::writeCsv(const QString& path) {
    // The bytes are kept in a named local because the string_view passed to the writer only points
    // into them.
    const QByteArray bytes = plainText().toUtf8();
    if (!WriteFileAtomically(
            std::filesystem::path(path.toStdString()),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        m_prompter.Inform(
            ToCore(UiText(ids::kCannotWriteFile)
                       .replace(QStringLiteral("%s"), QDir::toNativeSeparators(path))),
            LoadCaption(ids::kWarning), MessageIcon::Exclamation);
        return false;
    }
    // Set after the write has succeeded, so a failed Save As leaves the next save on the former
    // path.
    m_path = path;
    return true;
}

bool ProgressView::save() {
    return m_path.isEmpty() ? saveAs() : writeCsv(m_path);
}

bool ProgressView::saveAs() {
    const QString path = QFileDialog::getSaveFileName(
        this, QString(), m_path, QCoreApplication::translate("ProgressView", "CSV (*.csv)"));
    // A cancelled file dialog returns an empty path, which counts as not saved and writes nothing.
    return !path.isEmpty() && writeCsv(path);
}

void ProgressView::print(QPrinter& printer) {
    // The charts as they are shown, scaled to fit the page and kept in proportion.
    if (PrintSupport* support = LoadPrintSupport(m_prompter)) {
        support->PrintPicture(printer, m_charts->grab());
    }
}

void ProgressView::printPreview() {
    ShowPrintPreview(this, m_prompter, m_printer, [this](QPrinter& printer) { print(printer); });
}

QString ProgressView::plainText() const {
    return m_charts->csv();
}

}  // namespace tavimo
