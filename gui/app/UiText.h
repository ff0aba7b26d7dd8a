#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "app/QtPrompter.h"
#include "strings/StringTable.h"
#include "text/CodePage1252.h"

namespace tavimo {

// A string-table entry as a widget shows it: a marked text through the installed translators
// (under its table's context, with the source text lupdate extracted: the table's text in
// UTF-8), a format as the table holds it.
QString ShownEntryText(const StringEntry& entry);

// A string-table text for a widget ("Unknown" when the id has no text).
inline QString UiText(int id) {
    const StringEntry* entry = FindEntry(id);
    return entry != nullptr ? ShownEntryText(*entry) : QStringLiteral("Unknown");
}

// A widget's text as the code page 1252 bytes that core and the record hold.
inline std::string ToCore(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

// Loads the translations of the program and of Qt for the system's language (the program's
// from translations/ beside the program, else /usr/share/tavimo/translations; Qt's from Qt's
// own folder) and, when the program's was found, lets core's texts through them. Call once,
// after the application object is made.
void InstallTranslations();

// The translator core's texts go through: QCoreApplication::translate on the UTF-8 source.
std::string TranslateCoreText(std::string_view context, std::string_view source);

}  // namespace tavimo
