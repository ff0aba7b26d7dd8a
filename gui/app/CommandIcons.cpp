#include "app/CommandIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "app/CommandTable.h"
#include "app/SvgDrawing.h"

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

// One SVG drawing of the resources as an icon, drawn as Qt's SVG icon engine draws it (the
// whole drawing scaled into the size asked for, its proportions kept; the style's own look for
// the Active and Selected modes), but at no cost when the icon is made: the pictures the build
// drew ahead (app/IconBaker.cpp) are taken as they are. Any other size is drawn by Qt's SVG icon
// engine itself, which the program loads (with Qt SVG) only when such a size is first shown.
class SvgDrawingEngine final : public QIconEngine {
  public:
    explicit SvgDrawingEngine(QString file) : m_drawing(std::make_shared<Drawing>()) {
        m_drawing->file = std::move(file);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device() != nullptr) {
            size *= painter->device()->devicePixelRatio();
        }
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }
    // `size` is in device pixels, as QIcon asks for it.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize own = bakedDrawingSize();
        if (!own.isValid()) {
            return svgIcon().pixmap(size, 1.0, mode, state);
        }
        const QSize drawn = DrawnSize(own, size);
        if (drawn.isEmpty()) {
            return {};
        }
        QPixmap& kept = m_drawing->pictures[{drawn.width(), drawn.height(), mode}];
        if (!kept.isNull()) {
            return kept;
        }
        const QImage baked = Baked(drawn);
        if (baked.isNull()) {
            return svgIcon().pixmap(size, 1.0, mode, state);
        }
        QPixmap picture = QPixmap::fromImage(baked);
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap styled =
                QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!styled.isNull()) {
                picture = styled;
            }
        }
        kept = picture;
        return picture;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize own = bakedDrawingSize();
        return own.isValid() ? DrawnSize(own, size) : svgIcon().actualSize(size, mode, state);
    }
    QString key() const override { return QStringLiteral("SvgDrawingEngine"); }
    QIconEngine* clone() const override { return new SvgDrawingEngine(*this); }

  private:
    struct Drawing {
        QString file;
        bool bakedRead = false;
        QSize size;                                         // the drawing's own
        QByteArray bakedBytes;                              // the build's pictures
        std::map<std::pair<int, int>, const uchar*> baked;  // in them, by width and height
        std::optional<QIcon> svg;                           // Qt's SVG icon of the file
        std::map<std::tuple<int, int, int>, QPixmap> pictures;  // by width, height and mode
    };

    // The drawing's own size as the build's pictures give it; invalid when the build drew none.
    QSize bakedDrawingSize() {
        Drawing& d = *m_drawing;
        if (!d.bakedRead) {
            d.bakedRead = true;
            ReadBaked(QResource(BakedPicturesPath(d.file)).uncompressedData(), d);
        }
        return d.size;
    }

    // Finds the pictures in a file laid out as app/SvgDrawing.h says (kept in place: the
    // resources are not packed); nothing of a file that is not whole.
    static void ReadBaked(QByteArray bytes, Drawing& d) {
        const auto* at = reinterpret_cast<const uchar*>(bytes.constData());
        const uchar* end = at + bytes.size();
        const auto word = [&at, end](quint32& out) {
            if (end - at < 4) {
                return false;
            }
            std::memcpy(&out, at, 4);
            at += 4;
            return true;
        };
        if (bytes.size() < 4 || std::memcmp(at, kBakedPicturesMagic, 4) != 0) {
            return;
        }
        at += 4;
        quint32 width = 0;
        quint32 height = 0;
        if (!word(width) || !word(height)) {
            return;
        }
        std::map<std::pair<int, int>, const uchar*> pictures;
        while (at < end) {
            quint32 w = 0;
            quint32 h = 0;
            if (!word(w) || !word(h) || w > 4096 || h > 4096 ||
                static_cast<std::size_t>(end - at) < std::size_t{w} * h * 4) {
                return;
            }
            pictures[{static_cast<int>(w), static_cast<int>(h)}] = at;
            at += std::size_t{w} * h * 4;
        }
        d.size = QSize(static_cast<int>(width), static_cast<int>(height));
        d.baked = std::move(pictures);
        d.bakedBytes = std::move(bytes);
    }

    // The picture the build drew at `size`, or a null image.
    QImage Baked(QSize size) const {
        const auto it = m_drawing->baked.find({size.width(), size.height()});
        if (it == m_drawing->baked.end()) {
            return {};
        }
        const QImage view(it->second, size.width(), size.height(), qsizetype{size.width()} * 4,
                          QImage::Format_ARGB32_Premultiplied);
        // Pixels are read in place where they lie on a word boundary, as QImage wants them.
        return reinterpret_cast<quintptr>(it->second) % 4 == 0 ? view : view.copy();
    }

    // Qt's own engine for the file, made when first asked for a size the build did not draw.
    QIcon& svgIcon() {
        if (!m_drawing->svg) {
            m_drawing->svg.emplace(m_drawing->file);
        }
        return *m_drawing->svg;
    }

    std::shared_ptr<Drawing> m_drawing;  // shared by the copies of the icon
};

// An icon of an SVG drawing of the resources.
QIcon DrawingIcon(const char* file) {
    return QIcon(new SvgDrawingEngine(QString::fromLatin1(file)));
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
    const QIcon own = DrawingIcon(source->file);
    const QString theme = QString::fromLatin1(source->themeName);
    const bool themed = !theme.isEmpty() && DesktopIconTheme();
    return WithDisabledLook(themed ? QIcon::fromTheme(theme, own) : own);
}

QIcon ApplicationIcon(const QString& desktopId) {
    const QIcon own = DrawingIcon(":/desktop/tavimo.svg");
    return DesktopIconTheme() ? QIcon::fromTheme(desktopId, own) : own;
}

QPixmap ProgramPicture(int size) {
    return DrawingIcon(FindCommandIcon(cmd::kDictionaryBee)->file).pixmap(QSize(size, size));
}

}  // namespace tavimo
