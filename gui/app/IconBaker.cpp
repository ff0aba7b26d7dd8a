// Draws an SVG drawing ahead, in the build, at the sizes the program's first window shows it, so
// that a start takes the pictures instead of parsing and drawing the SVG (app/CommandIcons.cpp);
// the file it writes is laid out as app/SvgDrawing.h says. A drawing with ink is drawn twice, in
// black and in white ink, from which the program makes the picture in any ink.
// Usage: tavimo-icon-baker SVG OUTPUT SIZE...   (each SIZE a square the picture is fitted into)
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

#include "app/SvgDrawing.h"

namespace {

// The picture of `renderer`'s drawing at `size` (a DrawnSize), as Qt's SVG icon engine draws
// it: the whole drawing on a transparent picture.
QImage DrawSvg(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0x00000000);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fputs("usage: tavimo-icon-baker SVG OUTPUT SIZE...\n", stderr);
        return 2;
    }
    QFile svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tavimo-icon-baker: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray text = svg.readAll();
    const bool inked = text.contains(tavimo::kDrawingInk);
    QSvgRenderer renderer(tavimo::WithInk(text, Qt::black));
    QSvgRenderer whiteInk(tavimo::WithInk(text, Qt::white));
    if (!renderer.isValid() || !whiteInk.isValid()) {
        std::fprintf(stderr, "tavimo-icon-baker: %s is not a drawing\n", argv[1]);
        return 1;
    }
    QByteArray out(tavimo::kBakedPicturesMagic, sizeof tavimo::kBakedPicturesMagic);
    const auto put = [&out](int value) {
        const auto word = static_cast<quint32>(value);
        out.append(reinterpret_cast<const char*>(&word), sizeof word);
    };
    put(renderer.defaultSize().width());
    put(renderer.defaultSize().height());
    put(inked ? 1 : 0);
    for (int i = 3; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        const QSize size = tavimo::DrawnSize(renderer.defaultSize(), QSize(side, side));
        if (size.isEmpty()) {
            continue;
        }
        put(size.width());
        put(size.height());
        for (QSvgRenderer* drawing : {&renderer, &whiteInk}) {
            const QImage image = DrawSvg(*drawing, size);
            for (int y = 0; y < image.height(); ++y) {
                out.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                           image.width() * 4);
            }
            if (!inked) {
                break;
            }
        }
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "tavimo-icon-baker: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
