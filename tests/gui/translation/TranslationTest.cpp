// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "gui/EveryDialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>
#include <QWizard>
#include <QXmlStreamReader>
#include <QtTest>
#include <set>
#include <utility>

#include "app/Backup.h"
#include "app/CommandTable.h"
#include "app/FileErrors.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/TavimoApplication.h"
#include "app/UiText.h"
#include "gui/CurrentInstallation.h"
#include "gui/ModalDriver.h"
#include "strings/AppStrings.h"
#include "strings/BeeStrings.h"
#include "strings/BeeWindowStrings.h"
#include "strings/TransferStrings.h"
#include "support/LearnerInstallation.h"
#include "support/ScriptedPrompter.h"

using namespace tavimo;

namespace {

const QChar kOpen(0x00AB);   // «, in code page 1252 too, so it survives core's texts
const QChar kClose(0x00BB);  // »

// Gives every text in every context as «text»: a text shown without the marks did not go
// through translation.
class MarkingTranslator final : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        if (source == nullptr || *source == '\0') {
            return {};
        }
        return kOpen + QString::fromUtf8(source) + kClose;
    }
};

void RemoveInstalledTranslators() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

QString Describe(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// The texts of `root` and its visible widgets that carry no mark. Texts without a letter
// (numbers, "%", ":") and the data of `data` (names, words and categories of the installation)
// are no language. Combo boxes, lists and edit boxes hold data and are not read.
QStringList Unmarked(QWidget& root, const std::set<QString>& data) {
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    QStringList out;
    const auto check = [&](const QString& where, QString text) {
        text = text.trimmed();
        if (text.isEmpty() || text.contains(kOpen) || text.contains(kClose) ||
            !text.contains(letter) || data.count(text) != 0) {
            return;
        }
        out << where + QStringLiteral(": \"") + text + QLatin1Char('"');
    };
    const auto actions = [&](const QString& where, const QList<QAction*>& list,
                             const auto& self) -> void {
        for (QAction* a : list) {
            if (a->isSeparator()) {
                continue;
            }
            check(where + QStringLiteral(" action"), a->text());
            if (a->toolTip() != a->text()) {
                check(where + QStringLiteral(" action tip"), a->toolTip());
            }
            check(where + QStringLiteral(" action status tip"), a->statusTip());
            if (a->menu() != nullptr) {
                self(where, a->menu()->actions(), self);
            }
        }
    };
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* w : widgets) {
        if (w != &root && !w->isVisibleTo(&root)) {
            continue;
        }
        const QString where = Describe(w);
        if (w->isWindow()) {
            check(where + QStringLiteral(" title"), w->windowTitle().remove(QStringLiteral("[*]")));
        }
        check(where + QStringLiteral(" tip"), w->toolTip());
        check(where + QStringLiteral(" accessible name"), w->accessibleName());
        check(where + QStringLiteral(" accessible description"), w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            check(where, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            check(where, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            check(where, group->title());
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                check(where + QStringLiteral(" tab"), tabs->tabText(i));
            }
        } else if (auto* page = qobject_cast<QWizardPage*>(w)) {
            check(where + QStringLiteral(" title"), page->title());
            check(where + QStringLiteral(" subtitle"), page->subTitle());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            check(where + QStringLiteral(" placeholder"), edit->placeholderText());
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            actions(where, bar->actions(), actions);
        } else if (auto* tools = qobject_cast<QToolBar*>(w)) {
            check(where + QStringLiteral(" title"), tools->windowTitle());
            actions(where, tools->actions(), actions);
        }
    }
    return out;
}

// The (context, source text) pairs of a translation file.
std::set<std::pair<QString, QString>> SourcesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::set<std::pair<QString, QString>> out;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QStringLiteral("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QStringLiteral("source")) {
            // lupdate writes a carriage return as <byte value="xd"/> inside the text.
            QString text;
            while (!(xml.readNext() == QXmlStreamReader::EndElement &&
                     xml.name() == QStringLiteral("source"))) {
                if (xml.isCharacters()) {
                    text += xml.text();
                } else if (xml.isStartElement() && xml.name() == QStringLiteral("byte")) {
                    text += QChar(
                        xml.attributes().value(QStringLiteral("value")).mid(1).toInt(nullptr, 16));
                }
            }
            out.emplace(context, text);
        }
    }
    return out;
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The sources lupdate extracted are the texts the tables look up: each marked entry, in
    // UTF-8 and with its line breaks, is in the committed template under its context, and no
    // format is.
    void theTemplateHoldsEveryMarkedTextAsItIsLookedUp() {
        const auto sources = SourcesOf(QStringLiteral(TAVIMO_TRANSLATION_TEMPLATE));
        QVERIFY(!sources.empty());
        QStringList missing;
        for (const StringEntry& entry : AllStringEntries()) {
            const std::pair<QString, QString> key{
                QString::fromUtf8(entry.context.data(), qsizetype(entry.context.size())),
                QString::fromStdString(Cp1252ToUtf8(entry.text))};
            if (entry.Translatable() && sources.count(key) == 0) {
                missing << key.first + QStringLiteral(": ") + key.second;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        for (const int format : {ids::kSettingsFileName, ids::kProgdataFolder, ids::kFreeCategory,
                                 ids::kSectionStartup, ids::kCategoryNameBase}) {
            QVERIFY(!FindEntry(format)->Translatable());
        }
    }

    // With the system's language French, the program's French file (translations/ beside the
    // program) and Qt's own are loaded: widgets and core's messages, with accented letters and
    // line breaks, come in French, while formats and the table's own texts stay as they are.
    void theSystemLanguagesTranslationsAreLoaded() {
        QCOMPARE(QLocale::system().name(), QStringLiteral("fr_FR"));
        InstallTranslations();
        QCOMPARE(UiText(ids::kBeeWinStart), QStringLiteral("&Démarrer"));
        QCOMPARE(LoadMessageText(ids::kBeeFinished), std::string("Termin\xe9."));
        QCOMPARE(FromCore(LoadString(ids::kBeeFinished)), QStringLiteral("Terminé."));
        QCOMPARE(FromCore(FileErrorText(3)),
                 QStringLiteral("Le chemin est introuvable.\n Vérifiez votre dossier."));
        QCOMPARE(std::string(*FindString(ids::kBeeFinished)), std::string("Finished."));
        QCOMPARE(LoadString(ids::kBeeCaptionQuit), std::string("&Quit"));  // not translated yet
        QCOMPARE(LoadString(ids::kSettingsFileName), std::string("Tvmix.ini"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Annuler"));
        RemoveInstalledTranslators();
        SetTextTranslator(nullptr);
        QCOMPARE(UiText(ids::kBeeWinStart), QStringLiteral("&Start"));
    }

    // Core's messages are translated from their template, before the values are put in.
    void coresMessagesAreTranslatedBeforeTheyAreFormatted() {
        auto* marking = new MarkingTranslator;
        marking->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(marking);
        SetTextTranslator(&TranslateCoreText);
        test::LearnerInstallation inst;
        test::ScriptedPrompter prompter({Answer::No});
        QCOMPARE(BackupDictionary(inst.state, prompter), BackupResult::Declined);
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        QCOMPARE(prompter.shown[0].text,
                 std::string("\xab"
                             "Please click the YES button to backup your dictionary and "
                             "start up files\xbb"));
        QCOMPARE(prompter.shown[0].caption, std::string("\xab"
                                                        "Backup Dictionary.\xbb"));
        RemoveInstalledTranslators();
        SetTextTranslator(nullptr);
    }

    // Every text the dialogs and the help window show goes through translation, but for the
    // installation's own data.
    void everyDialogTextGoesThroughTranslation() {
        auto* marking = new MarkingTranslator;
        marking->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(marking);
        SetTextTranslator(&TranslateCoreText);
        QStringList problems;
        {
            test::EveryDialog every;
            QVERIFY(every.made());
            std::set<QString> data{QStringLiteral("Anna"), QStringLiteral("Speakers"),
                                   // The name a package without one is imported under, stored
                                   // as the category's name.
                                   UiText(ids::kUnknownCategory)};
            for (const std::string& word : every.words) {
                data.insert(QString::fromStdString(word));
            }
            for (int n = 0; n < rec::kCategories; ++n) {
                data.insert(FromCore(every.state().GetStartupInfo()->Text(rec::categoryName, n)));
            }
            {
                HelpWindow help;
                help.show();
                for (const QString& problem : Unmarked(help, data)) {
                    problems << QStringLiteral("Help window: ") + problem;
                }
            }
            int visited = 0;
            every.Visit([&](QDialog& dialog, const QString& name) {
                ++visited;
                for (const QString& problem : Unmarked(dialog, data)) {
                    problems << name + QStringLiteral(": ") + problem;
                }
            });
            QVERIFY(visited >= 17);
        }
        RemoveInstalledTranslators();
        SetTextTranslator(nullptr);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The program's first start, its main window with a document window of each kind open,
    // and the messages it shows on the way go through translation too.
    void theMainWindowItsDocumentsAndMessagesGoThroughTranslation() {
        auto* marking = new MarkingTranslator;
        marking->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(marking);
        SetTextTranslator(&TranslateCoreText);
        QStringList problems;
        {
            test::CurrentInstallation dir(true);
            test::ModalDriver driver;
            TavimoApplication app;
            QVERIFY(app.InitInstance());
            MainWindow* frame = app.mainFrame();
            for (int command : {cmd::kNewList, cmd::kOpenScrapPad, cmd::kDictionaryReport,
                                cmd::kTroubleWords, cmd::kProgress}) {
                frame->runCommand(command);
                QApplication::processEvents();
            }
            QVERIFY(frame->mdiArea()->subWindowList().size() >= 3);
            std::set<QString> data;
            for (int n = 0; n < 64; ++n) {
                data.insert(FromCore(app.state().GetStartupInfo()->Text(rec::categoryName, n)));
            }
            problems = Unmarked(*frame, data);
            for (const auto& message : driver.messages) {
                if (!message.title.contains(kOpen) || !message.text.contains(kOpen)) {
                    problems << QStringLiteral("message: ") + message.title + QStringLiteral(": ") +
                                    message.text;
                }
            }
            QVERIFY(!driver.messages.empty());
            app.ExitInstance();
        }
        RemoveInstalledTranslators();
        SetTextTranslator(nullptr);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
