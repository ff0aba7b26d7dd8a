#pragma once

#include <QImage>
#include <QSize>

namespace tavimo {

// The pictures of the program's SVG icons that the build draws ahead at the sizes the first
// window shows (app/IconBaker.cpp) and the program reads (app/CommandIcons.cpp). Both follow
// Qt's SVG icon engine, which draws every other size: the whole drawing is scaled into the size
// asked for, its proportions kept, on a transparent picture.

// The size of the picture drawn of a drawing of `drawingSize` for `asked`; empty for none.
QSize DrawnSize(QSize drawingSize, QSize asked);

// The file of pictures the build draws ahead for the drawing at resource path `file`, and its
// first four bytes. After them come the drawing's own width and height, then for each picture
// its width, height and pixels (QImage::Format_ARGB32_Premultiplied, row after row), every
// number and pixel a 32-bit word in the byte order of the machine.
QString BakedPicturesPath(const QString& file);
constexpr char kBakedPicturesMagic[4] = {'T', 'V', 'P', '1'};

}  // namespace tavimo
