#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

#include "app/QtPrompter.h"
#include "strings/StringTable.h"
#include "text/CodePage1252.h"

namespace tavimo {

// A string-table text for a widget, through the one translation hook of the program's
// windows: the string table's text is the source language, and an installed translator may
// give the text in another (none is installed, so the text is the string table's).
inline QString UiText(int id) {
    return QCoreApplication::translate("tavimo", FromCore(LoadString(id)).toUtf8().constData());
}

// A widget's text as the code page 1252 bytes that core and the record hold.
inline std::string ToCore(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

}  // namespace tavimo
