#include "app/SvgDrawing.h"


namespace tavimo {

QSize DrawnSize(QSize drawingSize, QSize asked) {
    if (!drawingSize.isNull()) {
        drawingSize.scale(asked, Qt::KeepAspectRatio);
    }
    return drawingSize.isEmpty() ? QSize() : drawingSize;
}

QString BakedPicturesPath(const QString& file) {
    // ":/icons/save.svg" -> ":/baked/icons/save.svg.pictures"
    return QStringLiteral(":/baked/") + file.mid(2) + QStringLiteral(".pictures");
}

}  // namespace tavimo
