/*
 * Asks a new user for British or American English and writes the choice to the start-up record
 * passed in. The record is changed twice: on opening, with a variant worked out beforehand, and
 * again on OK with the button chosen. The caller's record must outlive the dialog, which keeps a
 * reference to it.
 */
#include "app/WelcomeDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CommandIcons.h"
#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/QtPrompter.h"
#include "app/UiText.h"
#include "settings/LanguageVariant.h"
#include "strings/AppStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {

WelcomeDialog::WelcomeDialog(StartupInfo& info, QWidget* parent) : QDialog(parent), m_info(info) {
    setObjectName(ctl::Name(ctl::welcome::kDialog));
    setProperty("helpTopic", QStringLiteral("welcome"));
    setWindowIcon(QIcon(ProgramPicture(64)));
    // The widgets come first, since loadFromRecord checks one of the radio buttons.
    createWidgets();
    loadFromRecord();
}

void WelcomeDialog::createWidgets() {
    setWindowTitle(FromCore(LoadString(ids::kWelcomeTitle)));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(UiText(ids::kWizardLanguageGroup), this);
    auto* groupLayout = new QVBoxLayout(group);
    auto* text = new QLabel(FromCore(LoadString(ids::kWelcomeText)), group);
    text->setWordWrap(true);
    // Both radio buttons have the same parent, which makes them exclusive: checking one clears the
    // other.
    m_uk = new QRadioButton(UiText(ids::kEnglishUKWide), group);
    m_uk->setObjectName(ctl::Name(ctl::welcome::kUk));
    m_us = new QRadioButton(UiText(ids::kEnglishUSAWide), group);
    m_us->setObjectName(ctl::Name(ctl::welcome::kUs));
    groupLayout->addWidget(text);
    groupLayout->addWidget(m_uk);
    groupLayout->addWidget(m_us);
    layout->addWidget(group);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Removing the "&" leaves the label without a shortcut letter.
    auto* help = buttons->addButton(UiText(ids::kHelpButton).remove(QLatin1Char('&')),
                                    QDialogButtonBox::HelpRole);
    help->setObjectName(ctl::Name(ctl::welcome::kHelp));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
    layout->addWidget(buttons);
}

void WelcomeDialog::loadFromRecord() {
    const bool uk = InitialVariantIsUK(m_info, QLocale::system().name().toStdString());
    // Applied at once, so the record holds a variant even if the dialog is dismissed with Escape,
    // which does not go through accept(). The locale name passed above has the form "en_GB".
    ApplyLanguageVariant(m_info, uk);
    (uk ? m_uk : m_us)->setChecked(true);
}

void WelcomeDialog::saveToRecord() {
    // Reading one button is enough: if British is not checked, American is.
    ApplyLanguageVariant(m_info, m_uk->isChecked());
}

void WelcomeDialog::accept() {
    // Saved before the dialog closes, so the record is up to date when exec() returns.
    saveToRecord();
    QDialog::accept();
}

}  // namespace tavimo
