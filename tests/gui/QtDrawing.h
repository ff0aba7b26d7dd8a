#pragma once

// What Qt's own SVG icon engine draws of one of the program's drawings, in a given ink, for the
// tests that check the program's icons against it.
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "app/SvgDrawing.h"

namespace tavimo::test {

// Qt's picture of the drawing at resource path `file` with its ink in `ink`, at `size`.
inline QImage QtDrawing(const QString& file, const QColor& ink, QSize size,
                        QIcon::Mode mode = QIcon::Normal) {
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly)) {
        return {};
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drawing.svg"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(WithInk(svg.readAll(), ink)) < 0) {
        return {};
    }
    out.close();
    return QIcon(path).pixmap(size, 1.0, mode).toImage();
}

// The largest difference of one colour channel or alpha between two pictures of one size
// (premultiplied), or 256 when their sizes differ.
inline int LargestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return 256;
    }
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])),
                                std::abs(qGreen(p[col]) - qGreen(q[col])),
                                std::abs(qBlue(p[col]) - qBlue(q[col])),
                                std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
        }
    }
    return largest;
}

}  // namespace tavimo::test
