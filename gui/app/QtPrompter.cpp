/*
 * Turns core's messages and questions into modal Qt boxes and the button pressed back into core's
 * Answer. Both kinds of box take the same path: text and caption go through FromCore, the icon
 * through ToQt, and the texts of refused folder links are added just before the box runs. Each
 * call blocks until the user has answered.
 */
#include "app/QtPrompter.h"

#include <QMessageBox>
#include <QString>

#include "app/FileSafety.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A message caused by a linked folder that was refused names the link below its own text.
void AddRefusedLinks(QMessageBox& box) {
    const std::string links = TakeFolderLinkTexts();
    if (!links.empty()) {
        box.setInformativeText(FromCore(links));
    }
}

}  // namespace

QString FromCore(std::string_view text) {
    QString s = QString::fromStdString(Cp1252ToUtf8(text));
    // Qt breaks lines at "\n" alone, so "a\r\nb" becomes "a\nb"; a lone "\r" is kept.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

void QtPrompter::Inform(std::string_view text, std::string_view caption, MessageIcon icon) {
    QMessageBox box(ToQt(icon), FromCore(caption), FromCore(text), QMessageBox::Ok, m_owner);
    AddRefusedLinks(box);
    box.exec();
}

Answer QtPrompter::Ask(std::string_view text, std::string_view caption, MessageButtons buttons,
                       MessageIcon icon) {
    QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
    switch (buttons) {
        case MessageButtons::Ok:
            qtButtons = QMessageBox::Ok;
            break;
        case MessageButtons::OkCancel:
            qtButtons = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MessageButtons::YesNo:
            qtButtons = QMessageBox::Yes | QMessageBox::No;
            break;
        case MessageButtons::YesNoCancel:
            qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
    }
    QMessageBox box(ToQt(icon), FromCore(caption), FromCore(text), qtButtons, m_owner);
    AddRefusedLinks(box);
    // Escape also ends up here as a button: Qt reports Cancel where the box has one, No for a
    // Yes/No box, and Ok when that is the only button. The default case therefore covers Ok.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return Answer::Ok;
    }
}

}  // namespace tavimo
