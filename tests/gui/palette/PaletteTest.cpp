// The program's pictures under a light and a dark palette: the icons' strokes stand out from
// the toolbar, their disabled look is the palette's, and pictures follow a change of palette.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <vector>

#include "app/CommandIcons.h"
#include "app/ControlIds.h"
#include "app/PaletteColours.h"
#include "app/ProgramStyle.h"
#include "app/SvgDrawing.h"
#include "gui/QtDrawing.h"
#include "browse/BrowsePictures.h"
#include "maintenance/TwoStateButton.h"

using namespace tavimo;

namespace {

struct Drawn {
    int command;
    QString file;
    QIcon icon;
};

// Every command that has an icon, with the icon made once (under whatever palette is current).
std::vector<Drawn> EveryCommandIcon() {
    std::vector<Drawn> icons;
    for (int command = 0; command < 0x10000; ++command) {
        if (const CommandIconSource* source = FindCommandIcon(command)) {
            icons.push_back({command, QString::fromLatin1(source->file), CommandIcon(command)});
        }
    }
    return icons;
}

// The pixels of the drawing's strokes in ink at `size`: those wholly covered by ink, found by
// drawing the SVG with its ink in a colour no drawing uses.
std::vector<QPoint> InkPixels(const QString& file, QSize size) {
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QColor key(0xff, 0x00, 0xff);
    QSvgRenderer renderer(WithInk(svg.readAll(), key));
    QImage image(DrawnSize(renderer.defaultSize(), size), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    std::vector<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == key.rgba()) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

// The colour a pixel of `picture` shows over `ground`.
QColor Over(const QImage& picture, QPoint at, const QColor& ground) {
    const QColor c = picture.pixelColor(at);
    const double a = c.alphaF();
    return QColor::fromRgbF(static_cast<float>(c.redF() * a + ground.redF() * (1 - a)),
                            static_cast<float>(c.greenF() * a + ground.greenF() * (1 - a)),
                            static_cast<float>(c.blueF() * a + ground.blueF() * (1 - a)));
}

// The share of `pixels` of `picture` whose contrast ratio to `ground` is at least 3:1, and their
// average contrast ratio.
std::pair<double, double> Contrast(const QImage& picture, const std::vector<QPoint>& pixels,
                                   const QColor& ground) {
    int legible = 0;
    double sum = 0;
    for (const QPoint& at : pixels) {
        const double ratio = ContrastRatio(Over(picture, at, ground), ground);
        legible += ratio >= 3.0 ? 1 : 0;
        sum += ratio;
    }
    const auto n = static_cast<double>(pixels.size());
    return {legible / n, sum / n};
}

}  // namespace

class PaletteTest : public QObject {
    Q_OBJECT

    QPalette m_light;

  private slots:
    void initTestCase() { m_light = QGuiApplication::palette(); }
    void cleanup() { QApplication::setPalette(m_light); }

    // On the toolbar's ground (window and button colour) of the light palette the platform
    // gives and of a dark one, at least 90 % of each icon's stroke pixels have a contrast of
    // 3:1, at a size the build drew and one drawn from the SVG. The icons are made under the
    // light palette, so the dark one reaches them as a change at run time. The disabled look
    // differs from the enabled one and stands out less.
    void iconStrokesStandOutOnLightAndDarkToolbars() {
        QVERIFY(m_light.color(QPalette::Window).lightness() > 128);
        const std::vector<Drawn> icons = EveryCommandIcon();
        QVERIFY(icons.size() >= 20);
        const std::pair<const char*, QPalette> palettes[] = {{"light", m_light},
                                                             {"dark", DarkPalette()}};
        for (const auto& [name, palette] : palettes) {
            QApplication::setPalette(palette);
            for (const Drawn& drawn : icons) {
                int measured = 0;  // sizes with enough whole stroke pixels to measure
                for (const int side : {32, 48}) {
                    const QSize size(side, side);
                    const std::vector<QPoint> ink = InkPixels(drawn.file, size);
                    const QString what = QStringLiteral("%1 at %2, %3 palette")
                                             .arg(drawn.file)
                                             .arg(side)
                                             .arg(QLatin1String(name));
                    if (ink.size() < 8) {
                        continue;  // thin strokes cover no pixel wholly at this size
                    }
                    ++measured;
                    const QImage normal = drawn.icon.pixmap(size, 1.0, QIcon::Normal).toImage();
                    const QImage disabled =
                        drawn.icon.pixmap(size, 1.0, QIcon::Disabled).toImage();
                    QVERIFY2(normal != disabled, qPrintable(what));
                    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
                        const QColor ground = palette.color(QPalette::Active, role);
                        const auto [share, average] = Contrast(normal, ink, ground);
                        QVERIFY2(share >= 0.9, qPrintable(what + QStringLiteral(": %1 %")
                                                                     .arg(share * 100, 0, 'f', 0)));
                        const auto [disabledShare, disabledAverage] =
                            Contrast(disabled, ink, ground);
                        QVERIFY2(disabledAverage < average * 0.6, qPrintable(what));
                    }
                }
                QVERIFY2(measured > 0, qPrintable(drawn.file));
            }
        }
    }

