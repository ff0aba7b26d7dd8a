/*
 * Builds the bee window, turns clicks, list choices and keys into engine steps, and draws what the
 * engine reports back through the BeeView methods. Player input reaches the engine through the
 * scheduler's Run, and the engine answers by calling this window. The constructor sets up sound,
 * player, scheduler and engine before the widgets, then connects them, and opens the engine last.
 * Closing passes through done(), which closes the engine unless the engine asked for the closing
 * itself, and then shuts the scheduler down.
 */
#include "bee/BeeDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "ModuleLoader.h"
#include "app/AccessibleState.h"
#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/LayoutTabOrder.h"
#include "app/NumberBox.h"
#include "app/PaletteColours.h"
#include "app/StartupSequence.h"
#include "app/UiText.h"
#include "bee/AnswerEdit.h"
#include "bee/BeeEngine.h"
#include "bee/BeeProgressSlider.h"
#include "bee/TrafficLight.h"
#include "bee/WindowScheduler.h"
#include "insight/MarkedSpelling.h"
#include "maintenance/TwoStateButton.h"
#include "sound/DialogSound.h"
#include "sound/PlaybackDeviceDialog.h"
#include "sound/QtTimedNotice.h"
#include "sound/SoundPlayer.h"
#include "strings/AccessibilityStrings.h"
#include "strings/BeeStrings.h"
#include "strings/BeeWindowStrings.h"
#include "strings/InsightStrings.h"
#include "strings/SpeechStrings.h"

