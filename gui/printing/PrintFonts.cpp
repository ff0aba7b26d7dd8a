#include "printing/PrintFonts.h"

namespace tavimo {

QFont ReportFont() {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    return font;
}

QFont ScrapPadPrintFont() {
    QFont font = ReportFont();
    font.setPointSize(12);
    return font;
}

}  // namespace tavimo
