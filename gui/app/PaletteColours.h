#pragma once

#include <QColor>
#include <QPalette>

namespace tavimo {

// The contrast ratio of two colours as the web's accessibility guidelines define it: from 1 (the
// same brightness) to 21 (black on white). 3 is the least for pictures and large text.
double ContrastRatio(const QColor& a, const QColor& b);

// `colour`, made lighter on a dark `background` or darker on a light one, as little as gives it
// a contrast ratio of at least `ratio` (or as far as it goes); unchanged when it has that.
QColor Legible(const QColor& colour, const QColor& background, double ratio = 3.0);

// The face and the text colour of buttons in the application palette: the ground the program's
// picture buttons are drawn on.
QColor ButtonFace();
QColor ButtonInk();

// A dark palette of the kind dark desktop themes give (light text on dark grey, a blue
// highlight), with their paler disabled texts: what the screenshots and the tests show the
// windows in to see that they stay readable.
QPalette DarkPalette();

}  // namespace tavimo
