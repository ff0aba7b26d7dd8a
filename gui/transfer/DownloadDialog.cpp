/*
 * Lets the user choose how to fetch the bee text files, runs one download at a time and shows its
 * progress. A click on Download copies the choices, settings and program folder on the dialog's
 * thread, and a worker thread passes them to DownloadBeeFiles. Reports come back through
 * QueuedView, which posts them to the dialog's event loop; the worker's last act is to post
 * finishDownload, which joins it. A joinable m_worker is what marks the dialog as busy, so a run
 * counts as under way until that join. m_cancel is how the dialog tells the worker to stop.
 */
#include "transfer/DownloadDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ModuleLoader.h"
#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/FileSafety.h"
#include "app/HelpWindow.h"
#include "app/QtPrompter.h"
#include "app/StartupSequence.h"
#include "app/UiText.h"
#include "strings/AppStrings.h"
#include "strings/TransferStrings.h"

namespace tavimo {
namespace {

// Hands the download's reports from the worker thread to the dialog, queued, so the worker
// never waits for the user-interface thread.
class QueuedView final : public DownloadView, public Prompter {
  public:
    QueuedView(QLabel* status, QLabel* downloaded, QLabel* notOverwritten, QWidget* owner)
        : m_status(status),
          m_downloaded(downloaded),
          m_notOverwritten(notOverwritten),
          m_owner(owner) {}

    void ShowStatus(std::string_view text) override {
        // The text is converted into a string of its own before posting, because the view passed
        // in may point at characters that are gone when the queued call runs.
        const QString shown = FromCore(text).trimmed();
        QMetaObject::invokeMethod(
            m_owner,
            [label = m_status, shown] {
                // Tested when the call runs, on the dialog's thread: the QPointer has become null
                // if the label was deleted in the meantime.
                if (label) {
                    label->setText(shown);
                }
            },
            Qt::QueuedConnection);
    }
    // Copies the counts into the queued call. Calls posted to one owner run in the order they were
    // posted, so the labels end on the newest counts.
    void ShowCounts(const DownloadCounts& counts) override {
        QMetaObject::invokeMethod(
            m_owner,
            [a = m_downloaded, b = m_notOverwritten, counts] {
                if (a && b) {
                    a->setText(QString::number(counts.downloaded));
                    b->setText(QString::number(counts.notOverwritten));
                }
            },
            Qt::QueuedConnection);
    }
    // Returns before the message is shown, so the download goes on behind it. Both texts are
    // copied for the queued call, and the icon asked for is replaced by the exclamation mark.
    void Inform(std::string_view text, std::string_view caption, MessageIcon) override {
        QMetaObject::invokeMethod(
            m_owner,
            [owner = m_owner, body = std::string(text), title = std::string(caption)] {
                if (owner) {
                    QtPrompter(owner).Inform(body, title, MessageIcon::Exclamation);
                }
            },
            Qt::QueuedConnection);
    }
    // Answers No at once without showing the question, since a real answer would make the worker
    // wait for the user.
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::No;
    }

  private:
    QPointer<QLabel> m_status;
    QPointer<QLabel> m_downloaded;
    QPointer<QLabel> m_notOverwritten;
    QPointer<QWidget> m_owner;
};

QRadioButton* Radio(int id, int text, QWidget* parent) {
    auto* radio = new QRadioButton(UiText(text), parent);
    radio->setObjectName(ctl::Name(id));
    return radio;
}

}  // namespace

DownloadDialog::DownloadDialog(AppState& state, QWidget* parent,
                               std::function<std::unique_ptr<FtpClient>()> makeClient)
    : QDialog(parent), m_state(state), m_makeClient(std::move(makeClient)) {
    if (!m_makeClient) {
        // Used when the caller gave no factory. A failure is reported here, and the null client
        // that is returned makes startDownload give up without a second message.
        m_makeClient = [this]() -> std::unique_ptr<FtpClient> {
            ModuleObject<FtpClient> made = NewFtpClient();
            if (!made.object) {
                QtPrompter(this).Inform(made.message, LoadString(ids::kApplicationTitle),
                                        MessageIcon::Exclamation);
            }
            return std::move(made.object);
        };
    }
    setObjectName(ctl::Name(ctl::download::kDialog));
    setWindowTitle(UiText(ids::kDownloadTitle));
    setProperty("helpTopic", QStringLiteral("download"));
    // The widgets must exist first: connectWidgets and loadFromRecord both use the pointers that
    // createWidgets sets.
    createWidgets();
    connectWidgets();
    loadFromRecord();
}

