#include "app/CommandIcons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>

#include "app/CommandTable.h"

namespace tavimo {
namespace {

struct IconRow {
    int command;
    CommandIconSource source;
};

// One drawing per command that has a picture; beside it the desktop theme's standard icon
// name where one stands for the same action.
constexpr IconRow kIcons[] = {
    {cmd::kDictionaryBee, {"", ":/icons/dictionary-bee.svg"}},
    {cmd::kTextBee, {"", ":/icons/text-bee.svg"}},
    {cmd::kBrowse, {"", ":/icons/browse.svg"}},
    {cmd::kDictionaryEditor, {"accessories-dictionary", ":/icons/dictionary-editor.svg"}},
    {cmd::kMakeList, {"", ":/icons/make-list.svg"}},
    {cmd::kOpenScrapPad, {"", ":/icons/scrap-pad.svg"}},
    {cmd::kNewList, {"document-new", ":/icons/new-list.svg"}},
    {cmd::kOpenList, {"document-open", ":/icons/open-list.svg"}},
    {cmd::kSave, {"document-save", ":/icons/save.svg"}},
    {cmd::kCloseActive, {"window-close", ":/icons/close-window.svg"}},
    {cmd::kHistoryReport, {"", ":/icons/history-report.svg"}},
    {cmd::kLastDictList, {"", ":/icons/last-dictionary-list.svg"}},
    {cmd::kLastDictListAttempts, {"", ":/icons/last-dictionary-list-attempts.svg"}},
    {cmd::kLastTextList, {"", ":/icons/last-text-list.svg"}},
    {cmd::kLastTextListAttempts, {"", ":/icons/last-text-list-attempts.svg"}},
    {cmd::kPrint, {"document-print", ":/icons/print.svg"}},
    {cmd::kUndo, {"edit-undo", ":/icons/undo.svg"}},
    {cmd::kCut, {"edit-cut", ":/icons/cut.svg"}},
    {cmd::kCopy, {"edit-copy", ":/icons/copy.svg"}},
    {cmd::kPaste, {"edit-paste", ":/icons/paste.svg"}},
    {cmd::kBulkTransfer, {"", ":/icons/bulk-transfer.svg"}},
    {cmd::kDownload, {"", ":/icons/download.svg"}},
    {cmd::kHelpTopics, {"help-contents", ":/icons/help-topics.svg"}},
    {cmd::kContextHelp, {"help-contextual", ":/icons/context-help.svg"}},
    {cmd::kExit, {"application-exit", ":/icons/exit.svg"}},
};

// A picture as a disabled command shows it: each pixel's grey value lifted halfway to white,
// at 45 % of its opacity, so that it reads as unavailable on light and dark toolbars alike.
QPixmap Faded(const QPixmap& pixmap) {
    if (pixmap.isNull()) {
        return pixmap;
    }
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int grey = 128 + qGray(c) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(c) * 45 / 100);
        }
    }
    QPixmap faded = QPixmap::fromImage(image);
    faded.setDevicePixelRatio(pixmap.devicePixelRatio());
    return faded;
}

// Hands every request to the icon it wraps, except the disabled pictures, which it makes from
// the normal ones.
class DisabledLookEngine final : public QIconEngine {
  public:
    explicit DisabledLookEngine(QIcon icon) : m_icon(std::move(icon)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }
    // `size` is in device pixels, as QIcon asks for it.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Disabled) {
            return m_icon.pixmap(size, 1.0, mode, state);
        }
        return Faded(m_icon.pixmap(size, 1.0, QIcon::Normal, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return m_icon.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_icon.availableSizes(mode == QIcon::Disabled ? QIcon::Normal : mode, state);
    }
    QString iconName() override { return m_icon.name(); }
    bool isNull() override { return m_icon.isNull(); }
    QString key() const override { return QStringLiteral("DisabledLookEngine"); }
    QIconEngine* clone() const override { return new DisabledLookEngine(m_icon); }

  private:
    QIcon m_icon;
};

}  // namespace

const CommandIconSource* FindCommandIcon(int command) {
    for (const IconRow& row : kIcons) {
        if (row.command == command) {
            return &row.source;
        }
    }
    return nullptr;
}

QIcon WithDisabledLook(const QIcon& icon) {
    if (icon.isNull()) {
        return icon;
    }
    return QIcon(new DisabledLookEngine(icon));
}

bool DesktopIconTheme() {
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

QIcon CommandIcon(int command) {
    const CommandIconSource* source = FindCommandIcon(command);
    if (source == nullptr) {
        return {};
    }
    const QIcon own(QString::fromLatin1(source->file));
    const QString theme = QString::fromLatin1(source->themeName);
    const bool themed = !theme.isEmpty() && DesktopIconTheme();
    return WithDisabledLook(themed ? QIcon::fromTheme(theme, own) : own);
}

QIcon ApplicationIcon(const QString& desktopId) {
    const QIcon own(QStringLiteral(":/desktop/tavimo.svg"));
    return DesktopIconTheme() ? QIcon::fromTheme(desktopId, own) : own;
}

QPixmap ProgramPicture(int size) {
    return QIcon(QString::fromLatin1(FindCommandIcon(cmd::kDictionaryBee)->file))
        .pixmap(QSize(size, size));
}

}  // namespace tavimo
