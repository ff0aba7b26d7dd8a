/*
 * Makes the import pages' labels, each owned by the parent it is given.
 */
#include "transfer/ImportPageLabels.h"

#include <QLabel>

#include "app/ControlIds.h"
#include "app/UiText.h"

namespace tavimo {

QLabel* WrappedLabel(int text, QWidget* parent) {
    auto* label = new QLabel(UiText(text), parent);
    label->setWordWrap(true);
    return label;
}

QLabel* ValueLabel(int id, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(ctl::Name(id));
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    // Keeps an empty box one line high: a 16-pixel font gives at least 24.
    label->setMinimumHeight(label->fontMetrics().height() + 8);
    return label;
}

}  // namespace tavimo
