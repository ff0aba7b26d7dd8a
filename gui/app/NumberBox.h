#pragma once

#include <QComboBox>

#include "settings/ListLimits.h"

namespace tavimo {

// Fills a number box with one row for each value of `limit`, lowest first.
inline void FillNumberBox(QComboBox* box, const ListLimit& limit) {
    for (int value = limit.lo; value <= limit.hi; ++value) {
        box->addItem(QString::number(value));
    }
}

}  // namespace tavimo
