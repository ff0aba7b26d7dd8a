#include "app/MailSender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/UiText.h"
#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

// Removes a copy made for the mail alone and the folder made for it.
void RemoveCopy(const QString& file) {
    QFile::remove(file);
    QDir().rmdir(QFileInfo(file).path());
}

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

bool MailSender::send(const QString& file, const QString& subject, QString& reason, bool copy) {
    const auto fail = [&](QString why) {
        reason = std::move(why);
        if (copy) {
            RemoveCopy(file);
        }
        return false;
    };
    const QString program = QStandardPaths::findExecutable(m_program);
    if (program.isEmpty()) {
        return fail(UiText(ids::kMailNoCommand).arg(m_program));
    }
    // The folder of the command's status and error output: it is removed once they have been
    // read, and left behind (in the temporary folder) when the mail program outlives the watch.
    auto work =
        std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tavimo-mail-XXXXXX"));
    work->setAutoRemove(false);
    if (!work->isValid()) {
        return fail(UiText(ids::kMailCommandFailed).arg(-1));
    }
    const QString status = work->filePath(QStringLiteral("status"));
    const QString errors = work->filePath(QStringLiteral("errors"));
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QStringLiteral("-c"), QString::fromLatin1(kStatusShell),
                          QStringLiteral("sh"), status, program, QStringLiteral("--attach"), file,
                          QStringLiteral("--subject"), subject});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(errors);
    if (!process.startDetached()) {
        work->remove();
        return fail(UiText(ids::kMailCommandFailed).arg(-1));
    }

    auto* timer = new QTimer(this);
    timer->setInterval(kPollMs);
    const int rounds = std::max(1, m_watchMs / kPollMs);
    connect(timer, &QTimer::timeout, this, [=, this, round = 0]() mutable {
        QFile written(status);
        const bool ended = written.open(QIODevice::ReadOnly);
        if (!ended && ++round < rounds) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (!ended) {
            // Still running: the mail program has it, and it is taken to have worked.
            emit sent();
            return;
        }
        bool ok = false;
        const int code = QString::fromLatin1(written.readAll()).trimmed().toInt(&ok);
        written.close();
        if (ok && code == 0) {
            work->remove();
            emit sent();
            return;
        }
        QString why = ReasonForStatus(ok ? code : -1);
        QFile err(errors);
        if (err.open(QIODevice::ReadOnly)) {
            const QString said = QString::fromLocal8Bit(err.readAll()).trimmed();
            if (!said.isEmpty()) {
                why += QStringLiteral("\n") + said.section(QLatin1Char('\n'), -1);
            }
        }
        err.close();
        work->remove();
        if (copy) {
            RemoveCopy(file);
        }
        emit failed(why);
    });
    timer->start();
    return true;
}

}  // namespace tavimo
