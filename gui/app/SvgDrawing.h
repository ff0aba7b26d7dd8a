#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace tavimo {

// The pictures of the program's SVG icons that the build draws ahead at the sizes the first
// window shows (app/IconBaker.cpp) and the program reads (app/CommandIcons.cpp). Both follow
// Qt's SVG icon engine, which draws every other size: the whole drawing is scaled into the size
// asked for, its proportions kept, on a transparent picture.
//
// The drawings' outlines and lettering are in one "ink" colour, which the program replaces by
// the text colour of the palette it runs with, so that they stay readable on a dark toolbar as
// on a light one. Marks a drawing makes on its own light surfaces (the lines of text on a page, a
// bee's stripes) are drawn in a dark slate ("#2d3748") instead, which stays as it is: on a dark
// palette they would vanish into the page in the text colour. Every other colour of a drawing
// is its own.

// The size of the picture drawn of a drawing of `drawingSize` for `asked`; empty for none.
QSize DrawnSize(QSize drawingSize, QSize asked);

// The ink colour as the drawings write it.
constexpr char kDrawingInk[] = "#2b3a55";
// The SVG text `svg` with its ink in `ink` (opaque; its alpha is not used).
QByteArray WithInk(QByteArray svg, const QColor& ink);

// The file of pictures the build draws ahead for the drawing at resource path `file`, and its
// first four bytes. After them come the drawing's own width and height and whether it has ink
// (1) or not (0), then for each picture its width, height and pixels
// (QImage::Format_ARGB32_Premultiplied, row after row): for a drawing with ink, first the pixels
// with black ink, then those with white ink. Every number and pixel is a 32-bit word in the
// byte order of the machine.
QString BakedPicturesPath(const QString& file);
constexpr char kBakedPicturesMagic[4] = {'T', 'V', 'P', '2'};

// The picture of a drawing in ink `ink` from its pictures in black and in white ink (both
// premultiplied ARGB of `size`): drawing is linear in the ink's colour, so each channel lies
// that far between the two.
QImage InkedPicture(const uchar* black, const uchar* white, QSize size, const QColor& ink);

}  // namespace tavimo
