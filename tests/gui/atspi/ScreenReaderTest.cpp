// The bee and browse windows read through the real accessibility bridge (AT-SPI), as a screen
// reader reads them: a reader process (read_tree.py, pyatspi) walks the window's objects on the
// accessibility bus while this program shows it, and reads the focus after each Tab. Run by
// with-atspi-bus.sh, which gives the display and the buses; without them the test is skipped
// with the reason.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "dictionary/DictionaryFile.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include "app/AccessibleNaming.h"
#include "app/ControlIds.h"
#include "bee/BeeDialog.h"
#include "browse/BrowseDialog.h"
#include "core/sound/FakeSound.h"
#include "support/LearnerInstallation.h"
#include "support/ScriptedPrompter.h"

using namespace tavimo;

namespace {

constexpr int kReplyMs = 15000;

// One object as the reader reads it.
struct Read {
    QString role, name;
    QStringList states;
};

// The reader process, asked for the shown window's objects or its focus.
class Reader {
  public:
    bool start() {
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments({QStringLiteral(TAVIMO_ATSPI_READER),
                                QString::number(QCoreApplication::applicationPid())});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        const QString first = reply();
        if (first != QStringLiteral("ready")) {
            qWarning("reader: %s", qPrintable(first));
            return false;
        }
        return true;
    }
    ~Reader() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished();
            }
        }
    }
    std::vector<Read> ask(const char* request) {
        m_process.write(request);
        m_process.write("\n");
        std::vector<Read> out;
        for (QString line = reply(); line != QStringLiteral("end") && !line.isNull();
             line = reply()) {
            const QStringList parts = line.split(QLatin1Char('\t'));
            if (parts.size() == 3) {
                out.push_back(
                    {parts[0], parts[1], parts[2].split(QLatin1Char(','), Qt::SkipEmptyParts)});
            }
        }
        return out;
    }

  private:
    // The next line, read while this program goes on answering the bridge; null when none came.
    QString reply() {
        if (!QTest::qWaitFor([this] { return m_process.canReadLine(); }, kReplyMs)) {
            return {};
        }
        return QString::fromUtf8(m_process.readLine()).chopped(1);
    }
    QProcess m_process;
};

// What a screen reader could not read right among `objects`: a control without a name, a
// name with a tab or an access key's & in it.
QStringList Unreadable(const std::vector<Read>& objects) {
    QStringList problems;
    for (const Read& r : objects) {
        if (r.role == QStringLiteral("page tab list") || r.role == QStringLiteral("scroll bar")) {
            continue;
        }
        if (r.name.trimmed().isEmpty()) {
            problems << QStringLiteral("no name: a %1").arg(r.role);
        }
        if (r.name.contains(QStringLiteral("\\t")) || r.name.contains(QLatin1Char('&'))) {
            problems << QStringLiteral("a key in the name \"%1\" (%2)").arg(r.name, r.role);
        }
    }
    return problems;
}

