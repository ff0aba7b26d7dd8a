#pragma once

#include <QFont>

namespace tavimo {

// The report windows' font: "Courier" (fontconfig's fixed-pitch substitute), normal weight,
// fixed pitch, at the default size.
QFont ReportFont();
// The scrap pad's font for printing: "Courier" 12 points, normal weight, fixed pitch.
QFont ScrapPadPrintFont();

}  // namespace tavimo
