#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace tavimo {

// How the program draws its SVG icons, the same at run time (app/CommandIcons.cpp) and in the
// build, which draws them ahead at the sizes the first window shows (app/IconBaker.cpp). Both
// follow Qt's SVG icon engine: the whole drawing is scaled into the size asked for, its
// proportions kept, on a transparent picture.

// The size of the picture drawn of a drawing of `drawingSize` for `asked`; empty for none.
QSize DrawnSize(QSize drawingSize, QSize asked);

// The picture of `renderer`'s drawing at `size` (a DrawnSize).
QImage DrawSvg(QSvgRenderer& renderer, QSize size);

// The file of pictures the build draws ahead for the drawing at resource path `file`, and its
// first four bytes. After them come the drawing's own width and height, then for each picture
// its width, height and pixels (QImage::Format_ARGB32_Premultiplied, row after row), every
// number and pixel a 32-bit word in the byte order of the machine.
QString BakedPicturesPath(const QString& file);
constexpr char kBakedPicturesMagic[4] = {'T', 'V', 'P', '1'};

}  // namespace tavimo
