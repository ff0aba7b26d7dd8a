/*
 * A spin box that works on raw text: typing is not restricted to numbers, and the number is read
 * from the text when an arrow is used.
 */
#include "settings/TextSpinBox.h"

#include <QLineEdit>
#include <algorithm>

#include "text/FixedText.h"

namespace tavimo {

TextSpinBox::TextSpinBox(int lo, int hi, int maxChars, QWidget* parent)
    : QAbstractSpinBox(parent), m_lo(lo), m_hi(hi) {
    lineEdit()->setMaxLength(maxChars);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TextSpinBox::edited);
    const int digits = static_cast<int>(QString::number(hi).size());
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(digits + 3, QLatin1Char('0'))) + 24);
}

QString TextSpinBox::value() const {
    return lineEdit()->text();
}

void TextSpinBox::setValue(const QString& text) {
    lineEdit()->setText(text);
}

void TextSpinBox::stepBy(int steps) {
    const int current = TextToNumber(value().toStdString());
    // With a range of 1 to 20, 19 stepped by 10 gives 20; the filter sees this limited value.
    const int next = std::clamp(current + steps, m_lo, m_hi);
    if (m_filter && !m_filter(steps, next)) {
        return;
    }
    setValue(QString::number(next));
    lineEdit()->selectAll();
    // QLineEdit emits textEdited for typing but not for setText, so a step has to announce itself.
    emit edited(value());
}

QValidator::State TextSpinBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TextSpinBox::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

}  // namespace tavimo
