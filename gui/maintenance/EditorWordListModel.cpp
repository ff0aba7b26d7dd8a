/*
 * Holds the editor's words as core's byte strings and converts a word with FromCore when a view
 * asks for its row.
 */
#include "maintenance/EditorWordListModel.h"

#include "app/QtPrompter.h"

namespace tavimo {

void EditorWordListModel::setWords(std::vector<std::string> words) {
    // The reset makes attached views drop their old rows and indexes before the words change.
    beginResetModel();
    m_words = std::move(words);
    endResetModel();
}

int EditorWordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_words.size());
}

QVariant EditorWordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(m_words.size()) ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return FromCore(m_words[static_cast<std::size_t>(index.row())]);
}

}  // namespace tavimo