const Read* Named(const std::vector<Read>& objects, const QString& name) {
    for (const Read& r : objects) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

// The names the focus reads, one a Tab, from `first` on, for `count` stops.
QStringList FocusWalk(Reader& reader, QWidget* first, int count) {
    first->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const std::vector<Read> focus = reader.ask("focus");
        names << (focus.size() == 1 ? focus[0].role + QLatin1Char(' ') + focus[0].name
                                    : QStringLiteral("(%1 focused)").arg(focus.size()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    return names;
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        const QByteArray skip = qgetenv("TAVIMO_ATSPI_SKIP");
        if (!skip.isEmpty()) {
            QSKIP(skip.constData());
        }
        QStandardPaths::setTestModeEnabled(true);
        InstallAccessibleNaming();
    }

    // The bee's controls are read by their names, its switches as toggle buttons checked as
    // their pictures show, and Tab reads the answer box, Enter, the list boxes, then the buttons.
    void theBeeIsReadAsItShowsAndTabbedInReadingOrder() {
        test::LearnerInstallation inst;
        test::MakeInstallationFolders(inst.folder.path(), true);
        inst.state.setProgramFolder(inst.folder.path());
        test::ScriptedPrompter prompter;
        test::FakeSoundSystem system;
        test::FakeWaveOutput output;
        system.outputs.push_back({test::GoodOutput("Speakers"), DeviceQuery::Ok});
        BeeDialogOptions options;
        options.soundSystem = &system;
        options.waveOutput = &output;
        BeeDialog d(inst.state, prompter, inst.clock, options);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // No window manager on the private display: the window is made active by hand.
        QApplication::setActiveWindow(&d);
        Reader reader;
        QVERIFY(reader.start());

        const std::vector<Read> tree = reader.ask("tree");
        QVERIFY(tree.size() > 10);
        const QStringList problems = Unreadable(tree);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        const Read* answer = Named(tree, QStringLiteral("Your answer"));
        QVERIFY(answer != nullptr);
        QCOMPARE(answer->role, QStringLiteral("text"));
        // The bridge of Qt 6.4 passes no "checkable" state on: a switch says what it is by its
        // role, and whether it is on by "checked".
        for (const auto& [name, on] : {std::pair{"Learn", false}, std::pair{"Sound", true},
                                       std::pair{"Failures to Scrap Pad", false}}) {
            const Read* r = Named(tree, QString::fromLatin1(name));
            QVERIFY2(r != nullptr, name);
            QCOMPARE(r->role, QStringLiteral("check box"));
            QCOMPARE(r->states.contains(QStringLiteral("checked")), on);
        }
        const Read* list = Named(tree, QStringLiteral("List size"));
        QVERIFY(list != nullptr);

        const QStringList walk =
            FocusWalk(reader, d.findChild<QWidget*>(ctl::Name(ctl::bee::kAnswer)), 18);
        const QStringList expected{QStringLiteral("text Your answer"),
                                   QStringLiteral("push button Enter"),
                                   QStringLiteral("push button Say it again"),
                                   QStringLiteral("combo box List size"),
                                   QStringLiteral("combo box Minimum letters"),
                                   QStringLiteral("combo box Maximum letters"),
                                   QStringLiteral("combo box Category"),
                                   QStringLiteral("push button Start"),
                                   QStringLiteral("push button Repeat"),
                                   QStringLiteral("push button Stop"),
                                   QStringLiteral("check box Learn"),
                                   QStringLiteral("check box Sound"),
                                   QStringLiteral("push button Help"),
                                   QStringLiteral("push button OK"),
                                   QStringLiteral("check box Failures to Scrap Pad"),
                                   QStringLiteral("check box Blank word if sound available"),
                                   QStringLiteral("push button Change Text  and  Background"),
                                   QStringLiteral("push button Select Audio")};
        QCOMPARE(walk, expected);
        d.reject();
    }

    // Browse's picture buttons are read by what their pictures say and its word box by name.
    void browseIsReadByItsPictures() {
        test::LearnerInstallation inst;
        test::MakeInstallationFolders(inst.folder.path(), true);
        inst.state.setProgramFolder(inst.folder.path());
        test::ScriptedPrompter prompter;
        BrowseDialog d(inst.state, prompter, inst.clock, {});
        QVERIFY(d.start());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // No window manager on the private display: the window is made active by hand.
        QApplication::setActiveWindow(&d);
        Reader reader;
        QVERIFY(reader.start());

        const std::vector<Read> tree = reader.ask("tree");
        const QStringList problems = Unreadable(tree);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        for (const char* name :
             {"Play", "Fast", "Stop", "Single step", "Back", "Off", "Your spelling", "Category"}) {
            QVERIFY2(Named(tree, QString::fromLatin1(name)) != nullptr, name);
        }
        const QStringList walk =
            FocusWalk(reader, d.findChild<QWidget*>(ctl::Name(ctl::browse::kBox)), 19);
        // From the word box on; the speed buttons, which stand first, come round at the end.
        const QStringList expected{QStringLiteral("text Your spelling"),
                                   QStringLiteral("push button Say it again"),
                                   QStringLiteral("combo box Category"),
                                   QStringLiteral("push button Help"),
                                   QStringLiteral("push button Off"),
                                   QStringLiteral("slider Dictionary letters"),
                                   QStringLiteral("check box Play"),
                                   QStringLiteral("check box Fast"),
                                   QStringLiteral("check box Bee"),
                                   QStringLiteral("push button Stop"),
                                   QStringLiteral("push button Single step"),
                                   QStringLiteral("push button Back"),
                                   QStringLiteral("check box Random order"),
                                   QStringLiteral("check box Sound"),
                                   QStringLiteral("push button Save to Scrap Pad"),
                                   QStringLiteral("push button Select audio device"),
                                   QStringLiteral("push button Increase speed"),
                                   QStringLiteral("push button Decrease speed"),
                                   QStringLiteral("text Your spelling")};
        QCOMPARE(walk, expected);
        d.reject();
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