    // The disabled look takes the palette's disabled text colour: with a red one, the disabled
    // strokes are red-free grey lifted towards it, not the enabled look faded.
    void theDisabledLookFollowsThePalettesDisabledText() {
        const QIcon icon = CommandIcon(FindIconCommand(":/icons/undo.svg"));
        QVERIFY(!icon.isNull());
        const QSize size(32, 32);
        const std::vector<QPoint> ink = InkPixels(QStringLiteral(":/icons/undo.svg"), size);
        QVERIFY(!ink.empty());
        const auto greyOfStrokes = [&](const QColor& disabledText) {
            QPalette palette = m_light;
            palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
            QApplication::setPalette(palette);
            const QImage image = icon.pixmap(size, 1.0, QIcon::Disabled).toImage();
            double sum = 0;
            for (const QPoint& at : ink) {
                const QColor c = image.pixelColor(at);
                sum += c.red();
                if (c.red() != c.green() || c.green() != c.blue()) {
                    return -1.0;
                }
            }
            return sum / static_cast<double>(ink.size());
        };
        const double black = greyOfStrokes(Qt::black);
        const double white = greyOfStrokes(Qt::white);
        QVERIFY(black >= 0 && white >= 0);
        QVERIFY2(white > black + 100, qPrintable(QStringLiteral("%1 %2").arg(black).arg(white)));
    }

    // A picture button draws its face and symbols from the palette's button colours, with the
    // symbols legible on the face, and draws them again when the palette changes.
    void pictureButtonsFollowThePalette() {
        TwoStateButton button;
        const QFont font = button.font();
        button.SetImages(
            [font](const QSize& s) { return BrowsePicture(ctl::browse::kPlay, false, s, font); },
            [font](const QSize& s) { return BrowsePicture(ctl::browse::kPlay, true, s, font); });
        button.setFixedSize(96, 32);
        button.show();
        QApplication::processEvents();
        const auto check = [&](const QPalette& palette) {
            const QImage picture = button.image(TwoStateButton::Image::B).toImage();
            const QColor face = palette.color(QPalette::Button);
            // The middle of the face, between the symbol and the caption, is near the face
            // colour; some of its pixels (symbol and caption) stand out from it.
            int legible = 0;
            double lightness = 0;
            int counted = 0;
            for (int y = 4; y < picture.height() - 4; ++y) {
                for (int x = 4; x < picture.width() - 4; ++x) {
                    const QColor c = Over(picture, QPoint(x, y), face);
                    legible += ContrastRatio(c, face) >= 3.0 ? 1 : 0;
                    lightness += c.lightness();
                    ++counted;
                }
            }
            const double share = legible / static_cast<double>(counted);
            return std::pair{share, lightness / counted};
        };
        const auto [lightShare, lightFace] = check(m_light);
        QApplication::setPalette(DarkPalette());
        QApplication::processEvents();
        const auto [darkShare, darkFace] = check(DarkPalette());
        QVERIFY2(lightShare > 0.05 && darkShare > 0.05,
                 qPrintable(QStringLiteral("%1 %2").arg(lightShare).arg(darkShare)));
        QVERIFY2(lightFace > 150 && darkFace < 110,
                 qPrintable(QStringLiteral("%1 %2").arg(lightFace).arg(darkFace)));
    }

    // The program's picture on a label (About box, new-user wizard) is drawn again in the new
    // ink when the palette changes.
    void theProgramsPictureFollowsThePalette() {
        QWidget window;
        QLabel* label = NewProgramPictureLabel(64, &window);
        window.show();
        const QImage before = label->pixmap().toImage();
        QApplication::setPalette(DarkPalette());
        QApplication::processEvents();
        const QImage after = label->pixmap().toImage();
        QVERIFY(before != after);
        QVERIFY(test::LargestDifference(after, ProgramPicture(64).toImage()) == 0);
    }

    // The toolbars' extension buttons draw their chevrons in the palette's button text of the
    // moment, the disabled one when disabled: the same icon reads on a light and a dark bar.
    void extensionChevronsFollowThePalette() {
        ProgramStyle style;
        const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QSize size(16, 16);
        for (const QPalette& palette : {m_light, DarkPalette()}) {
            QApplication::setPalette(palette);
            const QColor face = palette.color(QPalette::Button);
            const QImage normal = icon.pixmap(size, 1.0, QIcon::Normal).toImage();
            const QImage disabled = icon.pixmap(size, 1.0, QIcon::Disabled).toImage();
            double strongest = 0;
            for (int y = 0; y < normal.height(); ++y) {
                for (int x = 0; x < normal.width(); ++x) {
                    strongest =
                        std::max(strongest, ContrastRatio(Over(normal, QPoint(x, y), face), face));
                }
            }
            QVERIFY2(strongest >= 3.0, qPrintable(QString::number(strongest)));
            QVERIFY(normal != disabled);
        }
    }

  private:
    static int FindIconCommand(const char* file) {
        for (int command = 0; command < 0x10000; ++command) {
            const CommandIconSource* source = FindCommandIcon(command);
            if (source != nullptr && QLatin1String(source->file) == QLatin1String(file)) {
                return command;
            }
        }
        return -1;
    }
};

QTEST_MAIN(PaletteTest)
#include "PaletteTest.moc"
