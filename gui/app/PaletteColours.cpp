/*
 * Measures how readable one colour is on another, shifts a colour until it is readable enough, and
 * supplies button colours and a fixed dark palette. Legible tests each candidate with
 * ContrastRatio, which compares the luminances built from linearised channels. The button colours
 * come from the application palette at each call, so nothing is cached here.
 */
#include "app/PaletteColours.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace tavimo {
namespace {

// Undoes the sRGB curve, so channel 128 gives about 0.22, not 0.5.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

}  // namespace

// Argument order does not matter, and alpha is ignored. The 0.05 keeps the divisor above zero for
// black.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Legible(const QColor& colour, const QColor& background, double ratio) {
    if (ContrastRatio(colour, background) >= ratio) {
        return colour;
    }
    // Towards white on a ground darker than mid grey, towards black on a lighter one.
    const bool lighten = Luminance(background) < 0.18;
    // At luminance 0.18 white gives 1.05 / 0.23, about 4.57, and black 0.23 / 0.05 = 4.6, so the
    // chosen end can reach any ratio up to about 4.5.
    const QColor end = lighten ? QColor(Qt::white) : QColor(Qt::black);
    QColor mixed = colour;
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        // Each step mixes from the original colour, so steps do not compound; step 20 is the end
        // colour itself, returned even if `ratio` is out of reach.
        mixed = QColor::fromRgbF(
            static_cast<float>(colour.redF() + (end.redF() - colour.redF()) * t),
            static_cast<float>(colour.greenF() + (end.greenF() - colour.greenF()) * t),
            static_cast<float>(colour.blueF() + (end.blueF() - colour.blueF()) * t),
            colour.alphaF());
        if (ContrastRatio(mixed, background) >= ratio) {
            break;
        }
    }
    return mixed;
}

QColor ButtonFace() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor ButtonInk() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::ButtonText);
}

QPalette DarkPalette() {
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor text(0xee, 0xee, 0xee);
    const QColor disabled(0x80, 0x80, 0x80);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xb0, 0x8c, 0xff));
    // The calls above set every colour group, so the disabled overrides must come after them.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return palette;
}

}  // namespace tavimo
