/*
 * Paints a browse button's picture in code from its control id, in three layers: a blank face from
 * TwoStateButton, a symbol in a square at the left, and a caption in the space to its right.
 * BrowsePicture runs the sequence and is the entry point for other files; the helpers in the
 * unnamed namespace supply shapes, colours and captions. They all share one QPainter and leave
 * their pen and brush behind, so each step sets its own before it draws. Symbol sizes are mostly
 * fractions of the square's width, which lets the same code serve different button sizes.
 */
#include "browse/BrowsePictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "app/ControlIds.h"
#include "app/PaletteColours.h"
#include "browse/BrowseView.h"
#include "maintenance/TwoStateButton.h"

namespace tavimo {
namespace {

// The colours of one drawing: the palette's button face and text, and the symbols' own colours
// made legible on that face.
// Marks drawn on a picture's own light surfaces (the pad's squares, the bee's stripes), which
// stay dark on any face.
const QColor kPaperInk(0x18, 0x20, 0x1c);

// Members are initialised in the order they are declared, and the four symbol colours are computed
// from face, so face has to stay first. BrowsePicture builds a new one on each call, so no colour
// is held over from an earlier drawing.
struct Colours {
    QColor face = ButtonFace();
    QColor ink = ButtonInk();
    QColor green = Legible(QColor(0x1c, 0xa0, 0x3c), face);
    QColor darkRed = Legible(QColor(0x9a, 0x12, 0x12), face);
    QColor red = Legible(QColor(0xd8, 0x20, 0x20), face);
    QColor blue = Legible(QColor(0x1c, 0x50, 0xa0), face);
};

// One vertical side of the rectangle is the base and the tip lies halfway up the other, so the
// triangle fills the rectangle and takes its proportions from it.
QPainterPath Triangle(const QRectF& r, bool right) {
    QPainterPath path;
    if (right) {
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right(), r.center().y());
        path.lineTo(r.left(), r.bottom());
    } else {
        path.moveTo(r.right(), r.top());
        path.lineTo(r.left(), r.center().y());
        path.lineTo(r.right(), r.bottom());
    }
    path.closeSubpath();
    return path;
}

// The same construction turned on its side: the base is the bottom edge when up is true and the
// top edge otherwise, with the tip at the middle of the opposite edge.
QPainterPath UpDown(const QRectF& r, bool up) {
    QPainterPath path;
    if (up) {
        path.moveTo(r.left(), r.bottom());
        path.lineTo(r.center().x(), r.top());
        path.lineTo(r.right(), r.bottom());
    } else {
        path.moveTo(r.left(), r.top());
        path.lineTo(r.center().x(), r.bottom());
        path.lineTo(r.right(), r.top());
    }
    path.closeSubpath();
    return path;
}

// Expects a square: heights are worked out from the width too, and the cone's lower corner is
// measured from the bottom edge. With w = 20 the box spans heights 6.4 to 13.6 and the cone opens
// from there to 1.6 and 18.4.
void Speaker(QPainter& p, const QRectF& r, const QColor& ink) {
    const qreal w = r.width();
    QPainterPath path;
    path.addRect(QRectF(r.left(), r.top() + w * 0.32, w * 0.22, w * 0.36));
    // The cone starts on the box's right edge and only touches it. An overlap would show as a
    // hole, because a QPainterPath fills by the odd-even rule unless told otherwise.
    path.moveTo(r.left() + w * 0.22, r.top() + w * 0.32);
    path.lineTo(r.left() + w * 0.5, r.top() + w * 0.08);
    path.lineTo(r.left() + w * 0.5, r.bottom() - w * 0.08);
    path.lineTo(r.left() + w * 0.22, r.top() + w * 0.68);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
    p.setPen(QPen(ink, std::max<qreal>(1.2, w / 14)));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, with zero at three o'clock and positive angles
    // anticlockwise. Starting at -50 degrees and sweeping 100 gives a curve that bulges to the
    // right, away from the cone.
    p.drawArc(QRectF(r.left() + w * 0.35, r.top() + w * 0.25, w * 0.35, w * 0.5), -50 * 16,
              100 * 16);
    p.drawArc(QRectF(r.left() + w * 0.35, r.top() + w * 0.08, w * 0.6, w * 0.84), -50 * 16,
              100 * 16);
}

// The head is centred on the end point instead of stopping there, so the tip reaches past it. With
// width 2 the head measure is 5.2: the tip lies 3.12 beyond the end point, the base 3.12 behind
// it, and the base corners 4.16 to either side.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& ink, qreal width) {
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    // Equal end points give no direction, and the division below would be by zero.
    if (length <= 0) {
        return;
    }
    const QPointF u = d / length;
    // The unit vector turned by a right angle, used to place the two base corners on either side
    // of the shaft.
    const QPointF n(-u.y(), u.x());
    const qreal head = width * 2.6;
    QPainterPath tip;
    tip.moveTo(to + u * head * 0.6);
    tip.lineTo(to - u * head * 0.6 + n * head * 0.8);
    tip.lineTo(to - u * head * 0.6 - n * head * 0.8);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(tip);
}

