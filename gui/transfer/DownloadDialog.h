#pragma once

#include <QDialog>
#include <atomic>
#include <memory>
#include <thread>

#include "transfer/BeeFileDownload.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tavimo {

class AppState;
class FtpClient;

// "Download spelling bee text files via  norvail ftp site" (dialog 137). The download runs on a
// worker thread, so the dialog keeps painting and shows each step; OK (or closing the dialog)
// cancels a download under way, waits for its connection to close and then ends the dialog.
class DownloadDialog : public QDialog {
    Q_OBJECT
  public:
    // `makeClient` makes the FTP client of each download (null: none, nothing is done); the
    // download module's when empty.
    DownloadDialog(AppState& state, QWidget* parent = nullptr,
                   std::function<std::unique_ptr<FtpClient>()> makeClient = {});
    ~DownloadDialog() override;

    bool downloading() const { return m_worker.joinable(); }
    void done(int result) override;

  signals:
    // Emitted on the dialog's thread when a download has ended.
    void downloadFinished();

  private:
    void createWidgets();
    void connectWidgets();
    void loadFromRecord();
    void startDownload();
    void finishDownload();
    void stopDownload();

    AppState& m_state;
    std::function<std::unique_ptr<FtpClient>()> m_makeClient;
    QRadioButton* m_configured = nullptr;
    QRadioButton* m_direct = nullptr;
    QCheckBox* m_passive = nullptr;
    QRadioButton* m_newOnly = nullptr;
    QRadioButton* m_all = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_downloaded = nullptr;
    QLabel* m_notOverwritten = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_help = nullptr;
    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
};

}  // namespace tavimo
