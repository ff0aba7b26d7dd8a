#include "app/CommandIcons.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPalette>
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

// The colour the drawings' ink takes in `mode`: the palette's text colour, the disabled one for
// a disabled command.
QColor InkFor(const QPalette& palette, QIcon::Mode mode) {
    const QColor ink = palette.color(
        mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
    return QColor(ink.red(), ink.green(), ink.blue());
}

// A picture as a disabled command shows it: grey, each pixel's grey value taken halfway to the
// palette's disabled text colour, at 45 % of its opacity, so that it reads as unavailable the
// way disabled text does, on light and dark toolbars alike.
QPixmap Faded(const QPixmap& pixmap, const QPalette& palette) {
    if (pixmap.isNull()) {
        return pixmap;
    }
    const int disabled = qGray(InkFor(palette, QIcon::Disabled).rgb());
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int grey = (qGray(c) + disabled + 1) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(c) * 45 / 100);
        }
    }
    QPixmap faded = QPixmap::fromImage(image);
    faded.setDevicePixelRatio(pixmap.devicePixelRatio());
    return faded;
}

// One SVG drawing of the resources as an icon, drawn as Qt's SVG icon engine draws it (the
// whole drawing scaled into the size asked for, its proportions kept; the style's own look for
// the Active and Selected modes), with its ink in the application palette's text colour (read
// at every drawing, so that the icon follows a change of palette), and at no cost when the icon
// is made: the pictures the build drew ahead (app/IconBaker.cpp) are taken as they are. Any
// other size is drawn by Qt's SVG image plugin, which the program loads (with Qt SVG) only when
// such a size is first shown. A disabled picture is drawn in the disabled text colour, faded.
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
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const QSize drawn = DrawnSize(drawingSize(), size);
        if (drawn.isEmpty()) {
            return {};
        }
        const QPalette palette = QGuiApplication::palette();
        const QColor ink = InkFor(palette, mode);
        QPixmap& kept = m_drawing->pictures[{drawn.width(), drawn.height(), mode, ink.rgb()}];
        if (!kept.isNull()) {
            return kept;
        }
        QImage image = Baked(drawn, ink);
        if (image.isNull()) {
            image = FromSvg(drawn, ink);
        }
        QPixmap picture = QPixmap::fromImage(image);
        if (mode == QIcon::Disabled) {
            picture = Faded(picture, palette);
        } else if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = palette;
            const QPixmap styled =
                QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!styled.isNull()) {
                picture = styled;
            }
        }
        kept = picture;
        return picture;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return DrawnSize(drawingSize(), size);
    }
    QString key() const override { return QStringLiteral("SvgDrawingEngine"); }
    QIconEngine* clone() const override { return new SvgDrawingEngine(*this); }

  private:
    struct Baking {
        const uchar* black = nullptr;  // the pixels in black ink, or of a drawing without ink
        const uchar* white = nullptr;  // those in white ink; null for a drawing without ink
    };
    struct Drawing {
        QString file;
        bool bakedRead = false;
        QSize size;                                 // the drawing's own
        QByteArray bakedBytes;                      // the build's pictures
        std::map<std::pair<int, int>, Baking> baked;  // in them, by width and height
        QByteArray svg;                             // the SVG text, read when first needed
        // by width, height, mode and ink
        std::map<std::tuple<int, int, int, QRgb>, QPixmap> pictures;
    };

    // The drawing's own size, as the build's pictures give it or else as the SVG says.
    QSize drawingSize() {
        Drawing& d = *m_drawing;
        if (!d.bakedRead) {
            d.bakedRead = true;
            ReadBaked(QResource(BakedPicturesPath(d.file)).uncompressedData(), d);
            if (!d.size.isValid()) {
                QBuffer buffer(&svgText());
                d.size = QImageReader(&buffer, "svg").size();
            }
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
        quint32 inked = 0;
        if (!word(width) || !word(height) || !word(inked) || inked > 1) {
            return;
        }
        const std::size_t sets = inked + 1;
        std::map<std::pair<int, int>, Baking> pictures;
        while (at < end) {
            quint32 w = 0;
            quint32 h = 0;
            if (!word(w) || !word(h) || w > 4096 || h > 4096 ||
                static_cast<std::size_t>(end - at) < std::size_t{w} * h * 4 * sets) {
                return;
            }
            Baking& baking = pictures[{static_cast<int>(w), static_cast<int>(h)}];
            baking.black = at;
            at += std::size_t{w} * h * 4;
            if (inked != 0) {
                baking.white = at;
                at += std::size_t{w} * h * 4;
            }
        }
        d.size = QSize(static_cast<int>(width), static_cast<int>(height));
        d.baked = std::move(pictures);
        d.bakedBytes = std::move(bytes);
    }

    // The picture the build drew at `size`, in `ink`, or a null image.
    QImage Baked(QSize size, const QColor& ink) const {
        const auto it = m_drawing->baked.find({size.width(), size.height()});
        if (it == m_drawing->baked.end()) {
            return {};
        }
        const Baking& baking = it->second;
        if (baking.white != nullptr) {
            return InkedPicture(baking.black, baking.white, size, ink);
        }
        const QImage view(baking.black, size.width(), size.height(),
                          qsizetype{size.width()} * 4, QImage::Format_ARGB32_Premultiplied);
        // Pixels are read in place where they lie on a word boundary, as QImage wants them.
        return reinterpret_cast<quintptr>(baking.black) % 4 == 0 ? view : view.copy();
    }

    // The SVG text of the drawing.
    QByteArray& svgText() {
        Drawing& d = *m_drawing;
        if (d.svg.isEmpty()) {
            QFile file(d.file);
            if (file.open(QIODevice::ReadOnly)) {
                d.svg = file.readAll();
            }
        }
        return d.svg;
    }

    // The drawing at `size` in `ink`, drawn from its SVG text by Qt's SVG image plugin.
    QImage FromSvg(QSize size, const QColor& ink) {
        QByteArray text = WithInk(svgText(), ink);
        QBuffer buffer(&text);
        QImageReader reader(&buffer, "svg");
        reader.setScaledSize(size);
        return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
        return Faded(m_icon.pixmap(size, 1.0, QIcon::Normal, state), QGuiApplication::palette());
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

// The program's picture on a label, in the ink of the palette of the moment.
class ProgramPictureLabel final : public QLabel {
  public:
    ProgramPictureLabel(int size, QWidget* parent) : QLabel(parent), m_size(size) {
        setPixmap(ProgramPicture(m_size));
    }

  protected:
    bool event(QEvent* event) override {
        const bool handled = QLabel::event(event);
        if (event->type() == QEvent::PaletteChange ||
            event->type() == QEvent::ApplicationPaletteChange) {
            setPixmap(ProgramPicture(m_size));
        }
        return handled;
    }

  private:
    int m_size;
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
    if (!theme.isEmpty() && DesktopIconTheme() && QIcon::hasThemeIcon(theme)) {
        return WithDisabledLook(QIcon::fromTheme(theme));
    }
    // The program's drawing makes its disabled look itself, in the disabled ink.
    return own;
}

QIcon ApplicationIcon(const QString& desktopId) {
    const QIcon own = DrawingIcon(":/desktop/tavimo.svg");
    return DesktopIconTheme() ? QIcon::fromTheme(desktopId, own) : own;
}

QPixmap ProgramPicture(int size) {
    return DrawingIcon(FindCommandIcon(cmd::kDictionaryBee)->file).pixmap(QSize(size, size));
}

QLabel* NewProgramPictureLabel(int size, QWidget* parent) {
    return new ProgramPictureLabel(size, parent);
}

}  // namespace tavimo
