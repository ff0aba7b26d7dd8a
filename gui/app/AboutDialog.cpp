/*
 * Builds the About dialog: the program's picture beside enlarged bold text, above an OK button
 * that closes it.
 */
#include "app/AboutDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/CommandIcons.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "strings/AppStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(ctl::Name(ctl::about::kDialog));
    setWindowTitle(UiText(ids::kAboutTitle));
    // The F1 help looks for this property on a widget and then on its parents, so it covers the
    // dialog's children too.
    setProperty("helpTopic", QStringLiteral("about"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = NewProgramPictureLabel(64, this);
    auto* text = new QLabel(UiText(ids::kAboutText), this);
    text->setObjectName(QStringLiteral("aboutText"));
    QFont font = text->font();
    // Scales the label's own font size, so 10 points become 14.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    text->setFont(font);
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

}  // namespace tavimo