namespace tavimo {
namespace {

// Number of category names read from the record. The rows run from 0 to 63 and a row number is the
// category number itself.
constexpr int kCategories = 64;

// Takes out the ampersands that mark a shortcut letter. The captions are painted into pictures,
// and QPainter would draw the mark as an ordinary character: "&Stop" has to become "Stop".
QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

// A caption-only picture: the palette's button face with the caption centred in its button
// text colour, wrapped when long. The buttons are not among the controls the colour schemes
// paint, so they look like the other buttons of the desktop, light or dark.
QPixmap TextPicture(const QSize& size, const QString& caption, bool pressed, const QFont& font) {
    // An empty caption and no symbol leave the bare button face, on which the caption is then
    // painted here because it may need several lines.
    QPixmap face = TwoStateButton::DrawPicture(size, QString(), TwoStateButton::Symbol::None,
                                               pressed, ButtonFace(), font);
    QPainter p(&face);
    p.setFont(font);
    p.setPen(ButtonInk());
    const int offset = pressed ? 1 : 0;
    // The pressed offset moves both edges alike, so the text area shifts without changing size and
    // the line breaks stay put. In a 150 by 40 picture it is 142 by 36, starting at 4,2 at rest
    // and at 5,3 when pressed.
    p.drawText(face.rect().adjusted(4 + offset, 2 + offset, -4 + offset, -2 + offset),
               Qt::AlignCenter | Qt::TextWordWrap, caption);
    return face;
}

}  // namespace

BeeDialog::BeeDialog(AppState& state, Prompter& prompter, Clock& clock,
                     const BeeDialogOptions& options, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_prompter(prompter),
      m_clock(clock),
      m_textMode(options.textMode),
      m_poorDeviceNotices(options.poorDeviceNotices) {
    setObjectName(ctl::Name(ctl::bee::kDialog));
    setProperty("helpTopic", UiText(ids::kBeeWinHelpTopic));
    setWindowTitle(UiText(ids::kBeeDictionaryTitle));
    // No close box: the window closes through OK, Quit or Escape.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));

    m_sound = std::make_unique<DialogSound>(options.soundSystem, options.waveOutput, m_prompter,
                                            SettingsFilePath(m_state));
    m_system = &m_sound->system();
    WaveOutput* output = &m_sound->output();
    m_player = std::make_unique<SoundPlayer>(PlayerKind::Bee, *output, m_prompter);
    m_scheduler = std::make_unique<WindowScheduler>();
    // Sounds are waited for like the bee's pauses: the window stays alive, its input held back.
    output->SetSoundWait(m_scheduler.get());
    // BeeView is a private base, so the conversion has to be made here, inside the class;
    // make_unique could not do it. The engine is handed the scheduler, random source and player,
    // which are declared before it in the class and therefore destroyed after it.
    m_engine = std::make_unique<BeeEngine>(m_state, m_textMode, static_cast<BeeView&>(*this),
                                           *m_scheduler, m_clock, m_random, m_prompter, *m_player);
    // Engine and scheduler refer to each other. The engine takes the scheduler in its constructor,
    // so the scheduler can get its engine only afterwards.
    m_scheduler->SetEngine(m_engine.get());
    // The answer log is insight beside the bee: without it (it cannot be opened, or its module
    // is missing) the bee runs as before.
    m_answerLog = OpenAnswerLog(m_state);
    m_engine->SetAnswerStore(m_answerLog.get());

    // The order is fixed: connecting looks the buttons up with at(), which throws for one not yet
    // built, and loading opens the engine, which draws on these widgets.
    createWidgets();
    connectWidgets();
    loadFromRecord();
}

// done() has normally shut the scheduler down already; the call here covers a window destroyed
// without being closed. The output still holds a raw pointer to the scheduler, and the scheduler
// is destroyed before m_sound, so the pointer is cleared first.
BeeDialog::~BeeDialog() {
    m_scheduler->Shutdown();
    m_sound->output().SetSoundWait(nullptr);
}

int BeeDialog::poorDeviceNotices() const {
    return m_poorDeviceNotices;
}

QWidget* BeeDialog::stopButton() const {
    return m_buttons.at(ctl::bee::kStop);
}

// ---- building -------------------------------------------------------------------------------

TwoStateButton* BeeDialog::addButton(int id, int captionId, int onCaptionId, int symbol,
                                     int nameId) {
    // The window owns the button as its Qt parent. m_buttons keeps a plain pointer for lookup by
    // control id.
    auto* button = new TwoStateButton(this);
    button->setObjectName(ctl::Name(id));
    button->setText(UiText(captionId));
    // An on caption makes the button a switch that stays in its state. A push button passes 0 and
    // uses its one caption for both pictures.
    const bool latched = onCaptionId != 0;
    button->SetLatched(latched);
    // A switch's caption names its state as well; a screen reader reads the name without it
    // and the state as the button's checked state.
    if (nameId != 0) {
        button->setAccessibleName(UiText(nameId));
    }
    // Enter belongs to the hidden default button wherever the focus is (a locked answer box
    // hands the focus on to a button); Space presses a focused button.
    button->setAutoDefault(false);
    drawButton(button, UiText(captionId), UiText(latched ? onCaptionId : captionId), symbol);
    // Symbol number 0 stands for a caption-only button, which needs width for its words rather
    // than height for a drawing. Callers may override this size afterwards.
    button->setMinimumSize(symbol != 0 ? QSize(84, 56) : QSize(150, 40));
    m_buttons[id] = button;
    return button;
}

void BeeDialog::drawButton(TwoStateButton* button, const QString& off, const QString& on,
                           int symbol) {
    const QFont font = this->font();
    // Builds a function that draws the picture for whatever size it is given. Font, symbol and
    // caption are captured by value because the functions are used after this method has returned;
    // the face colour is looked up at drawing time, not stored.
    const auto picture = [font, symbol](const QString& caption, bool pressed) {
        return [=](const QSize& s) {
            if (symbol == 0) {
                return TextPicture(s, Plain(caption), pressed, font);
            }
            return TwoStateButton::DrawPicture(s, Plain(caption),
                                               static_cast<TwoStateButton::Symbol>(symbol), pressed,
                                               ButtonFace(), font);
        };
    };
    // Image B is the look at rest (or the off look of a switch), image A the pressed (on) one.
    button->SetImages(picture(off, false), picture(on, true));
}

void BeeDialog::createWidgets() {
    using Symbol = TwoStateButton::Symbol;
    // The header only forward-declares TwoStateButton, so its nested Symbol cannot appear in the
    // signatures there. The value travels as an int and drawButton casts it back.
    const auto sym = [](Symbol s) { return static_cast<int>(s); };

    // The display and answer box font: fixed-pitch Courier of weight 500, about 18 points, 2
    // pixels smaller on a screen wider than 640 pixels.
    m_displayFont = QFont(UiText(ids::kBeeWinDisplayFont));
    // If the named family is not installed, the hint steers Qt towards another typewriter face, so
    // letters keep equal widths.
    m_displayFont.setStyleHint(QFont::TypeWriter);
    m_displayFont.setFixedPitch(true);
    m_displayFont.setWeight(QFont::Weight(500));
    // A point is 1/72 inch, so 96 dots per inch give 96 * 18 / 72 = 24 pixels, or 22 after the
    // reduction for a wide screen. Multiplying first matters, since 18 / 72 alone is 0 in
    // integers. The result is never set below 8.
    int pixels = logicalDpiY() * 18 / 72;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && screen->geometry().width() > 640) {
        pixels -= 2;
    }
    m_displayFont.setPixelSize(std::max(pixels, 8));

    m_display = new QLabel(this);
    m_display->setObjectName(ctl::Name(ctl::bee::kDisplay));
    m_display->setFont(m_displayFont);
    m_display->setAlignment(Qt::AlignCenter);
    m_display->setFrameShape(QFrame::Panel);
    m_display->setFrameShadow(QFrame::Sunken);
    m_display->setMinimumSize(560, 64);
    // Plain text keeps Qt from guessing at markup, so characters such as < appear as they are. The
    // marks label below is the opposite case: it receives HTML.
    m_display->setTextFormat(Qt::PlainText);

    // A wrong answer letter by letter under the display, until the next word.
    m_marks = new QLabel(this);
    m_marks->setObjectName(QStringLiteral("answerMarks"));
    m_marks->setFont(m_displayFont);
    m_marks->setAlignment(Qt::AlignCenter);
    m_marks->setTextFormat(Qt::RichText);
    m_marks->setToolTip(UiText(ids::kInsightMarksLegend));
    // Room for the spelling and the near-miss line, so the window does not jump.
    m_marks->setMinimumHeight(QFontMetrics(m_displayFont).height() * 2);

    m_light = new TrafficLight(this);
    m_light->setObjectName(ctl::Name(ctl::bee::kLight));
    m_light->setToolTip(UiText(ids::kBeeWinDummyLight));

    m_answer = new AnswerEdit(m_clock, this);
    m_answer->setObjectName(ctl::Name(ctl::bee::kAnswer));
    m_answer->setFont(m_displayFont);
    m_answer->setAlignment(Qt::AlignCenter);
    m_answer->setMinimumWidth(420);
    m_answer->setAccessibleName(UiText(ids::kAccAnswerBox));

    m_slider = new BeeProgressSlider(this);
    m_slider->setObjectName(ctl::Name(ctl::bee::kSlider));
    m_slider->setRange(0, kListSizeLimit.hi);

    // Makes a label named after its control id. SetTextMode later finds the captions by that name,
    // as they have no member of their own.
    const auto label = [this](int id, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(ctl::Name(id));
        return l;
    };
    m_learnName = label(ctl::bee::kLearnName, QString());
    m_score = label(ctl::bee::kScore, QStringLiteral("0"));
    m_listSize = label(ctl::bee::kListSizeLabel, QStringLiteral("0"));
    m_levelProgress = label(ctl::bee::kLevelProgress, QStringLiteral("0"));
    m_levelName = label(ctl::bee::kLevelName, QString());
    for (QLabel* l : {m_score, m_listSize, m_levelProgress}) {
        l->setMinimumWidth(24);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Push buttons (their pressed picture flashes for 350 ms) and the four switches.
    addButton(ctl::bee::kStart, ids::kBeeWinStart, 0, sym(Symbol::Play));
    addButton(ctl::bee::kRepeat, ids::kBeeWinRepeat, 0, sym(Symbol::Repeat));
    addButton(ctl::bee::kStop, ids::kBeeWinStop, 0, sym(Symbol::Stop));
    addButton(ctl::bee::kEnter, ids::kBeeWinEnter, 0, sym(Symbol::Next));
    addButton(ctl::bee::kOk, ids::kBeeWinOk, 0, sym(Symbol::None));
    addButton(ctl::bee::kHelp, ids::kBeeWinHelp, 0, sym(Symbol::None));
    addButton(ctl::bee::kSelectAudio, ids::kBeeWinSelectAudio, 0, sym(Symbol::None));
    addButton(ctl::bee::kChange, ids::kBeeWinChangeColours, 0, sym(Symbol::None));
    addButton(ctl::bee::kLearn, ids::kBeeWinLearnOff, ids::kBeeWinLearnOn, sym(Symbol::Learn),
              ids::kAccBeeLearn);
    addButton(ctl::bee::kSound, ids::kBeeWinSoundOff, ids::kBeeWinSoundOn, sym(Symbol::Sound),
              ids::kAccBeeSound);
    addButton(ctl::bee::kFailures, ids::kBeeWinFailuresOff, ids::kBeeWinFailuresOn,
              sym(Symbol::None), ids::kAccBeeFailures);
    addButton(ctl::bee::kBlank, ids::kBeeWinBlankOff, ids::kBeeWinBlankOn, sym(Symbol::None),
              ids::kAccBeeBlank);
    // These two replace the 150 by 40 that addButton gives a caption-only button, so they stay
    // narrow at the end of their row.
    for (int id : {ctl::bee::kOk, ctl::bee::kHelp}) {
        m_buttons[id]->setMinimumSize(84, 40);
    }
    m_buttons[ctl::bee::kEnter]->setMinimumSize(84, 48);
    TwoStateButton* again =
        addButton(ctl::bee::kSayAgain, ids::kSayAgainButton, 0, sym(Symbol::Sound));
    again->setObjectName(QStringLiteral("sayAgain"));
    again->setToolTip(UiText(ids::kSayAgainTip));
    again->setMinimumSize(84, 48);
    // Tab reaches it, a click leaves the focus in the answer box.
    again->setFocusPolicy(Qt::TabFocus);

    // The hidden default button that receives Enter.
    m_default = new QPushButton(UiText(ids::kBeeWinDefaultO), this);
    // The button is in no layout and is never shown. It gives Enter a single target, and
    // keyPressEvent clicks it from code, which works while it is hidden as long as it is enabled.
    m_default->setObjectName(ctl::Name(ctl::bee::kDefault));
    m_default->setDefault(true);
    m_default->hide();

    const auto combo = [this](int id) {
        auto* box = new QComboBox(this);
        box->setObjectName(ctl::Name(id));
        return box;
    };
    m_listSizeBox = combo(ctl::bee::kListSize);
    m_minimumBox = combo(ctl::bee::kMinimum);
    m_maximumBox = combo(ctl::bee::kMaximum);
    m_categoryBox = combo(ctl::bee::kCategory);
    m_categoryBox->setMinimumContentsLength(16);

    // Layout: the display with the light beside it, the answer box with Enter, the slider, the
    // labels, the list boxes, then the buttons.
    auto* top = new QHBoxLayout;
    top->addWidget(m_display, 1);
    top->addWidget(m_light);
    auto* answerRow = new QHBoxLayout;
    answerRow->addStretch();
    answerRow->addWidget(m_answer, 2);
    answerRow->addWidget(m_buttons[ctl::bee::kEnter]);
    answerRow->addWidget(m_buttons[ctl::bee::kSayAgain]);
    answerRow->addStretch();

    auto* labels = new QHBoxLayout;
    labels->addWidget(new QLabel(UiText(ids::kBeeWinScore), this));
    labels->addWidget(m_score);
    labels->addWidget(new QLabel(UiText(ids::kBeeWinOutOf), this));
    labels->addWidget(m_listSize);
    labels->addSpacing(24);
    labels->addWidget(label(ctl::bee::kLevelSetAt, UiText(ids::kBeeWinLevelSetAt)));
    labels->addWidget(m_levelName);
    labels->addSpacing(8);
    labels->addWidget(m_levelProgress);
    labels->addWidget(label(ctl::bee::kPercent, UiText(ids::kBeeWinPercent)));
    labels->addStretch();
    labels->addWidget(new QLabel(UiText(ids::kBeeWinLearnMode), this));
    labels->addWidget(m_learnName);

    auto* lists = new QHBoxLayout;
    const std::pair<int, QComboBox*> boxes[] = {{ctl::bee::kListSizeCaption, m_listSizeBox},
                                                {ctl::bee::kMinimumCaption, m_minimumBox},
                                                {ctl::bee::kMaximumCaption, m_maximumBox},
                                                {ctl::bee::kCategoryCaption, m_categoryBox}};
    // Runs in step with boxes: captions[i] is the text for boxes[i]. A list added to one array has
    // to be added to the other, and to the loop's count of 4.
    const int captions[] = {ids::kBeeWinListSize, ids::kBeeWinMinimum, ids::kBeeWinMaximum,
                            ids::kBeeWinCategory};
    for (int i = 0; i < 4; ++i) {
        QLabel* caption = label(boxes[i].first, UiText(captions[i]));
        // With a buddy set, the shortcut letter in the caption moves the focus to the list box
        // beside it.
        caption->setBuddy(boxes[i].second);
        lists->addWidget(caption);
        // The category box, at index 3, takes the spare width because its names vary in length;
        // the number boxes do not stretch.
        lists->addWidget(boxes[i].second, i == 3 ? 2 : 0);
        lists->addSpacing(10);
    }

    auto* run = new QHBoxLayout;
    for (int id : {ctl::bee::kStart, ctl::bee::kRepeat, ctl::bee::kStop, ctl::bee::kLearn,
                   ctl::bee::kSound}) {
        run->addWidget(m_buttons[id]);
    }
    run->addStretch();
    run->addWidget(m_buttons[ctl::bee::kHelp]);
    run->addWidget(m_buttons[ctl::bee::kOk]);

    auto* options = new QGridLayout;
    options->addWidget(m_buttons[ctl::bee::kFailures], 0, 0);
    options->addWidget(m_buttons[ctl::bee::kBlank], 0, 1);
    options->addWidget(m_buttons[ctl::bee::kChange], 0, 2);
    options->addWidget(m_buttons[ctl::bee::kSelectAudio], 0, 3);

    // The end-of-pass summary sits under the answer box and is hidden while empty.
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setFrameShape(QFrame::StyledPanel);
    m_summary->setMargin(6);
    m_summary->hide();

    // Passing this installs the layout on the dialog. The tab order is read from the finished
    // layout at the end, so further rows have to be added before that call.
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(m_marks);
    main->addLayout(answerRow);
    main->addWidget(m_summary);
    main->addWidget(m_slider);
    main->addLayout(labels);
    main->addLayout(lists);
    main->addLayout(run);
    main->addLayout(options);
    setAutoFillBackground(true);
    // Tab moves as the window reads: the answer box, Enter, the list boxes, then the buttons.
    SetTabOrderFromLayout(this);
    NameControlsAfterLabels(this);
}

// Connects a built button to an engine step; an id without a button throws. The step goes through
// the scheduler instead of being called directly from the click, so that the scheduler has charge
// of steps that wait. The connection keeps its own copy of the action.
void BeeDialog::onClick(int id, std::function<void()> action) {
    connect(m_buttons.at(id), &QPushButton::clicked, this,
            [this, action = std::move(action)] { m_scheduler->Run(action); });
}

void BeeDialog::connectWidgets() {
    // The lambdas capture the engine object behind this reference, not the local name, so they
    // remain valid after the method returns. m_engine must therefore not be replaced while the
    // connections exist.
    BeeEngine& e = *m_engine;
    onClick(ctl::bee::kStart, [&e] { e.Start(); });
    onClick(ctl::bee::kRepeat, [&e] { e.Repeat(); });
    onClick(ctl::bee::kStop, [&e] { e.Stop(); });
    onClick(ctl::bee::kEnter, [&e] { e.EnterButton(); });
    onClick(ctl::bee::kOk, [&e] { e.OkButton(); });
    onClick(ctl::bee::kLearn, [&e] { e.LearnButton(); });
    onClick(ctl::bee::kSound, [&e] { e.SoundButton(); });
    onClick(ctl::bee::kBlank, [&e] { e.BlankButton(); });
    onClick(ctl::bee::kFailures, [&e] { e.FailuresButton(); });
    onClick(ctl::bee::kChange, [&e] { e.ChangeColours(); });
    onClick(ctl::bee::kSayAgain, [&e] { e.SayAgain(); });
    // Qt handles a shortcut before the focused widget gets the key press. F5 therefore works from
    // inside the answer box and is not tested against the answer time limit.
    auto* sayAgainKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(sayAgainKey, &QShortcut::activated, this,
            [this, &e] { m_scheduler->Run([&e] { e.SayAgain(); }); });
    // The engine is asked first, and the help window opens only if it returns true.
    onClick(ctl::bee::kHelp, [this, &e] {
        if (e.HelpButton()) {
            ShowHelpFor(this);
        }
    });
    // The dialog starts from the device now chosen. Cancelling it tells the engine nothing, so
    // that device stays in use.
    onClick(ctl::bee::kSelectAudio, [this, &e] {
        PlaybackDeviceDialog dialog(*m_system, m_prompter, m_player->chosenDevice(), this);
        if (dialog.exec() == QDialog::Accepted) {
            e.DeviceChosen(dialog.index());
        }
    });
    connect(m_default, &QPushButton::clicked, this,
            [this, &e] { m_scheduler->Run([&e] { e.Ok(); }); });
    connect(m_answer, &AnswerEdit::timeUp, this,
            [this, &e] { m_scheduler->Run([&e] { e.TimeUp(); }); });

    // The engine has the last word on a choice: change() returns the value to be shown, which need
    // not be the one picked, and the box is set to that row. With a first value of 3, a returned 7
    // selects row 4. The activated signal comes from the user's choices and not from
    // setCurrentIndex, so correcting the row does not start another change.
    const auto onChoice = [this](QComboBox* box, std::function<int(int)> change, int firstValue) {
        connect(box, &QComboBox::activated, this, [this, box, change, firstValue](int row) {
            m_scheduler->Run(
                [this, box, change, firstValue, row] { selectRow(box, change(row) - firstValue); });
        });
    };
    onChoice(
        m_listSizeBox, [&e](int row) { return e.ChangeListSize(row); }, kListSizeLimit.lo);
    onChoice(
        m_minimumBox, [&e](int row) { return e.ChangeMinLetters(row); }, kMinLettersLimit.lo);
    onChoice(
        m_maximumBox, [&e](int row) { return e.ChangeMaxLetters(row); }, kMaxLettersLimit.lo);
    onChoice(
        m_categoryBox, [&e](int row) { return e.ChangeCategory(row); }, 0);
}

void BeeDialog::loadFromRecord() {
    // In text mode the boxes stay empty, and selectRow then leaves them without a selection.
    if (!m_textMode) {
        FillNumberBox(m_listSizeBox, kListSizeLimit);
        FillNumberBox(m_minimumBox, kMinLettersLimit);
        FillNumberBox(m_maximumBox, kMaxLettersLimit);
        if (const StartupInfo* info = m_state.GetStartupInfo()) {
            // Names are added in index order, and empty ones are kept too. Skipping one would
            // shift the rows after it away from their category numbers.
            for (int i = 0; i < kCategories; ++i) {
                m_categoryBox->addItem(FromCore(info->Text(rec::categoryName, i)));
            }
        }
    }
    // The sound device first, with the notices shown so far in this run.
    QtTimedNotice notice(this);
    // The count travels through m_state: it is put there for the device choice, which may raise
    // it, and read back so that poorDeviceNotices() can return it.
    m_state.poorDeviceNotices = m_poorDeviceNotices;
    m_player->ChooseSoundDevice(*m_system, notice, m_state);
    m_poorDeviceNotices = m_state.poorDeviceNotices;

    // The scheduler gets its window, Stop button, answer box and Enter action before the first
    // Run, so the engine's opening step already finds them in place.
    m_scheduler->SetWindow(this, m_buttons.at(ctl::bee::kStop), m_answer);
    m_scheduler->SetEnterAction([this] { m_engine->Ok(); });
    m_scheduler->Run([this] { m_engine->Open(); });
}

void BeeDialog::saveToRecord() {
    // The engine keeps the record up to date as choices are made; closing gives the user back
    // the category in force when the window opened. The main frame saves the record.
    m_engine->Close();
}

// OK, Quit and Escape end here, since QDialog's accept() and reject() both call done(). If the
// engine started the closing, its Close() is not called again. The scheduler is shut down before
// QDialog::done hides the window and lets exec() return.
void BeeDialog::done(int result) {
    if (!m_closedByEngine) {
        saveToRecord();
    }
    m_scheduler->Shutdown();
    QDialog::done(result);
}

// QDialog by itself clicks a default button only while that button is visible, so Enter has to be
// passed to the hidden one here. Other keys go to QDialog, which turns Escape into reject().
void BeeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The hidden default button receives Enter.
        m_default->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Shows a row without sending signals, so that an update by the engine is not taken for a choice.
// A row outside the list clears the selection instead of leaving the old one standing: with 10
// rows, both -2 and 10 become -1.
void BeeDialog::selectRow(QComboBox* box, int row) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(row >= 0 && row < box->count() ? row : -1);
}

void BeeDialog::applyScheme() {
    const BeeScheme scheme = BeeColourScheme(m_scheme);
    // Only the two window roles change. Child widgets inherit them from the dialog, which is how
    // the labels get their text colour; the answer box and lists would inherit them too without
    // the palette they are given below.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, scheme.background);
    palette.setColor(QPalette::WindowText, scheme.text);
    setPalette(palette);
    // Controls other than the statics keep the system's colours.
    const QPalette system = QGuiApplication::palette();
    for (QWidget* w : {static_cast<QWidget*>(m_answer), static_cast<QWidget*>(m_listSizeBox),
                       static_cast<QWidget*>(m_minimumBox), static_cast<QWidget*>(m_maximumBox),
                       static_cast<QWidget*>(m_categoryBox)}) {
        w->setPalette(system);
    }
    m_slider->SetScheme(scheme);
    update();
}

// ---- BeeView --------------------------------------------------------------------------------

void BeeDialog::ShowText(std::string_view text) {
    m_display->setText(FromCore(text));
    // Painted at once: the bee may block (a sound, a wait) right after showing a text.
    m_display->repaint();
}

void BeeDialog::SetLight(int state) {
    m_light->SetState(state);
}

void BeeDialog::SetSliderRange(int low, int high) {
    // A high end below the low one is raised to it, so 1 and 0 give the range 1 to 1.
    m_slider->setRange(low, std::max(low, high));
    m_slider->update();
}

void BeeDialog::SetSliderPosition(int position) {
    m_slider->setValue(position);
    // Painted at once for the same reason as the display text: a blocking step may follow.
    m_slider->repaint();
}

void BeeDialog::SetAnswerText(std::string_view text) {
    m_answer->setText(FromCore(text));
}

// The returned view points into m_answerText, which the next call overwrites. A caller that needs
// the answer for longer has to copy it.
std::string_view BeeDialog::AnswerText() {
    m_answerText = ToCore(m_answer->text());
    return m_answerText;
}

void BeeDialog::LockAnswerBox() {
    m_answer->Lock();
}

void BeeDialog::UnlockAnswerBox() {
    m_answer->Unlock();
}

void BeeDialog::OpenAnswerBox(int limitMs) {
    m_answer->Open(limitMs);
}

// A disabled widget takes no focus, so the box has to be opened or unlocked before this call.
void BeeDialog::FocusAnswerBox() {
    m_answer->setFocus();
}

void BeeDialog::FocusStopButton() {
    m_buttons.at(ctl::bee::kStop)->setFocus();
}

void BeeDialog::SetDefaultCaption(std::string_view caption) {
    m_default->setText(FromCore(caption));
}

void BeeDialog::ShowLabels(const BeeLabels& labels) {
    m_score->setText(QString::number(labels.score));
    m_listSize->setText(QString::number(labels.wordsInPass));
    m_levelProgress->setText(QString::number(labels.levelProgress));
    m_levelName->setText(FromCore(labels.levelName));
}

void BeeDialog::ShowLearnMode(std::string_view name) {
    m_learnName->setText(FromCore(name));
}

void BeeDialog::ShowSwitch(BeeSwitch which, bool on) {
    int id = ctl::bee::kLearn;
    switch (which) {
        case BeeSwitch::Learn:
            id = ctl::bee::kLearn;
            break;
        case BeeSwitch::Sound:
            id = ctl::bee::kSound;
            break;
        case BeeSwitch::FailuresToPad:
            id = ctl::bee::kFailures;
            break;
        case BeeSwitch::BlankWord:
            id = ctl::bee::kBlank;
            break;
    }
    TwoStateButton* button = m_buttons.at(id);
    // With no sound device, the switch gets one caption for both of its pictures, so its wording
    // is the same whichever state is set below.
    if (which == BeeSwitch::Sound && m_player->noDevice()) {
        const QString caption = UiText(ids::kBeeSoundOffCaption);
        button->setText(caption);
        drawButton(button, caption, caption, static_cast<int>(TwoStateButton::Symbol::Sound));
    }
    // State 1 shows the on picture, state 2 the off picture.
    button->SetState(on ? 1 : 2);
    button->repaint();
}

// Turns values into rows by subtracting the lowest value of each list. The category needs no
// subtraction, as its rows start at 0.
void BeeDialog::ShowListValues(int listSize, int minLetters, int maxLetters, int category) {
    selectRow(m_listSizeBox, listSize - kListSizeLimit.lo);
    selectRow(m_minimumBox, minLetters - kMinLettersLimit.lo);
    selectRow(m_maximumBox, maxLetters - kMaxLettersLimit.lo);
    selectRow(m_categoryBox, category);
}

void BeeDialog::ShowColourScheme(int scheme) {
    m_scheme = scheme;
    applyScheme();
}

void BeeDialog::SetTextMode(std::string_view title) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_listSizeBox, m_minimumBox, m_maximumBox, m_categoryBox,
                                         m_levelName, m_levelProgress}) {
        w->setEnabled(false);
        w->hide();
    }
    for (int id : {ctl::bee::kListSizeCaption, ctl::bee::kMinimumCaption, ctl::bee::kMaximumCaption,
                   ctl::bee::kCategoryCaption, ctl::bee::kLevelSetAt, ctl::bee::kPercent}) {
        // The lookup goes by the object names given in createWidgets; a caption that is not found
        // is passed over.
        if (auto* w = findChild<QLabel*>(ctl::Name(id))) {
            w->hide();
        }
    }
    setWindowTitle(FromCore(title));
}

void BeeDialog::ShowSummary(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) {
        text.push_back(FromCore(line));
    }
    m_summary->setText(text.join(QLatin1Char('\n')));
    // Visibility depends on the number of lines, not on their text: an empty list clears and hides
    // the panel, while a single blank line would still show it.
    m_summary->setVisible(!lines.empty());
}

void BeeDialog::ShowAnswerMarks(const LetterAlignment& alignment, std::string_view note) {
    m_marks->setText(MarkedSpellingHtml(alignment, note));
    m_marks->repaint();
}

// Without a sink the word is dropped here. The view is copied into a string because the sink takes
// one.
void BeeDialog::AddToOpenScrapPads(std::string_view word) {
    if (m_scrapPadSink) {
        m_scrapPadSink(std::string(word));
    }
}

void BeeDialog::CloseWindow() {
    // Has to be set before accept(), which calls done() straight away; done() reads the flag to
    // decide whether the engine still needs closing.
    m_closedByEngine = true;
    accept();
}

}  // namespace tavimo
