/*
 * Connects Qt's translators to the program's string table and to core's texts. Both kinds of text
 * are looked up by their UTF-8 source under a context; table texts come back as QString for
 * widgets, core's as code page 1252 bytes. InstallTranslations needs the application object, which
 * owns the translators.
 */
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "app/UiText.h"

namespace tavimo {
namespace {

QString Translate(std::string_view context, std::string_view source) {
    // translate() wants zero-terminated strings, which a string_view does not promise, hence the
    // copies.
    const std::string key = Cp1252ToUtf8(source);
    return QCoreApplication::translate(std::string(context).c_str(), key.c_str());
}

// Loads `name` for the system's language from the first folder that has it; false when none
// has.
bool Install(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder)) {
            // installTranslator does not take ownership, but the application is the translator's
            // parent and deletes it. One that failed to load is deleted by the unique_ptr.
            QCoreApplication::installTranslator(translator.release());
            return true;
        }
    }
    return false;
}

}  // namespace

QString ShownEntryText(const StringEntry& entry) {
    QString text = entry.Translatable() ? Translate(entry.context, entry.text)
                                        : QString::fromStdString(Cp1252ToUtf8(entry.text));
    // Done after the lookup, because the key has to be the table's text with its "\r\n" unchanged.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string TranslateCoreText(std::string_view context, std::string_view source) {
    return ToCore(Translate(context, source));
}

void InstallTranslations() {
    const QString program = QCoreApplication::applicationDirPath();
    Install(QStringLiteral("tavimo"), {program + QStringLiteral("/translations"),
                                       QStringLiteral("/usr/share/tavimo/translations")});
    Install(QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    // Set whether or not a translation was found: without one, translate() gives back the source
    // text.
    SetTextTranslator(&TranslateCoreText);
}

}  // namespace tavimo
