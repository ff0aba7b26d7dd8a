#include "printing/PrintFonts.h"

#include <QFontDatabase>

namespace tavimo {

QFont ReportFont() {
    // "Courier" is whatever fixed-pitch font fontconfig substitutes on the machine (Nimbus Mono
    // PS where the URW fonts are installed, else DejaVu Sans Mono), and a desktop session may
    // substitute otherwise than a terminal: the family that the program's packages bring is
    // named outright where it is installed, so that the windows, their printing and
    // tavimo-admin's print use one font.
    static const QString kFamily = QStringLiteral("DejaVu Sans Mono");
    QFont font(QFontDatabase::hasFamily(kFamily) ? kFamily : QStringLiteral("Courier"));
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