// The order matters: the wings come first so that the body covers their lower ends, then the
// stripes go on the body, and the head is last.
void Bee(QPainter& p, const QRectF& r, const QColor& ink) {
    const qreal w = r.width();
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(0xcf, 0xe8, 0xff));
    p.drawEllipse(QRectF(r.left() + w * 0.25, r.top(), w * 0.3, w * 0.38));
    p.drawEllipse(QRectF(r.left() + w * 0.48, r.top() + w * 0.02, w * 0.3, w * 0.36));
    const QRectF body(r.left() + w * 0.08, r.top() + w * 0.32, w * 0.78, w * 0.5);
    p.setBrush(QColor(0xf5, 0xc4, 0x10));
    p.drawEllipse(body);
    // The stripes are plain rectangles of the body's full height, and the clip trims them to the
    // ellipse. The restore below must come before the head is drawn, since the head sticks out
    // past the body and would be cut off.
    p.save();
    QPainterPath clip;
    clip.addEllipse(body);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaperInk);
    for (int i = 0; i < 2; ++i) {
        // The stripes cover 0.30 to 0.42 and 0.54 to 0.66 of the body's width.
        p.drawRect(QRectF(body.left() + body.width() * (0.3 + 0.24 * i), body.top(),
                          body.width() * 0.12, body.height()));
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(r.right() - w * 0.2, r.top() + w * 0.42, w * 0.2, w * 0.24));
}

// A large caption is drawn bold and sized from the button's height; the default is the small size,
// so most entries give only the text.
struct Look {
    QString caption;
    bool bigCaption = false;
};

// Each text is written out as a literal inside its translate() call because Qt's lupdate collects
// strings from the source that way. The lookup runs on every drawing, so a translator installed
// later takes effect when the picture is next drawn. An unlisted id gets an empty caption.
Look LookOf(int id) {
    switch (id) {
        case ctl::browse::kPlay:
            return {QCoreApplication::translate("BrowsePictures", "Play")};
        case ctl::browse::kFast:
            return {QCoreApplication::translate("BrowsePictures", "Fast")};
        case ctl::browse::kBee:
            return {QCoreApplication::translate("BrowsePictures", "Bee")};
        case ctl::browse::kStop:
            return {QCoreApplication::translate("BrowsePictures", "Stop")};
        case ctl::browse::kSingle:
            return {QCoreApplication::translate("BrowsePictures", "Single")};
        case ctl::browse::kSaveToPad:
            return {QCoreApplication::translate("BrowsePictures", "Save to Scrap Pad")};
        case ctl::browse::kIncrease:
            return {QCoreApplication::translate("BrowsePictures", "I"), true};
        case ctl::browse::kDecrease:
            return {QCoreApplication::translate("BrowsePictures", "D"), true};
        case ctl::browse::kHelp:
            return {QCoreApplication::translate("BrowsePictures", "Help")};
        case ctl::browse::kOff:
            return {QCoreApplication::translate("BrowsePictures", "Off")};
        case ctl::browse::kRev:
            return {QCoreApplication::translate("BrowsePictures", "Rev")};
        case ctl::browse::kSound:
            return {QCoreApplication::translate("BrowsePictures", "K"), true};
        case ctl::browse::kToggle:
            return {QCoreApplication::translate("BrowsePictures", "T"), true};
        case ctl::browse::kSelectAudio:
            return {QCoreApplication::translate("BrowsePictures", "Select audio Device")};
        default:
            return {};
    }
}

}  // namespace

