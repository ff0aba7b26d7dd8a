#pragma once

#include <QFont>

namespace tavimo {

// The report windows' font: DejaVu Sans Mono where it is installed, else "Courier"
// (fontconfig's fixed-pitch substitute), normal weight, fixed pitch, at the default size.
QFont ReportFont();
// The scrap pad's font for printing: the report font at 12 points.
QFont ScrapPadPrintFont();

}  // namespace tavimo
