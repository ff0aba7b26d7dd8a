#include "app/MailSender.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/UiText.h"
#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

// Runs the mail command given as its arguments after the status file's name and writes the
// command's exit status to that file once it ends (through a second name, so that a half
// written status is never read). The names arrive as arguments, never as shell text.
constexpr char kStatusShell[] =
    "status=$1; shift; \"$@\"; code=$?; echo $code > \"$status.part\" && mv \"$status.part\" "
    "\"$status\"";

constexpr int kPollMs = 100;

// The user's words for an exit status of xdg-email (its manual's list).
QString ReasonForStatus(int code) {
    switch (code) {
        case 3:
            return UiText(ids::kMailNoMailProgram);
        case 2:
        case 5:
            return UiText(ids::kMailFileUnreadable);
        default:
            return UiText(ids::kMailCommandFailed).arg(code);
    }
}

}  // namespace

MailSender::MailSender(QString program, QObject* parent)
    : QObject(parent), m_program(std::move(program)) {}

bool MailSender::send(const QString& file, const QString& subject, QString& reason) {
    const QString program = QStandardPaths::findExecutable(m_program);
    const QString shell = QStringLiteral("/bin/sh");
    if (program.isEmpty()) {
        reason = UiText(ids::kMailNoCommand).arg(m_program);
        return false;
    }
    // The folder of the command's status and error output: it is removed once they have been
    // read, and left behind (in the temporary folder) when the mail program outlives the watch.
    auto work =
        std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tavimo-mail-XXXXXX"));
    work->setAutoRemove(false);
    if (!work->isValid()) {
        reason = UiText(ids::kMailCommandFailed).arg(-1);
        return false;
    }
    const QString status = work->filePath(QStringLiteral("status"));
    const QString errors = work->filePath(QStringLiteral("errors"));
    QProcess process;
    process.setProgram(shell);
    process.setArguments({QStringLiteral("-c"), QString::fromLatin1(kStatusShell),
                          QStringLiteral("sh"), status, program, QStringLiteral("--attach"), file,
                          QStringLiteral("--subject"), subject});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(errors);
    if (!process.startDetached()) {
        work->remove();
        reason = UiText(ids::kMailCommandFailed).arg(-1);
        return false;
    }

    auto* timer = new QTimer(this);
    timer->setInterval(kPollMs);
    const int rounds = std::max(1, m_watchMs / kPollMs);
    connect(timer, &QTimer::timeout, this,
            [this, timer, work, status, errors, rounds, round = 0]() mutable {
                QFile file(status);
                if (!file.open(QIODevice::ReadOnly)) {
                    if (++round < rounds) {
                        return;
                    }
                    // Still running: the mail program has it, and it is taken to have worked.
                    timer->stop();
                    timer->deleteLater();
                    emit sent();
                    return;
                }
                {
                    bool ok = false;
                    const int code = QString::fromLatin1(file.readAll()).trimmed().toInt(&ok);
                    if (ok && code == 0) {
                        emit sent();
                    } else {
                        QString reason = ReasonForStatus(ok ? code : -1);
                        QFile err(errors);
                        if (err.open(QIODevice::ReadOnly)) {
                            const QString said = QString::fromLocal8Bit(err.readAll()).trimmed();
                            if (!said.isEmpty()) {
                                reason +=
                                    QStringLiteral("\n") + said.section(QLatin1Char('\n'), -1);
                            }
                        }
                        emit failed(reason);
                    }
                }
                file.close();
                timer->stop();
                timer->deleteLater();
                work->remove();
            });
    timer->start();
    return true;
}

}  // namespace tavimo
