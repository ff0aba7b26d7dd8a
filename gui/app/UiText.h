#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "app/QtPrompter.h"
#include "strings/StringTable.h"
#include "text/CodePage1252.h"

namespace tavimo {

// A string-table text for a widget.
inline QString UiText(int id) {
    return FromCore(LoadString(id));
}

// A widget's text as the code page 1252 bytes that core and the record hold.
inline std::string ToCore(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

}  // namespace tavimo
