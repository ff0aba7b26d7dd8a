// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "browse/BrowseEngine.h"

#include "browse/BrowseDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/AccessibleState.h"
#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/LayoutTabOrder.h"
#include "app/StartupSequence.h"
#include "app/PaletteColours.h"
#include "app/UiText.h"
#include "bee/AnswerEdit.h"
#include "bee/WindowScheduler.h"
#include "browse/BrowsePictures.h"
#include "browse/BrowseStatusStrip.h"
#include "browse/LetterSlider.h"
#include "insight/MarkedSpelling.h"
#include "maintenance/TwoStateButton.h"
#include "sound/DialogSound.h"
#include "sound/PlaybackDeviceDialog.h"
#include "sound/QtTimedNotice.h"
#include "sound/SoundPlayer.h"
#include "strings/AccessibilityStrings.h"
#include "strings/BeeWindowStrings.h"
#include "strings/BrowseStrings.h"
#include "strings/SpeechStrings.h"

namespace tavimo {
namespace {

// Used for both the dialog's palette and the slider, so that the slider blends into the window.
const QColor kBackground(206, 223, 214);
const QColor kThumb(90, 140, 106);
const QSize kPictureSize(76, 34);
const QSize kWidePictureSize(104, 34);

}  // namespace

// The order matters: the player needs the sound output, and the engine needs the player and the
// scheduler. The widgets come after the engine because connectWidgets binds their signals to it.
// Until createWidgets has run, the BrowseView methods have no widgets to work on, so the engine's
// opening is left to start().
BrowseDialog::BrowseDialog(AppState& state, Prompter& prompter, Clock& clock,
                           const BrowseDialogOptions& options, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_prompter(prompter),
      m_clock(clock),
      m_poorDeviceNotices(options.poorDeviceNotices) {
    setObjectName(ctl::Name(ctl::browse::kDialog));
    setProperty("helpTopic", UiText(ids::kBrowseHelpTopic));
    setWindowTitle(UiText(ids::kBrowseTitle));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_sound = std::make_unique<DialogSound>(options.soundSystem, options.waveOutput, m_prompter,
                                            SettingsFilePath(m_state));
    m_player = std::make_unique<SoundPlayer>(PlayerKind::Browse, m_sound->output(), m_prompter);
    m_scheduler = std::make_unique<WindowScheduler>();
    // Sounds are waited for like the show's pauses: the window stays alive, its input held back.
    m_sound->output().SetSoundWait(m_scheduler.get());
    m_engine =
        std::make_unique<BrowseEngine>(m_state, static_cast<BrowseView&>(*this), *m_scheduler,
                                       m_clock, m_random, m_prompter, *m_player);
    m_scheduler->SetEngine(m_engine.get());

    createWidgets();
    connectWidgets();
    loadFromRecord();
}

BrowseDialog::~BrowseDialog() {
    // Covers a dialog destroyed without passing through done(), for example when start() fails.
    // After done() it merely repeats the clearing.
    m_scheduler->Shutdown();
    // The output holds a plain pointer to the scheduler, so it is taken back before the members
    // are destroyed.
    m_sound->output().SetSoundWait(nullptr);
}

void BrowseDialog::setScrapPadSink(std::function<bool(const std::string&)> sink) {
    m_engine->SetScrapPadSink(std::move(sink));
}

// ---- building -------------------------------------------------------------------------------

TwoStateButton* BrowseDialog::addButton(int id, int captionId, int nameId, bool latched) {
    auto* button = new TwoStateButton(this);
    button->setObjectName(ctl::Name(id));
    // The caption is not painted; it gives the button its mnemonic. A screen reader reads what
    // the picture says.
    button->setText(UiText(captionId));
    button->setAccessibleName(UiText(nameId));
    button->setToolTip(UiText(captionId).remove(QLatin1Char('&')));
    // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would
    // then take Enter for itself instead of leaving it to the hidden default button.
    button->setAutoDefault(false);
    button->SetLatched(latched);
    button->SetState(2);
    button->setFixedSize(id == ctl::browse::kSaveToPad || id == ctl::browse::kSelectAudio
                             ? kWidePictureSize
                             : kPictureSize);
    const QFont font = this->font();
    // The painters are kept by the button and called later with a size, so they capture id and
    // font by value. The released picture comes first, the pressed one second.
    button->SetImages([id, font](const QSize& s) { return BrowsePicture(id, false, s, font); },
                      [id, font](const QSize& s) { return BrowsePicture(id, true, s, font); });
    // onClick, the layout code and the view methods find the buttons through this map, so a button
    // has to be added here before any of them uses its id.
    m_buttons[id] = button;
    return button;
}

void BrowseDialog::createWidgets() {
    // The order of creation does not decide the Tab order; SetTabOrderFromLayout sets that at the
    // end from the finished layout.
    addButton(ctl::browse::kPlay, ids::kBrowsePlay, ids::kAccBrowsePlay, true);
    addButton(ctl::browse::kFast, ids::kBrowseFast, ids::kAccBrowseFast, true);
    addButton(ctl::browse::kBee, ids::kBrowseBee, ids::kAccBrowseBee, true);
    addButton(ctl::browse::kStop, ids::kBrowseStop, ids::kAccBrowseStop, false);
    addButton(ctl::browse::kSingle, ids::kBrowseSingle, ids::kAccBrowseSingle, false);
    addButton(ctl::browse::kSaveToPad, ids::kBrowseSaveToPad, ids::kAccBrowseSaveToPad, false);
    addButton(ctl::browse::kIncrease, ids::kBrowseIncrease, ids::kAccBrowseFaster, false);
    addButton(ctl::browse::kDecrease, ids::kBrowseDecrease, ids::kAccBrowseSlower, false);
    addButton(ctl::browse::kHelp, ids::kBrowseHelp, ids::kAccBrowseHelp, false);
    addButton(ctl::browse::kOff, ids::kBrowseOff, ids::kAccBrowseOff, false);
    addButton(ctl::browse::kRev, ids::kBrowseRev, ids::kAccBrowseBack, false);
    addButton(ctl::browse::kSound, ids::kBrowseSound, ids::kAccBrowseSound, true);
    addButton(ctl::browse::kToggle, ids::kBrowseToggle, ids::kAccBrowseToggle, true);
    addButton(ctl::browse::kSelectAudio, ids::kBrowseSelectAudio, ids::kAccBrowseSelectAudio,
              false);
    // K Sound shows its pressed picture while the sound is off.
    m_buttons[ctl::browse::kSound]->SetOnState(2);

    // The display and box font: fixed pitch, as in the bee window.
    QFont wordFont(UiText(ids::kBeeWinDisplayFont));
    // The style hint and the fixed pitch steer Qt to a monospaced substitute when the named family
    // is not installed.
    wordFont.setStyleHint(QFont::TypeWriter);
    wordFont.setFixedPitch(true);
    wordFont.setWeight(QFont::Weight(500));
    wordFont.setPixelSize(20);

    m_strip = new BrowseStatusStrip(this);
    m_strip->setObjectName(ctl::Name(ctl::browse::kStrip));

    m_display = new QLabel(this);
    m_display->setObjectName(ctl::Name(ctl::browse::kDisplay));
    m_display->setFont(wordFont);
    m_display->setAlignment(Qt::AlignCenter);
    m_display->setFrameShape(QFrame::Panel);
    m_display->setFrameShadow(QFrame::Sunken);
    // A label guesses the format by default and would render a text that looks like markup as rich
    // text.
    m_display->setTextFormat(Qt::PlainText);
    m_display->setMinimumSize(BrowseStatusStrip::kWidth + 2, 34);

    m_box = new AnswerEdit(m_clock, this);
    m_box->setObjectName(ctl::Name(ctl::browse::kBox));
    m_box->setFont(wordFont);
    m_box->setAlignment(Qt::AlignCenter);
    // The limit applies to text set by the program as well as to typing: SetBoxText with 45
    // characters leaves the first 39.
    m_box->setMaxLength(39);
    m_box->setMinimumWidth(BrowseStatusStrip::kWidth + 2);
    m_box->setAccessibleName(UiText(ids::kAccBrowseBox));

    m_speed = new QLabel(this);
    m_speed->setObjectName(ctl::Name(ctl::browse::kSpeed));
    m_speed->setAlignment(Qt::AlignCenter);
    QFont speedFont = font();
    speedFont.setPixelSize(22);
    speedFont.setBold(true);
    m_speed->setFont(speedFont);

    m_slider = new LetterSlider(this);
    m_slider->setObjectName(ctl::Name(ctl::browse::kSlider));
    m_slider->SetColours(kBackground, Qt::black);
    m_slider->SetThumbColour(kThumb);
    m_slider->setMinimumWidth(700);

    m_category = new QComboBox(this);
    m_category->setObjectName(ctl::Name(ctl::browse::kCategory));
    m_category->setMinimumContentsLength(18);
    m_category->setToolTip(UiText(ids::kBrowseCategory));
    m_category->setMaxVisibleItems(16);

    // The hidden default button that receives Enter.
    m_default = new QPushButton(QStringLiteral("OK"), this);
    m_default->setObjectName(ctl::Name(ctl::browse::kDefault));
    m_default->setDefault(true);
    // A hidden button can still be clicked from code: keyPressEvent calls click(), and the clicked
    // signal runs the engine's Ok.
    m_default->hide();

    // Layout: the speed group on the left; the strip, display line and box in the middle; the
    // category list, Help and Off on the right; the slider; the transport buttons and the rest.
    auto* speedGroup = new QGroupBox(UiText(ids::kBrowseSpeedGroup), this);
    auto* speedLayout = new QVBoxLayout(speedGroup);
    speedLayout->addWidget(m_buttons[ctl::browse::kIncrease]);
    speedLayout->addWidget(m_speed);
    speedLayout->addWidget(m_buttons[ctl::browse::kDecrease]);

    auto* middle = new QVBoxLayout;
    middle->addWidget(m_strip, 0, Qt::AlignHCenter);
    middle->addWidget(m_display);
    // "Say it again" (F5) beside the box; not one of the classic dialog's buttons.
    auto* again = new TwoStateButton(this);
    again->setObjectName(QStringLiteral("sayAgain"));
    again->setText(UiText(ids::kSayAgainButton));
    again->setToolTip(UiText(ids::kSayAgainTip));
    again->setAutoDefault(false);
    // Tab reaches it, a click leaves the focus in the box.
    again->setFocusPolicy(Qt::TabFocus);
    // Wide enough for its caption in full.
    again->setFixedSize(kWidePictureSize);
    const QFont font = this->font();
    // Gives a painter for one state: picture(false) draws the released face and picture(true) the
    // pressed one, both at the size the button asks for.
    const auto picture = [font](bool pressed) {
        return [font, pressed](const QSize& s) {
            return TwoStateButton::DrawPicture(s, UiText(ids::kSayAgainButton),
                                               TwoStateButton::Symbol::Sound, pressed,
                                               ButtonFace(), font);
        };
    };
    again->SetImages(picture(false), picture(true));
    // Kept outside m_buttons, which is keyed by control id, so ShowButtonState and Focus cannot
    // address it and its click is connected separately.
    m_sayAgain = again;
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(m_box, 1);
    boxRow->addWidget(again);
    middle->addLayout(boxRow);
    // A wrong test answer with its letters marked, under the box.
    m_marks = new QLabel(this);
    m_marks->setObjectName(QStringLiteral("answerMarks"));
    // MarkedSpellingHtml supplies markup here, unlike the display line, which takes its text
    // literally.
    m_marks->setTextFormat(Qt::RichText);
    m_marks->setAlignment(Qt::AlignCenter);
    middle->addWidget(m_marks);

    auto* right = new QVBoxLayout;
    auto* categoryLabel = new QLabel(UiText(ids::kBrowseCategory), this);
    categoryLabel->setBuddy(m_category);
    right->addWidget(categoryLabel);
    right->addWidget(m_category);
    right->addStretch();
    auto* helpOff = new QHBoxLayout;
    helpOff->addWidget(m_buttons[ctl::browse::kHelp]);
    helpOff->addWidget(m_buttons[ctl::browse::kOff]);
    right->addLayout(helpOff);

    auto* top = new QHBoxLayout;
    top->addWidget(speedGroup);
    top->addSpacing(8);
    // The stretch of 1 gives the middle column the spare width when the dialog is widened; the
    // side columns keep their own.
    top->addLayout(middle, 1);
    top->addSpacing(8);
    top->addLayout(right);

    auto* transport = new QHBoxLayout;
    for (int id : {ctl::browse::kPlay, ctl::browse::kFast, ctl::browse::kBee, ctl::browse::kStop,
                   ctl::browse::kSingle, ctl::browse::kRev}) {
        transport->addWidget(m_buttons[id]);
    }
    transport->addStretch();
    for (int id : {ctl::browse::kToggle, ctl::browse::kSound, ctl::browse::kSaveToPad,
                   ctl::browse::kSelectAudio}) {
        transport->addWidget(m_buttons[id]);
    }

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addSpacing(4);
    main->addWidget(m_slider);
    main->addLayout(transport);

    // The dialog's own background and its statics in the browse colours; other controls keep
    // the system's.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    const QPalette system = QGuiApplication::palette();
    // Child widgets inherit the dialog's palette, so without these two calls the box and the list
    // would take on the browse colours as well.
    m_box->setPalette(system);
    m_category->setPalette(system);

    // Tab moves as the window reads.
    SetTabOrderFromLayout(this);
    NameControlsAfterLabels(this);
}

// Sends the click through the scheduler, so an action clicked while the engine is busy waits for
// the current handler. Run receives a fresh copy of the action each time, which lets the same
// button be clicked again. An id that addButton has not registered makes at() throw.
void BrowseDialog::onClick(int id, std::function<void()> action) {
    connect(m_buttons.at(id), &QPushButton::clicked, this,
            [this, action = std::move(action)] { m_scheduler->Run(action); });
}

void BrowseDialog::connectWidgets() {
    // The lambdas below capture e by reference and so refer to the engine object itself, which
    // outlives this function; they stay valid for as long as m_engine does.
    BrowseEngine& e = *m_engine;
    onClick(ctl::browse::kPlay, [&e] { e.Play(); });
    onClick(ctl::browse::kFast, [&e] { e.Fast(); });
    onClick(ctl::browse::kBee, [&e] { e.Bee(); });
    onClick(ctl::browse::kStop, [&e] { e.Stop(); });
    onClick(ctl::browse::kSingle, [&e] { e.Single(); });
    onClick(ctl::browse::kSaveToPad, [&e] { e.SaveToPad(); });
    onClick(ctl::browse::kIncrease, [&e] { e.Increase(); });
    onClick(ctl::browse::kDecrease, [&e] { e.Decrease(); });
    onClick(ctl::browse::kOff, [&e] { e.Off(); });
    onClick(ctl::browse::kRev, [&e] { e.Rev(); });
    onClick(ctl::browse::kSound, [this, &e] {
        e.SoundButton();
        update();
    });
    onClick(ctl::browse::kToggle, [&e] { e.Toggle(); });
    connect(m_sayAgain, &QPushButton::clicked, this,
            [this, &e] { m_scheduler->Run([&e] { e.SayAgain(); }); });
    auto* sayAgainKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(sayAgainKey, &QShortcut::activated, this,
            [this, &e] { m_scheduler->Run([&e] { e.SayAgain(); }); });
    onClick(ctl::browse::kHelp, [this, &e] {
        // The engine decides whether help may open now; the window appears only when it answers
        // true.
        if (e.Help()) {
            ShowHelpFor(this);
        }
    });
    onClick(ctl::browse::kSelectAudio, [this, &e] {
        if (!e.SelectAudio()) {
            return;
        }
        // The modal loop runs inside Run, so the scheduler counts the engine as busy: requests and
        // timer ticks queue up until the device dialog has closed.
        PlaybackDeviceDialog dialog(m_sound->system(), m_prompter, m_player->chosenDevice(), this);
        // Leaving the device dialog any other way keeps the device chosen before.
        if (dialog.exec() == QDialog::Accepted) {
            e.DeviceChosen(dialog.index());
        }
    });
    connect(m_default, &QPushButton::clicked, this,
            [this, &e] { m_scheduler->Run([&e] { e.Ok(); }); });
    connect(m_box, &AnswerEdit::timeUp, this,
            [this, &e] { m_scheduler->Run([&e] { e.TimeUp(); }); });
    // The position is captured by value because the call may be held and run after this handler
    // has returned.
    connect(m_slider, &LetterSlider::positionChosen, this, [this, &e](int position) {
        m_scheduler->Run([&e, position] { e.SliderMoved(position); });
    });
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so SelectCategory
    // does not come back to the engine as a new choice.
    connect(m_category, &QComboBox::activated, this,
            [this, &e](int index) { m_scheduler->Run([&e, index] { e.CategoryChosen(index); }); });
}

// Gives the scheduler the window, the Stop button, the answer box and the Enter action. It has to
// follow createWidgets, which makes the button and the box.
void BrowseDialog::loadFromRecord() {
    // The engine reads the record when it opens (start()).
    m_scheduler->SetWindow(this, m_buttons.at(ctl::browse::kStop), m_box);
    // During a wait the scheduler swallows Enter before keyPressEvent can see it, so the same Ok
    // has to be supplied here for the press it keeps.
    m_scheduler->SetEnterAction([this] { m_engine->Ok(); });
}

// Called from done(), ahead of the scheduler's Shutdown, so the engine closes while its scheduler
// still accepts work.
void BrowseDialog::saveToRecord() {
    // OK has stored browseWord; the destroyed dialog gives the user back the category shown when
    // it opened. The main frame saves the record.
    m_engine->Close();
}

// Chooses the sound device and opens the engine, once. A repeated call does neither and only tells
// whether the dialog has not ended yet.
bool BrowseDialog::start() {
    if (m_started) {
        return !m_ended;
    }
    m_started = true;
    QtTimedNotice notice(this);
    // The count goes from the options into the player and, after the device has been chosen, back
    // into the member that RunBrowse reads through poorDeviceNotices().
    m_player->setWarningsShown(m_poorDeviceNotices);
    m_player->ChooseSoundDevice(m_sound->system(), notice, UserSoundOn(m_state));
    m_poorDeviceNotices = m_player->warningsShown();
    bool opened = false;
    // Capturing the local by reference relies on Run acting at once, which it does when no handler
    // is active. A call to start() from inside an engine handler would be queued beyond the life
    // of opened.
    m_scheduler->Run([this, &opened] { opened = m_engine->Open(); });
    // Both are tested because the engine can close the dialog through CloseDialog while it is
    // still opening.
    return opened && !m_ended;
}

int BrowseDialog::exec() {
    // A dialog that ended while opening must not enter the modal loop: its done() has already run
    // and could not end a loop that starts later.
    if (!start()) {
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void BrowseDialog::done(int result) {
    if (!m_ended) {
        // Set before the engine is closed, so a nested done() coming from that call does not save
        // and shut down a second time.
        m_ended = true;
        saveToRecord();
        // Also quits a wait in progress, so that an engine handler still on the stack can return.
        m_scheduler->Shutdown();
    }
    QDialog::done(result);
}

void BrowseDialog::reject() {
    // Escape and the close box: the dialog ends with Cancel, storing nothing.
    if (m_ended) {
        // After the end the scheduler ignores Run, so the request goes straight to QDialog.
        QDialog::reject();
        return;
    }
    // Nothing is closed here. The engine gets the cancel, after its current handler if it is busy,
    // and ends the dialog through CloseDialog.
    m_scheduler->Run([this] { m_engine->Cancel(); });
}

// Enter arrives here when the focused widget has not used it, which holds for the picture buttons
// because they are not auto-default.
void BrowseDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The hidden default button receives Enter.
        m_default->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- BrowseView -----------------------------------------------------------------------------

void BrowseDialog::SetBoxText(std::string_view text) {
    m_box->setText(FromCore(text));
}

// The returned view points into m_boxText, so it is good only until the next call, which
// overwrites that string. Copy it to keep the text longer.
std::string_view BrowseDialog::BoxText() {
    m_boxText = ToCore(m_box->text());
    return m_boxText;
}

void BrowseDialog::LockBox() {
    m_box->Lock();
}

// When the limit runs out the box emits timeUp, which connectWidgets routes through the scheduler
// to the engine's TimeUp.
void BrowseDialog::OpenBox(int limitMs) {
    m_box->Open(limitMs);
}

// Hiding the caret also blocks typing, because it makes the box read-only; the box stays enabled.
void BrowseDialog::SetCaretVisible(bool visible) {
    // A read-only line edit draws no caret.
    m_box->setReadOnly(!visible);
}

void BrowseDialog::ShowAnswerMarks(const LetterAlignment& alignment, std::string_view note) {
    m_marks->setText(MarkedSpellingHtml(alignment, note));
    // Painted at once, so the marks are visible even if the engine goes on without returning to
    // the event loop.
    m_marks->repaint();
}

void BrowseDialog::ShowDisplay(std::string_view text) {
    m_display->setText(FromCore(text));
}

void BrowseDialog::ShowSpeed(int speed) {
    m_speed->setText(QString::number(speed));
}

void BrowseDialog::ShowTransport(int, int play, int fast, int bee, int stripColour) {
    const std::pair<int, int> states[] = {
        {ctl::browse::kPlay, play}, {ctl::browse::kFast, fast}, {ctl::browse::kBee, bee}};
    for (const auto& [id, state] : states) {
        m_buttons.at(id)->SetState(state);
        // repaint() draws before returning, whereas update() would wait for the event loop, so the
        // new states show before any sound that follows.
        m_buttons.at(id)->repaint();
    }
    m_strip->SetColour(stripColour);
    m_strip->repaint();
}

void BrowseDialog::ShowButtonState(int id, int state) {
    // An id without a button is ignored here, unlike in ShowTransport, where at() requires all
    // three buttons to exist.
    if (auto it = m_buttons.find(id); it != m_buttons.end()) {
        it->second->SetState(state);
        it->second->update();
    }
}

void BrowseDialog::SetSliderPosition(int position) {
    m_slider->setValue(position);
    m_slider->update();
}

void BrowseDialog::ShowCategories(const std::vector<std::string>& names) {
    // Clearing and refilling changes the current index several times; the blocker keeps those
    // changes from being signalled.
    const QSignalBlocker block(m_category);
    m_category->clear();
    for (const std::string& name : names) {
        // The first name added to the empty list becomes current by itself, so the real choice has
        // to be set with SelectCategory afterwards.
        m_category->addItem(FromCore(name));
    }
}

void BrowseDialog::SelectCategory(int index) {
    const QSignalBlocker block(m_category);
    // An index outside the list selects nothing. With 5 names, 4 selects the last one, while 5 and
    // -2 both become -1, which leaves the list without a choice.
    m_category->setCurrentIndex(index >= 0 && index < m_category->count() ? index : -1);
}

void BrowseDialog::Repaint() {
    // At once: a sound or a pause that blocks the dialog may follow.
    m_strip->repaint();
    m_display->repaint();
    m_box->repaint();
}

// The box is not in m_buttons and is tested first; an id found in neither place leaves the focus
// where it is.
void BrowseDialog::Focus(int id) {
    if (id == ctl::browse::kBox) {
        m_box->setFocus();
    } else if (auto it = m_buttons.find(id); it != m_buttons.end()) {
        it->second->setFocus();
    }
}

// The engine's way to end the dialog, possibly from inside one of its own handlers. done() then
// shuts the scheduler down, so calls still queued are dropped, and the handler returns into a
// scheduler that starts no further flush.
void BrowseDialog::CloseDialog(bool ok) {
    done(ok ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace tavimo
