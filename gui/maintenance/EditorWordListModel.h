#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace tavimo {

// The dictionary editor's word list: the words as core lists them (code page 1252), turned into
// display text only for the rows a view asks for, so that ten thousand words fill at once.
class EditorWordListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    void setWords(std::vector<std::string> words);
    const std::vector<std::string>& words() const { return m_words; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    std::vector<std::string> m_words;
};

}  // namespace tavimo
