#pragma once

#include <QDir>
#include <QSettings>
#include <QString>
#include <filesystem>

#include "support/TempFolder.h"

namespace tavimo::test {

// A fresh installation folder (with an empty, sound dictionary file when asked) made the current
// folder, as the program expects at its start, with the program's settings cleared. The folder
// that was current before comes back when the object goes, before the installation is removed.
class CurrentInstallation {
  public:
    explicit CurrentInstallation(bool withDictionaryFile) : m_before(QDir::currentPath()) {
        QSettings(QStringLiteral("Norvail"), QStringLiteral("Tavimo")).clear();
        MakeInstallationFolders(m_folder.path(), withDictionaryFile);
        QDir::setCurrent(QString::fromStdString(m_folder.path().string()));
    }
    ~CurrentInstallation() { QDir::setCurrent(m_before); }
    CurrentInstallation(const CurrentInstallation&) = delete;
    CurrentInstallation& operator=(const CurrentInstallation&) = delete;

    const std::filesystem::path& path() const { return m_folder.path(); }

  private:
    QString m_before;
    TempFolder m_folder;
};

}  // namespace tavimo::test