DownloadDialog::~DownloadDialog() {
    // The worker must be joined before the members go: it reads m_cancel and posts to this dialog,
    // and destroying a std::thread that is still joinable ends the program.
    stopDownload();
}

void DownloadDialog::createWidgets() {
    auto* layout = new QVBoxLayout(this);
    auto* access = new QGroupBox(UiText(ids::kAccessGroup).trimmed(), this);
    auto* accessLayout = new QVBoxLayout(access);
    // Radio buttons exclude each other within one parent, so giving each pair its own group box
    // keeps the access choice independent of the download mode.
    m_configured = Radio(ctl::download::kConfigured, ids::kAccessConfigured, access);
    m_direct = Radio(ctl::download::kDirect, ids::kAccessDirect, access);
    m_passive = new QCheckBox(UiText(ids::kPassiveMode).trimmed(), access);
    m_passive->setObjectName(ctl::Name(ctl::download::kPassive));
    accessLayout->addWidget(m_configured);
    accessLayout->addWidget(m_direct);
    accessLayout->addWidget(m_passive);
    layout->addWidget(access);

    auto* mode = new QGroupBox(UiText(ids::kDownloadModeGroup), this);
    auto* modeLayout = new QVBoxLayout(mode);
    m_newOnly = Radio(ctl::download::kNewOnly, ids::kDownloadNewOnly, mode);
    m_all = Radio(ctl::download::kAll, ids::kDownloadAll, mode);
    modeLayout->addWidget(m_newOnly);
    modeLayout->addWidget(m_all);
    layout->addWidget(mode);

    auto* click = new QLabel(UiText(ids::kDownloadClickText), this);
    click->setWordWrap(true);
    layout->addWidget(click);

    auto* progress = new QGroupBox(UiText(ids::kProgressLabel), this);
    auto* grid = new QGridLayout(progress);
    m_status = new QLabel(progress);
    m_status->setObjectName(ctl::Name(ctl::download::kStatus));
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setFrameShadow(QFrame::Sunken);
    m_status->setMinimumWidth(360);
    // Keeps room for one line while the label is still empty: with a font 16 pixels high the box
    // is at least 24 high.
    m_status->setMinimumHeight(m_status->fontMetrics().height() + 8);
    grid->addWidget(m_status, 0, 0, 1, 2);
    m_downloaded = new QLabel(QStringLiteral("0"), progress);
    m_downloaded->setObjectName(ctl::Name(ctl::download::kDownloaded));
    m_notOverwritten = new QLabel(QStringLiteral("0"), progress);
    m_notOverwritten->setObjectName(ctl::Name(ctl::download::kNotOverwritten));
    grid->addWidget(new QLabel(UiText(ids::kDownloadedLabel), progress), 1, 0);
    grid->addWidget(m_downloaded, 1, 1);
    grid->addWidget(new QLabel(UiText(ids::kNotOverwrittenLabel), progress), 2, 0);
    grid->addWidget(m_notOverwritten, 2, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(progress);

    auto* buttons = new QHBoxLayout;
    m_download = new QPushButton(UiText(ids::kDownloadButton), this);
    m_download->setObjectName(ctl::Name(ctl::download::kDownload));
    m_ok = new QPushButton(UiText(ids::kDownloadOkButton), this);
    m_ok->setObjectName(ctl::Name(ctl::kOk));
    m_help = new QPushButton(UiText(ids::kDownloadHelpButton), this);
    m_help->setObjectName(ctl::Name(ctl::kHelp));
    buttons->addWidget(m_download);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_help);
    layout->addLayout(buttons);
    // Enter presses Download rather than OK, which would close the dialog.
    m_download->setDefault(true);
}