QPixmap BrowsePicture(int id, bool imageA, const QSize& size, const QFont& font) {
    const Colours colours;
    const QColor& ink = colours.ink;
    const QColor& green = colours.green;
    const QColor& red = colours.red;
    // Asked for with no text and no symbol, so that the symbol and caption below are the ones
    // drawn on it.
    QPixmap face = TwoStateButton::DrawPicture(size, QString(), TwoStateButton::Symbol::None,
                                               imageA, colours.face, font);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    // Image A moves the symbol one pixel right and down, and the caption one pixel down, which
    // makes the button look pushed in.
    const qreal shift = imageA ? 1 : 0;
    const QRectF all = QRectF(face.rect()).adjusted(1, 1, -1, -1);
    // A face 32 pixels high leaves 30 inside the one-pixel inset, so the symbol is 20 square with
    // 5 above and below. The floor of 8 keeps the symbol and the font size taken from it above
    // zero on very low buttons.
    const qreal side = std::max<qreal>(8, all.height() - 10);
    const QRectF icon(all.left() + 6 + shift, all.top() + (all.height() - side) / 2 + shift, side,
                      side);
    const qreal w = icon.width();
    const QColor lit = imageA ? green : ink;

    switch (id) {
        case ctl::browse::kPlay:
            p.setPen(Qt::NoPen);
            p.setBrush(lit);
            p.drawPath(Triangle(icon.adjusted(w * 0.2, w * 0.1, -w * 0.1, -w * 0.1), true));
            break;
        case ctl::browse::kFast:
            p.setPen(Qt::NoPen);
            p.setBrush(lit);
            // The first triangle ends at 0.5 of the width and the second starts at 0.48, so the
            // pair joins without a gap.
            p.drawPath(
                Triangle(QRectF(icon.left(), icon.top() + w * 0.15, w * 0.5, w * 0.7), true));
            p.drawPath(Triangle(
                QRectF(icon.left() + w * 0.48, icon.top() + w * 0.15, w * 0.5, w * 0.7), true));
            break;
        case ctl::browse::kBee:
            Bee(p, icon, ink);
            break;
        case ctl::browse::kStop:
            p.setPen(Qt::NoPen);
            p.setBrush(imageA ? colours.darkRed : ink);
            p.drawRect(icon.adjusted(w * 0.18, w * 0.18, -w * 0.18, -w * 0.18));
            break;
        case ctl::browse::kSingle:
            p.setPen(Qt::NoPen);
            p.setBrush(lit);
            p.drawPath(Triangle(
                QRectF(icon.left() + w * 0.1, icon.top() + w * 0.15, w * 0.55, w * 0.7), true));
            p.drawRect(QRectF(icon.left() + w * 0.7, icon.top() + w * 0.15, w * 0.15, w * 0.7));
            break;
        case ctl::browse::kRev:
            p.setPen(Qt::NoPen);
            p.setBrush(lit);
            p.drawRect(QRectF(icon.left() + w * 0.12, icon.top() + w * 0.15, w * 0.15, w * 0.7));
            p.drawPath(Triangle(
                QRectF(icon.left() + w * 0.32, icon.top() + w * 0.15, w * 0.55, w * 0.7), false));
            break;
        // The pad has its own light surface, so its lines use the fixed dark ink and not the
        // palette's text colour, which may be light. Lines at one and two thirds divide it into
        // nine squares.
        case ctl::browse::kSaveToPad: {
            const QRectF pad = icon.adjusted(w * 0.08, w * 0.08, -w * 0.08, -w * 0.08);
            p.setPen(QPen(kPaperInk, 1));
            p.setBrush(imageA ? QColor(0xff, 0xf6, 0xb0) : QColor(Qt::white));
            p.drawRect(pad);
            for (int i = 1; i < 3; ++i) {
                p.drawLine(QPointF(pad.left() + pad.width() * i / 3, pad.top()),
                           QPointF(pad.left() + pad.width() * i / 3, pad.bottom()));
                p.drawLine(QPointF(pad.left(), pad.top() + pad.height() * i / 3),
                           QPointF(pad.right(), pad.top() + pad.height() * i / 3));
            }
            break;
        }
        case ctl::browse::kIncrease:
        case ctl::browse::kDecrease:
            p.setPen(Qt::NoPen);
            p.setBrush(lit);
            p.drawPath(UpDown(icon.adjusted(w * 0.1, w * 0.2, -w * 0.1, -w * 0.2),
                              id == ctl::browse::kIncrease));
            break;
        case ctl::browse::kHelp: {
            QFont big = font;
            big.setBold(true);
            big.setPixelSize(static_cast<int>(w * 0.9));
            p.setFont(big);
            p.setPen(imageA ? green : colours.blue);
            p.drawText(icon, Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case ctl::browse::kOff: {
            const QRectF ring = icon.adjusted(w * 0.15, w * 0.15, -w * 0.15, -w * 0.15);
            p.setPen(QPen(imageA ? red : ink, std::max<qreal>(1.5, w / 9), Qt::SolidLine,
                          Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // The arc runs from 120 degrees through 300 more, ending at 60, which leaves a
            // 60-degree gap at the top for the upright stroke.
            p.drawArc(ring, 120 * 16, 300 * 16);
            p.drawLine(QPointF(ring.center().x(), ring.top() - w * 0.05),
                       QPointF(ring.center().x(), ring.center().y()));
            break;
        }
        case ctl::browse::kSound:
            Speaker(p, icon, ink);
            // The speaker looks the same in both images; the cross laid over it, and the red
            // caption further down, mark image A.
            if (imageA) {
                p.setPen(QPen(red, std::max<qreal>(2, w / 7), Qt::SolidLine, Qt::RoundCap));
                p.drawLine(icon.topLeft() + QPointF(w * 0.05, w * 0.1),
                           icon.bottomRight() - QPointF(w * 0.05, w * 0.1));
                p.drawLine(icon.bottomLeft() + QPointF(w * 0.05, -w * 0.1),
                           icon.topRight() + QPointF(-w * 0.05, w * 0.1));
            }
            break;
        case ctl::browse::kToggle: {
            const qreal pen = std::max<qreal>(1.5, w / 10);
            if (!imageA) {
                // A closed loop of arrows: in order.
                const QRectF loop = icon.adjusted(w * 0.12, w * 0.18, -w * 0.12, -w * 0.18);
                p.setPen(QPen(ink, pen));
                p.setBrush(Qt::NoBrush);
                // The arcs cover 20 to 160 and 200 to 340 degrees. The gaps at the left and right
                // hold the arrows, one pointing down and one up, so the loop reads anticlockwise.
                p.drawArc(loop, 20 * 16, 140 * 16);
                p.drawArc(loop, 200 * 16, 140 * 16);
                Arrow(p, QPointF(loop.left() + loop.width() * 0.15, loop.top() + 1),
                      QPointF(loop.left() + loop.width() * 0.05, loop.center().y() - 1), ink, pen);
                Arrow(p, QPointF(loop.right() - loop.width() * 0.15, loop.bottom() - 1),
                      QPointF(loop.right() - loop.width() * 0.05, loop.center().y() + 1), ink,
                      pen);
            } else {
                // Separate arrows down, right and up: at random.
                Arrow(p, QPointF(icon.left() + w * 0.15, icon.top() + w * 0.1),
                      QPointF(icon.left() + w * 0.15, icon.top() + w * 0.62), green, pen);
                Arrow(p, QPointF(icon.left() + w * 0.3, icon.center().y()),
                      QPointF(icon.left() + w * 0.68, icon.center().y()), green, pen);
                Arrow(p, QPointF(icon.right() - w * 0.12, icon.bottom() - w * 0.1),
                      QPointF(icon.right() - w * 0.12, icon.top() + w * 0.38), green, pen);
            }
            break;
        }
        case ctl::browse::kSelectAudio: {
            p.setPen(QPen(ink, 1.2));
            for (int i = 0; i < 3; ++i) {
                const qreal x = icon.left() + w * (0.2 + 0.3 * i);
                p.drawLine(QPointF(x, icon.top() + w * 0.08), QPointF(x, icon.bottom() - w * 0.08));
                // The remainder moves each knob on by one of three heights in image A: steps 0, 1,
                // 2 become 1, 2, 0.
                const qreal knob = icon.top() + w * (0.25 + 0.22 * ((i + (imageA ? 1 : 0)) % 3));
                p.setBrush(imageA ? green : ink);
                p.drawRect(QRectF(x - w * 0.1, knob, w * 0.2, w * 0.14));
            }
            break;
        }
        // An unknown id keeps the plain face; its caption is empty as well.
        default:
            break;
    }
    // Bee() draws the same insect for both images, so this yellow frame is what sets image A
    // apart.
    if (id == ctl::browse::kBee && imageA) {
        p.setPen(QPen(QColor(0xf5, 0xc4, 0x10), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(all.adjusted(2, 2, -2, -2), 4, 4);
    }

    const Look look = LookOf(id);
    QFont captionFont = font;
    if (look.bigCaption) {
        captionFont.setBold(true);
        captionFont.setPixelSize(static_cast<int>(std::max<qreal>(10, all.height() * 0.5)));
    } else {
        // An inner height of 30 gives 9.6, cut to 9 pixels; the limits hold small captions between
        // 9 and 13.
        captionFont.setPixelSize(static_cast<int>(std::clamp<qreal>(all.height() * 0.32, 9, 13)));
    }
    p.setFont(captionFont);
    p.setPen(id == ctl::browse::kSound && imageA ? red : ink);
    // Leaves 3 pixels free on each side of the caption. Word wrap lets a long one such as the
    // scrap pad's take several lines.
    const QRectF text(icon.right() + 3, all.top() + 2 + shift, all.right() - icon.right() - 6,
                      all.height() - 4);
    p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, look.caption);
    return face;
}

}  // namespace tavimo
