#pragma once

#include <QObject>
#include <QString>

class QTimer;

namespace tavimo {

// Hands a file to the desktop's mail program as a new message's attachment, through
// `xdg-email --attach FILE --subject TITLE`. The mail command is started detached: a mail
// program that stays open while the user writes never holds this program up, and lives on when
// this program ends. A small shell between the two writes the command's exit status and error
// output to files, which are looked at on a timer, so that a desktop without a mail program is
// reported after all.
class MailSender : public QObject {
    Q_OBJECT
  public:
    // `program` is looked up on PATH (tests put a stand-in of their own first on it).
    explicit MailSender(QString program = QStringLiteral("xdg-email"), QObject* parent = nullptr);

    // Starts the mail command for `file` with `subject`. False with the reason in `reason` when
    // it cannot even start (no such program); a later failure arrives as failed(). A `copy`
    // made for the mail alone is removed, with its folder, when the mail command fails.
    bool send(const QString& file, const QString& subject, QString& reason, bool copy = false);

  signals:
    // The mail command ended with a failure; `reason` says why in the user's words.
    void failed(const QString& reason);
    // The mail command ended without a failure.
    void sent();

  private:
    QString m_program;
    // How long the command is watched for its status before it is taken to have opened the
    // mail program (which may keep the command running for as long as it is open).
    int m_watchMs = 60000;
};

}  // namespace tavimo