void DownloadDialog::connectWidgets() {
    connect(m_download, &QPushButton::clicked, this, &DownloadDialog::startDownload);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_help, &QPushButton::clicked, this, [this] {
        // Help does nothing during a run, although its button stays enabled.
        if (!downloading()) {
            ShowHelpFor(this);
        }
    });
}

// Sets the same starting choices for each new dialog; neither m_state nor the settings file is
// consulted here.
void DownloadDialog::loadFromRecord() {
    m_configured->setChecked(true);
    m_newOnly->setChecked(true);
    // Passive mode passes through the firewalls and address translation of most networks.
    m_passive->setChecked(true);
}

void DownloadDialog::startDownload() {
    // Still true after the worker has finished its work but before finishDownload has joined it.
    // Assigning a new thread to a joinable m_worker would end the program.
    if (downloading()) {
        return;
    }
    m_downloaded->setText(QStringLiteral("0"));
    m_notOverwritten->setText(QStringLiteral("0"));
    DownloadOptions options;
    options.newOnly = m_newOnly->isChecked();
    options.passive = m_passive->isChecked();
    // The other access button needs no reading: with one of the pair checked, direct being false
    // means the configured access.
    options.direct = m_direct->isChecked();
    // Read anew for each run and handed to the worker as a copy, as is the program folder, so the
    // worker needs no access to m_state.
    const DownloadSettings settings = ReadDownloadSettings(SettingsFile(SettingsFilePath(m_state)));
    const std::filesystem::path programFolder = m_state.programFolder();
    std::shared_ptr<FtpClient> client = m_makeClient();
    // Leaves before the button and cursor are changed, so there is nothing to undo.
    if (!client) {
        return;
    }
    // A stopped run leaves the flag true, so it is cleared before the new worker can read it.
    m_cancel = false;
    TakeFolderLinkTexts();  // links met before this run are not its own
    m_download->setEnabled(false);
    setCursor(Qt::BusyCursor);
    auto view = std::make_shared<QueuedView>(m_status, m_downloaded, m_notOverwritten, this);
    // The lambda holds shared pointers to the view and the client, which keeps both alive until
    // the worker is done with them.
    m_worker = std::thread([this, view, client, settings, options, programFolder] {
        DownloadBeeFiles(programFolder, settings, options, *client, *view, *view, m_cancel);
        // Posted rather than called, because finishDownload touches widgets and joins this very
        // thread.
        QMetaObject::invokeMethod(this, &DownloadDialog::finishDownload, Qt::QueuedConnection);
    });
}

void DownloadDialog::finishDownload() {
    // False when stopDownload joined the worker while this call was still queued. Otherwise the
    // join is short, as the worker posted the call as its last step.
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_download->setEnabled(true);
    unsetCursor();
    // A linked folder that kept files of the run from being written is named when it ends.
    if (const std::string links = TakeFolderLinkTexts(); !links.empty()) {
        QtPrompter(this).Inform(links, LoadCaption(ids::kWarning), MessageIcon::Exclamation);
    }
    emit downloadFinished();
}

// Blocks the dialog's thread until the worker returns. This cannot deadlock on the worker's
// reports, because QueuedView posts them without waiting; a blocking connection there would hang
// here. With no worker it does nothing.
void DownloadDialog::stopDownload() {
    if (m_worker.joinable()) {
        // Set before the join; the other way round, the join would wait for the whole download to
        // run its course.
        m_cancel = true;
        m_worker.join();
    }
}

// Qt's accept and reject both end up here, so OK, Escape and the window's close button all stop a
// run before the dialog ends.
void DownloadDialog::done(int result) {
    stopDownload();
    if (m_download != nullptr) {
        m_download->setEnabled(true);
    }
    unsetCursor();
    QDialog::done(result);
}

}  // namespace tavimo
