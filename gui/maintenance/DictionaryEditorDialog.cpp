// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "maintenance/DictEditor.h"

#include "maintenance/DictionaryEditorDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/LayoutTabOrder.h"
#include "app/SettingsFile.h"
#include "app/StartupSequence.h"
#include "app/UiText.h"
#include "bee/WindowScheduler.h"
#include "dictionary/CategoryNameDialog.h"
#include "maintenance/EditorWordListModel.h"
#include "maintenance/TwoStateButton.h"
#include "sound/DialogSound.h"
#include "sound/PlaybackDeviceDialog.h"
#include "sound/QtTimedNotice.h"
#include "sound/RecordSetupDialog.h"
#include "sound/SpeechSettings.h"
#include "strings/DictionaryStrings.h"
#include "strings/MaintenanceStrings.h"
#include "strings/SoundStrings.h"
#include "strings/SpeechStrings.h"

namespace tavimo {
namespace {

// Both the fixed size of the record button and the size used for a picture when none is given.
constexpr QSize kRecordPicture(185, 24);
constexpr int kStartDelayMs = 30;

// A record button picture: a square of `mark` beside the caption on `ground`.
QPixmap RecordPicture(const QSize& size, const QString& caption, const QColor& ground,
                      const QColor& mark, const QColor& ink, const QFont& font) {
    // QSize counts as empty when either side is zero or less, and a pixmap of that size could not
    // be painted on.
    QPixmap picture(size.isEmpty() ? kRecordPicture : size);
    picture.fill(ground);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The square leaves 5 pixels above and below. At 185 by 24 its side is 14, it covers x 6 to
    // 19, and the caption starts at 27 with a width of 156, which leaves 2 pixels free at the
    // right.
    const int side = picture.height() - 10;
    const QRect square(6, (picture.height() - side) / 2, side, side);
    p.setPen(QPen(mark.darker(160), 1));
    p.setBrush(mark);
    p.drawRect(square);
    p.setPen(ink);
    p.setFont(font);
    p.drawText(
        QRect(square.right() + 8, 0, picture.width() - square.right() - 10, picture.height()),
        Qt::AlignVCenter | Qt::AlignLeft, caption);
    p.setPen(QPen(ground.darker(150), 1));
    p.setBrush(Qt::NoBrush);
    // A rectangle's outline reaches one pixel past its width and height, so it is drawn one
    // smaller to keep the right and bottom edges inside the picture.
    p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

// Qt's form of a "Label|pattern|Label|pattern||" filter.
QString FileFilter(const QString& text) {
    // Skipping empty parts drops the closing "||". "Sounds|*.wav|All|*.*||" gives four parts and
    // becomes "Sounds (*.wav);;All (*)".
    const QStringList parts = text.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    // Parts are taken in pairs of label and pattern; a last label without a pattern is ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // As a wildcard "*.*" asks for a dot in the name, while "*" also matches files without an
        // extension.
        const QString pattern =
            parts[i + 1] == QStringLiteral("*.*") ? QStringLiteral("*") : parts[i + 1];
        filters << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace

// The order of the steps matters. The sound objects come first because the editor takes references
// to the output and input. The widgets follow, then their connections, which look the buttons up
// by name. Opening the editor comes last, since the view methods it can call back write through
// the widget pointers. Starting the sound devices waits until the window has been shown.
DictionaryEditorDialog::DictionaryEditorDialog(AppState& state, Prompter& prompter,
                                               const DictionaryEditorOptions& options,
                                               QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_prompter(prompter),
      m_poorDeviceNotices(options.poorDeviceNotices) {
    setObjectName(ctl::Name(ctl::editor::kDialog));
    setWindowTitle(UiText(ids::kEditorTitle));
    setProperty("helpTopic", UiText(ids::kEditorHelpTopic));

    m_dialogSound =
        std::make_unique<DialogSound>(options.soundSystem, options.waveOutput, m_prompter,
                                      SettingsFilePath(m_state), options.waveInput, true);
    // A plain pointer into m_dialogSound, used again by deferredStart and the playback device
    // dialog, so m_dialogSound has to stay in place as long as this dialog lives.
    m_system = &m_dialogSound->system();
    WaveOutput* output = &m_dialogSound->output();
    WaveInput* input = &m_dialogSound->input();
    // While a recording plays, the window paints and its input is held back, as in the bee.
    m_soundWait = std::make_unique<WindowScheduler>();
    m_soundWait->SetWindow(this, nullptr);
    // The output keeps only a raw pointer to the scheduler, which this dialog owns; the destructor
    // takes it back.
    output->SetSoundWait(m_soundWait.get());
    m_editor = std::make_unique<DictEditor>(m_state, static_cast<DictEditorView&>(*this),
                                            m_prompter, m_random, *output, *input);
    createWidgets();
    connectWidgets();
    loadFromRecord();
}

DictionaryEditorDialog::~DictionaryEditorDialog() {
    // Runs before the members are destroyed. Otherwise the output would be left pointing at a
    // scheduler that no longer exists.
    m_dialogSound->output().SetSoundWait(nullptr);
}

int DictionaryEditorDialog::poorDeviceNotices() const {
    return m_poorDeviceNotices;
}

void DictionaryEditorDialog::createWidgets() {
    // Auto-default is turned off because in a QDialog a focused push button would otherwise become
    // the one that Enter presses. Only the search button is made the default.
    const auto button = [this](int id, int textId) {
        auto* b = new QPushButton(UiText(textId), this);
        b->setObjectName(ctl::Name(id));
        b->setAutoDefault(false);
        return b;
    };
    const auto label = [this](int id, const QString& text = QString()) {
        auto* l = new QLabel(text, this);
        l->setObjectName(ctl::Name(id));
        return l;
    };

    m_word = new QLineEdit(this);
    m_word->setObjectName(ctl::Name(ctl::editor::kWord));
    m_word->setMaxLength(255);
    auto* wordLabel = new QLabel(UiText(ids::kEditorWordLabel), this);
    wordLabel->setBuddy(m_word);
    m_message = label(ctl::editor::kMessage);
    m_message->setMinimumWidth(320);
    m_message->setFrameShape(QFrame::StyledPanel);
    m_message->setFrameShadow(QFrame::Sunken);
    m_marker = label(ctl::editor::kMarker);
    m_marker->hide();

    auto* search = button(ctl::editor::kSearch, ids::kEditorSearch);
    // Enter in the word box therefore starts a search.
    search->setDefault(true);
    auto* wordButtons = new QHBoxLayout;
    wordButtons->addWidget(search);
    wordButtons->addWidget(button(ctl::editor::kAdd, ids::kEditorAddWord));
    wordButtons->addWidget(button(ctl::editor::kAmend, ids::kEditorAmendStatus));
    wordButtons->addWidget(button(ctl::editor::kErase, ids::kEditorEraseWord));

    m_category = new QComboBox(this);
    m_category->setObjectName(ctl::Name(ctl::editor::kCategory));
    m_category->setMaxVisibleItems(16);
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(m_category, 1);
    categoryRow->addWidget(button(ctl::editor::kSetCategory, ids::kEditorSetCategory));

    auto* languageBox = new QGroupBox(UiText(ids::kEditorLanguageGroup), this);
    auto* languageLayout = new QVBoxLayout(languageBox);
    m_language = new QButtonGroup(this);
    for (const auto& [id, text] : {std::pair{ctl::editor::kLanguageUk, ids::kLanguageUk},
                                   std::pair{ctl::editor::kLanguageUsa, ids::kLanguageUsa},
                                   std::pair{ctl::editor::kLanguageBoth, ids::kLanguageBoth}}) {
        auto* radio = new QRadioButton(UiText(text), languageBox);
        radio->setObjectName(ctl::Name(id));
        // The control id serves as the button's id in the group too. radios subtracts a base from
        // it and ShowLanguage adds the base again, so the ids and the language numbers must stay
        // in step.
        m_language->addButton(radio, id);
        languageLayout->addWidget(radio);
    }
    auto* soundBox = new QGroupBox(UiText(ids::kEditorSoundGroup), this);
    auto* soundLayout = new QVBoxLayout(soundBox);
    m_sound = new QButtonGroup(this);
    for (const auto& [id, text] : {std::pair{ctl::editor::kSoundOff, ids::kEditorSoundOff},
                                   std::pair{ctl::editor::kSoundOn, ids::kEditorSoundOn}}) {
        auto* radio = new QRadioButton(UiText(text), soundBox);
        radio->setObjectName(ctl::Name(id));
        // As with the language, the group id is the control id, and the stored value is its
        // distance from kSoundOff.
        m_sound->addButton(radio, id);
        soundLayout->addWidget(radio);
    }
    soundLayout->addStretch();
    auto* radios = new QHBoxLayout;
    radios->addWidget(languageBox, 3);
    radios->addWidget(soundBox, 2);

    m_user = new QComboBox(this);
    m_user->setObjectName(ctl::Name(ctl::editor::kUser));
    m_status = label(ctl::editor::kStatus);

    auto* left = new QVBoxLayout;
    auto* wordRow = new QHBoxLayout;
    wordRow->addWidget(wordLabel);
    wordRow->addWidget(m_word, 1);
    left->addLayout(wordRow);
    left->addWidget(m_message);
    left->addLayout(wordButtons);
    left->addSpacing(6);
    // The labels stand for the controls under them (their names for a screen reader).
    auto* categoryLabel = new QLabel(UiText(ids::kEditorCategoryLabel), this);
    categoryLabel->setBuddy(m_category);
    left->addWidget(categoryLabel);
    left->addLayout(categoryRow);
    left->addLayout(radios);
    auto* userLabel = new QLabel(UiText(ids::kEditorUserLabel), this);
    userLabel->setBuddy(m_user);
    left->addWidget(userLabel);
    left->addWidget(m_user);
    left->addWidget(m_status);
    left->addWidget(m_marker);
    left->addStretch();

    m_model = new EditorWordListModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(ctl::Name(ctl::editor::kWordList));
    m_list->setModel(m_model);
    // All rows have the same height, so the view can measure one instead of every word.
    m_list->setUniformItemSizes(true);
    // Ten thousand rows are laid out in batches, so the first rows show at once.
    m_list->setLayoutMode(QListView::Batched);
    // At 500 rows a batch, ten thousand words take twenty batches, with the event loop running
    // between them.
    m_list->setBatchSize(500);
    // Without this a double click could open an editor on the row; words are changed only through
    // the buttons.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumWidth(200);
    auto* right = new QVBoxLayout;
    auto* listLabel = new QLabel(UiText(ids::kEditorWordListLabel), this);
    listLabel->setBuddy(m_list);
    right->addWidget(listLabel);
    right->addWidget(m_list, 1);

    auto* soundFiles = new QGroupBox(UiText(ids::kEditorSoundFilesGroup), this);
    auto* sf = new QGridLayout(soundFiles);
    m_soundStatus = label(ctl::editor::kSoundStatus);
    m_soundStatus->setMinimumWidth(120);
    m_wave = new QLineEdit(soundFiles);
    m_wave->setObjectName(ctl::Name(ctl::editor::kWave));
    m_wave->setMaxLength(260);
    auto* waveLabel = new QLabel(UiText(ids::kEditorWaveformLabel), soundFiles);
    waveLabel->setBuddy(m_wave);
    m_record = new TwoStateButton(soundFiles);
    m_record->setObjectName(ctl::Name(ctl::editor::kRecord));
    m_record->setText(UiText(ids::kEditorStartRecording));
    m_record->setFixedSize(kRecordPicture);
    m_record->setAutoDefault(false);
    const QFont font = this->font();
    const QString start = UiText(ids::kPictureStartRecording);
    const QString stop = UiText(ids::kPictureStopRecording);
    // The painters capture by value because the button calls them after this method has returned,
    // when the local captions and font are gone. The size comes from the button on each call.
    m_record->SetImages(
        [=](const QSize& s) {
            return RecordPicture(s, start, QColor(0x80, 0x80, 0x00), QColor(0xa0, 0xa0, 0xa0),
                                 Qt::white, font);
        },
        [=](const QSize& s) {
            return RecordPicture(s, stop, QColor(0xff, 0xf0, 0x40), QColor(0xe0, 0x10, 0x10),
                                 Qt::black, font);
        });
    m_record->SetLatched(true);
    m_record->SetState(2);
    // The picture shows the caption; the mnemonic of "Start &Recording" still works.
    m_record->setShortcut(QKeySequence::mnemonic(UiText(ids::kEditorStartRecording)));

    // "Say the word" speaks the typed word, recorded or not, beside the linked sound's button.
    auto* speak = new QPushButton(UiText(ids::kEditorSpeak), this);
    speak->setObjectName(QStringLiteral("speak"));
    speak->setAutoDefault(false);
    // Connected here because this button has no control id for connectWidgets to look up. The word
    // is read at the click, so it is what the box holds then.
    connect(speak, &QPushButton::clicked, this, [this] { m_editor->Speak(wordBox()); });
    auto* playRow = new QHBoxLayout;
    playRow->addWidget(button(ctl::editor::kPlayLinked, ids::kEditorPlayLinked), 1);
    playRow->addWidget(speak);
    sf->addLayout(playRow, 0, 0);
    sf->addWidget(m_soundStatus, 0, 1);
    sf->addWidget(button(ctl::editor::kUnlink, ids::kEditorUnlinkSound), 1, 0);
    sf->addWidget(button(ctl::editor::kUnlinkDelete, ids::kEditorUnlinkDelete), 1, 1);
    sf->addWidget(button(ctl::editor::kOpenFile, ids::kEditorOpenSoundFile), 2, 0);
    sf->addWidget(button(ctl::editor::kPlaySelected, ids::kEditorPlaySelected), 2, 1);
    sf->addWidget(button(ctl::editor::kLink, ids::kEditorLinkSound), 3, 0, 1, 2);
    auto* waveRow = new QHBoxLayout;
    waveRow->addWidget(waveLabel);
    waveRow->addWidget(m_wave, 1);
    sf->addLayout(waveRow, 4, 0, 1, 2);
    auto* recordRow = new QHBoxLayout;
    recordRow->addWidget(m_record);
    recordRow->addWidget(button(ctl::editor::kRecordSetup, ids::kEditorRecordSetup));
    recordRow->addWidget(button(ctl::editor::kSetPlayback, ids::kEditorSetPlayback));
    recordRow->addStretch();
    sf->addLayout(recordRow, 5, 0, 1, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(button(ctl::editor::kDone, ids::kEditorDone));
    bottom->addWidget(button(ctl::editor::kHelp, ids::kEditorHelp));

    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(soundFiles);
    layout->addLayout(bottom);
    // Tab moves as the window reads: the left column, the list, then the sound files.
    SetTabOrderFromLayout(this);
}

// Runs the action only while the editor is neither recording nor closed. An action refused is
// dropped, not kept for later, so the user has to click again. It guards the steps that open
// another dialog.
void DictionaryEditorDialog::whenIdle(const std::function<void()>& action) {
    if (!m_editor->recording() && !m_editor->closed()) {
        action();
    }
}

// Ties each control to one call on the editor. The lambdas hold a reference to the object in
// m_editor, so that object must not be replaced after this. The boxes and radio buttons are read
// inside the lambdas, which gives each click their present contents.
void DictionaryEditorDialog::connectWidgets() {
    DictEditor& e = *m_editor;
    const auto onClick = [this](int id, std::function<void()> action) {
        // Finds the button by the object name that createWidgets gave it, so a button needs the
        // same id in both places or its click does nothing.
        auto* b = findChild<QAbstractButton*>(ctl::Name(id));
        connect(b, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    };
    onClick(ctl::editor::kSearch, [this, &e] { e.Search(wordBox()); });
    onClick(ctl::editor::kAdd, [this, &e] { e.Add(wordBox(), radios()); });
    onClick(ctl::editor::kAmend, [this, &e] { e.Amend(wordBox(), radios()); });
    onClick(ctl::editor::kErase, [this, &e] { e.Erase(wordBox()); });
    onClick(ctl::editor::kSetCategory,
            [this, &e] { e.SetCategory(wordBox(), m_category->currentIndex()); });
    onClick(ctl::editor::kPlayLinked, [&e] { e.PlayLinked(); });
    // The inner lambda opens a modal dialog, whose event loop would run in the middle of a
    // recording if whenIdle did not hold it back.
    onClick(ctl::editor::kOpenFile, [this] { whenIdle([this] { chooseSoundFile(); }); });
    onClick(ctl::editor::kPlaySelected, [this, &e] { e.PlaySelected(wavePath()); });
    onClick(ctl::editor::kLink, [this, &e] { e.Link(wordBox(), wavePath()); });
    onClick(ctl::editor::kUnlink, [this, &e] { e.Unlink(wordBox()); });
    onClick(ctl::editor::kUnlinkDelete, [this, &e] { e.UnlinkAndDelete(wordBox()); });
    // Not passed through whenIdle, which would drop the very click that comes while a recording is
    // running.
    onClick(ctl::editor::kRecord, [&e] { e.RecordButton(); });
    onClick(ctl::editor::kRecordSetup, [this, &e] {
        whenIdle([this, &e] {
            RecordSetupDialog dialog(m_state, this);
            // Only an accepted set-up reaches the editor, and the settings file is opened anew for
            // it, so the editor works from the stored values and not from the dialog's controls.
            if (dialog.exec() == QDialog::Accepted) {
                e.RecordingSetupChanged(SettingsFile(SettingsFilePath(m_state)));
            }
        });
    });
    onClick(ctl::editor::kSetPlayback, [this, &e] {
        whenIdle([this, &e] {
            // The dialog is given the player's present device to start from; its index goes to the
            // editor only on OK, so cancelling leaves the device as it was.
            PlaybackDeviceDialog dialog(*m_system, m_prompter, e.player().chosenDevice(), this);
            if (dialog.exec() == QDialog::Accepted) {
                e.DeviceChosen(dialog.index());
            }
        });
    });
    onClick(ctl::editor::kDone, [this] { accept(); });
    onClick(ctl::editor::kHelp, [this] { ShowHelpFor(this); });

    // The activated signal comes only from the user's own choice, not when ShowCategory sets the
    // row, so showing a category does not start another choice.
    connect(m_category, &QComboBox::activated, this, [this, &e](int row) {
        whenIdle([this, &e, row] { e.ChooseCategory(row, CategoryNameDialog::Asker(this)); });
    });
    connect(m_user, &QComboBox::activated, this, [&e](int row) { e.ChooseUser(row); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, &e](const QModelIndex& current) {
                // The current row can also change while SetWordList refills the model. The flag
                // keeps such a change from being taken as a word the user picked, and an invalid
                // index means that no row is current.
                if (!m_filling && current.isValid()) {
                    const std::size_t row = static_cast<std::size_t>(current.row());
                    // Copied out of the model, because the editor's handling may come back to
                    // SetWordList and replace the words while this one is still in use.
                    const std::string word = m_model->words().at(row);
                    e.SelectListWord(word);
                }
            });
}

void DictionaryEditorDialog::loadFromRecord() {
    m_editor->Open();
}

void DictionaryEditorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once, for example after being hidden, but the start-up must
    // run a single time.
    if (m_startPosted) {
        return;
    }
    // The start-up runs once the window is on the screen: a posted request starts a 30 ms timer.
    m_startPosted = true;
    // Both the posted call and the timer have this dialog as their context, so Qt drops them if it
    // is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { QTimer::singleShot(kStartDelayMs, this, [this] { deferredStart(); }); },
        Qt::QueuedConnection);
}

// Second half of the opening, after the constructor's call to Open: it hands the editor the sound
// system and a notice window. The notice is a local object and lasts only for the Start call, so
// the editor must not keep it.
void DictionaryEditorDialog::deferredStart() {
    QtTimedNotice notice(this);
    // The count of notices travels through the shared state during Start and is copied back
    // afterwards. poorDeviceNotices then returns the updated count, where before the start it
    // returns the one from the options.
    m_state.poorDeviceNotices = m_poorDeviceNotices;
    m_editor->Start(*m_system, notice, SettingsFile(SettingsFilePath(m_state)));
    m_poorDeviceNotices = m_state.poorDeviceNotices;
    m_started = true;
    update();
}

void DictionaryEditorDialog::chooseSoundFile() {
    QFileDialog dialog(this, UiText(ids::kOpenFileTitle),
                       QString::fromStdString(m_editor->SoundFileFolder().string()),
                       FileFilter(UiText(ids::kWaveFileFilter)));
    dialog.setObjectName(QStringLiteral("openSoundFile"));
    // Makes Qt draw the dialog itself instead of calling the desktop's own, so it is an ordinary
    // widget with the object name set above.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Cancelling leaves the file chosen before as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    m_editor->SelectFile(dialog.selectedFiles().first().toStdString());
}

// Turns the checked buttons into numbers for the editor. With no button checked the group's id is
// -1, and the field keeps the value a new EditorRadios has.
EditorRadios DictionaryEditorDialog::radios() const {
    EditorRadios r;
    if (m_language->checkedId() > 0) {
        // The language is the id's distance from 1186, the reverse of ShowLanguage: id 1188 gives
        // 2.
        r.language = static_cast<unsigned>(m_language->checkedId() - 1186);
    }
    if (m_sound->checkedId() > 0) {
        r.soundOn = static_cast<unsigned>(m_sound->checkedId() - ctl::editor::kSoundOff);
    }
    return r;
}

// Words pass through ToCore here and FromCore in SetWordBox; using another conversion on one side
// would change letters outside ASCII on the way.
std::string DictionaryEditorDialog::wordBox() const {
    return ToCore(m_word->text());
}

// Unlike the words, the path is passed on as UTF-8, which matches fromStdString in SetWavePath.
std::string DictionaryEditorDialog::wavePath() const {
    return m_wave->text().toStdString();
}

// QDialog's accept and reject both come through here, so the editor's Done runs whether the window
// ends by its button, by Escape or by CloseWindow. It runs before the base class hides the window
// and sets the result.
void DictionaryEditorDialog::done(int result) {
    m_editor->Done();
    QDialog::done(result);
}

// ---- DictEditorView -------------------------------------------------------------------------

void DictionaryEditorDialog::SetWordBox(std::string_view text) {
    m_word->setText(FromCore(text));
}

void DictionaryEditorDialog::FocusWordBox() {
    m_word->setFocus();
}

void DictionaryEditorDialog::ShowMessageLine(std::string_view text) {
    m_message->setText(FromCore(text));
}

// Replaces the names but keeps the row. Clearing the box loses the current row, and adding the
// first item selects row 0, so the old row is noted first and set again at the end. If nothing was
// selected, -1 restores that too. Signals are blocked so that these passing changes go unseen.
void DictionaryEditorDialog::ShowCategoryNames(const std::vector<std::string>& names) {
    const QSignalBlocker block(m_category);
    const int row = m_category->currentIndex();
    m_category->clear();
    for (const std::string& name : names) {
        m_category->addItem(FromCore(name));
    }
    m_category->setCurrentIndex(row);
}

void DictionaryEditorDialog::ShowCategory(int category) {
    const QSignalBlocker block(m_category);
    m_category->setCurrentIndex(category);
}

// Here the caller names the row to select, so the old one is not kept as it is for the categories.
void DictionaryEditorDialog::ShowUserNames(const std::vector<std::string>& names, int selected) {
    const QSignalBlocker block(m_user);
    m_user->clear();
    for (const std::string& name : names) {
        m_user->addItem(FromCore(name));
    }
    m_user->setCurrentIndex(selected);
}

namespace {

// Checks the button with this id, or clears the whole group when there is none. That second case
// lets the window show that no value is set.
void Check(QButtonGroup* group, int id) {
    if (QAbstractButton* b = group->button(id)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared and then put back for the user's next click.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) {
        b->setChecked(false);
    }
    group->setExclusive(true);
}

}  // namespace

// Language 0 means none and is turned into -1, an id that no button has, so Check clears the
// group. Language 2 checks the button with id 1188, which radios reads back as 2.
void DictionaryEditorDialog::ShowLanguage(unsigned language) {
    Check(m_language, language == 0 ? -1 : static_cast<int>(1186 + language));
}

// A value of 0 checks the button for kSoundOff. One that leads to no button's id clears both.
void DictionaryEditorDialog::ShowSoundOn(unsigned soundOn) {
    Check(m_sound, ctl::editor::kSoundOff + static_cast<int>(soundOn));
}

void DictionaryEditorDialog::ShowMarker(std::string_view text) {
    m_marker->setText(FromCore(text));
}

void DictionaryEditorDialog::ShowStatusLine(std::string_view text) {
    m_status->setText(FromCore(text));
}

void DictionaryEditorDialog::ShowSoundStatus(std::string_view text) {
    m_soundStatus->setText(FromCore(text));
}

void DictionaryEditorDialog::SetWordList(std::vector<std::string> words) {
    // Raised only around the model change, so the selection handler passes over row changes made
    // by the refill and reacts again to the user's choices straight after.
    m_filling = true;
    m_model->setWords(std::move(words));
    m_filling = false;
}

// The view is copied into a std::string because fromStdString needs one; it reads the bytes as
// UTF-8.
void DictionaryEditorDialog::SetWavePath(std::string_view path) {
    m_wave->setText(QString::fromStdString(std::string(path)));
}

void DictionaryEditorDialog::ShowRecordButton(int state) {
    m_record->SetState(state);
}

void DictionaryEditorDialog::Beep() {
    QApplication::beep();
}

void DictionaryEditorDialog::CloseWindow() {
    // Posted: the file-error display may come in the middle of a click's handling.
    QMetaObject::invokeMethod(
        this, [this] { reject(); }, Qt::QueuedConnection);
}

}  // namespace tavimo
