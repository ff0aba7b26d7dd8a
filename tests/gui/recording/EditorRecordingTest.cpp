// The dictionary editor's record button against the test sound server (a null sink with a
// source over its monitor): a recording is made, put into the waveform box, played, linked to a
// word, and opened by the bee's routine for a word's recording.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "QtSoundSystem.h"
#include "QtWaveInput.h"
#include "QtWaveOutput.h"
#include "app/ControlIds.h"
#include "core/sound/FakeSound.h"
#include "maintenance/DictEditor.h"
#include "maintenance/DictionaryEditorDialog.h"
#include "maintenance/TwoStateButton.h"
#include "sound/FeedbackSounds.h"
#include "sound/SoundNaming.h"
#include "sound/SoundPlayer.h"
#include "support/LearnerInstallation.h"
#include "support/ScriptedPrompter.h"

using namespace tavimo;

namespace {

// Every message shown so far, for the failure text.
QByteArray Shown(const test::ScriptedPrompter& prompter) {
    QByteArray out;
    for (const std::string& text : prompter.Texts()) {
        out += QByteArray::fromStdString(text) + " | ";
    }
    return out;
}

// The installation as the editor's program finds it: the program in its folder, an empty
// dictionary and the folder of new recordings.
bool MakeEditorFolders(test::LearnerInstallation& inst) {
    inst.state.setProgramFolder(inst.folder.path());
    std::filesystem::create_directories(inst.folder / "mydata" / "newwave");
    return CreateDictionaryFile(inst.progdata("sonddict.dis")) == CreateResult::Created;
}

}  // namespace

class EditorRecordingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Given no sound of its own, the editor loads the sound module when it opens and finds the
    // server's devices through it, as the program's editor does.
    void editorLoadsTheSoundModuleWhenItOpens() {
        test::LearnerInstallation inst;
        QVERIFY(MakeEditorFolders(inst));
        test::ScriptedPrompter prompter;
        DictionaryEditorDialog dialog(inst.state, prompter, DictionaryEditorOptions{});
        dialog.show();
        QVERIFY(QTest::qWaitFor([&] { return dialog.started(); }, 10000));
        QVERIFY2(dialog.editor().recorder().canRecord(), Shown(prompter).constData());
        QVERIFY2(prompter.shown.empty(), Shown(prompter).constData());
    }

    void recordPlayAndLinkThroughTheEditor() {
        test::LearnerInstallation inst;
        QVERIFY(MakeEditorFolders(inst));
        std::filesystem::create_directories(inst.folder / "mydata" / "oldwave");
        std::filesystem::create_directories(inst.folder / "waveform" / "Awavefrm");
        {
            auto file = DictionaryFile::Open(inst.state);
            CurrentWord w;
            w.setLanguage(3);
            QCOMPARE(int(InsertWord(*file, w, "APPLEPIE")), int(DictResult::Ok));
        }

        sound::QtSoundSystem system;
        QVERIFY2(system.InputDeviceCount() > 0, "no input device: is the test sound server up?");
        sound::QtWaveOutput output(system);
        sound::QtWaveInput input(system);
        test::ScriptedPrompter prompter;
        DictionaryEditorOptions options;
        options.soundSystem = &system;
        options.waveOutput = &output;
        options.waveInput = &input;
        DictionaryEditorDialog dialog(inst.state, prompter, options);
        dialog.show();
        QVERIFY(QTest::qWaitFor([&] { return dialog.started(); }, 10000));
        QVERIFY2(dialog.editor().recorder().canRecord(), Shown(prompter).constData());

        auto* record = dialog.findChild<TwoStateButton*>(ctl::Name(ctl::editor::kRecord));
        QCOMPARE(record->GetState(), 2);
        record->click();
        QVERIFY(dialog.editor().recording());
        QCOMPARE(record->GetState(), 1);
        QCOMPARE(record->shownImage(), TwoStateButton::Image::A);
        QCOMPARE(record->image(TwoStateButton::Image::A).size(), QSize(185, 24));
        // The other buttons wait while the recording runs.
        auto* word = dialog.findChild<QLineEdit*>(ctl::Name(ctl::editor::kWord));
        word->setText(QStringLiteral("applepie"));
        dialog.findChild<QPushButton*>(ctl::Name(ctl::editor::kSearch))->click();
        QCOMPARE(dialog.findChild<QLabel*>(ctl::Name(ctl::editor::kMessage))->text(), QString());
        QVERIFY(QTest::qWaitFor([&] { return input.framesRecorded() > 11025; }, 15000));
        record->click();
        QVERIFY(!dialog.editor().recording());
        QCOMPARE(record->GetState(), 2);

        const std::filesystem::path recorded = inst.folder / "mydata" / "newwave" / "recorded.wav";
        auto* wave = dialog.findChild<QLineEdit*>(ctl::Name(ctl::editor::kWave));
        QCOMPARE(wave->text(), QString::fromStdString(recorded.string()));
        QVERIFY(std::filesystem::file_size(recorded) > 44);
        dialog.findChild<QPushButton*>(ctl::Name(ctl::editor::kPlaySelected))->click();
        QVERIFY2(prompter.shown.empty(), Shown(prompter).constData());

        // Search, then link: the file moves under the word's name and number.
        dialog.findChild<QPushButton*>(ctl::Name(ctl::editor::kSearch))->click();
        QCOMPARE(dialog.findChild<QLabel*>(ctl::Name(ctl::editor::kMessage))->text(),
                 QStringLiteral("Word found in main dictionary."));
        dialog.findChild<QPushButton*>(ctl::Name(ctl::editor::kLink))->click();
        QVERIFY2(prompter.shown.empty(), Shown(prompter).constData());
        QCOMPARE(wave->text(), QString());
        QVERIFY(!std::filesystem::exists(recorded));
        CurrentWord found;
        {
            auto file = DictionaryFile::Open(inst.state);
            QCOMPARE(int(FindWord(*file, found, "APPLEPIE")), int(DictResult::Ok));
        }
        QVERIFY(found.soundNumber() != 0);
        QCOMPARE(int(found.soundOn()), 1);
        const std::filesystem::path linked =
            LinkedSoundPath(inst.folder.path(), "APPLEPIE", found.soundNumber());
        QVERIFY(std::filesystem::exists(linked));
        QCOMPARE(dialog.findChild<QLabel*>(ctl::Name(ctl::editor::kSoundStatus))->text(),
                 QString::fromStdString(linked.filename().string()));

        // The bee's routine for a word's recording opens that file, and it plays on the server.
        test::FakeWaveOutput opened;
        SoundPlayer beeFake(PlayerKind::Bee, opened, prompter);
        PlayWordRecording(beeFake, inst.folder.path(), "APPLEPIE", found.soundNumber(), true);
        QVERIFY(!opened.calls.empty());
        QCOMPARE(opened.calls.front(), "open " + linked.filename().string());
        SoundPlayer bee(PlayerKind::Bee, output, prompter);
        QVERIFY(bee.PlayWaveform(linked));
        QVERIFY2(prompter.shown.empty(), Shown(prompter).constData());

        // Erase refuses while the recording is linked; after Unlink it works.
        dialog.findChild<QPushButton*>(ctl::Name(ctl::editor::kErase))->click();
        QCOMPARE(
            prompter.Texts(),
            std::vector<std::string>{"Sound waveform still linked to this word - remove it first"});
        dialog.findChild<QPushButton*>(ctl::Name(ctl::editor::kUnlink))->click();
        QVERIFY(std::filesystem::exists(inst.folder / "mydata" / "oldwave" / linked.filename()));
        QCOMPARE(dialog.editor().soundNumber(), std::uint16_t(0));
        dialog.findChild<QPushButton*>(ctl::Name(ctl::editor::kErase))->click();
        QCOMPARE(dialog.findChild<QLabel*>(ctl::Name(ctl::editor::kMessage))->text(),
                 QStringLiteral("Word removed from Dictionary - Press add to reinstate."));
        dialog.accept();
    }
};

QTEST_MAIN(EditorRecordingTest)
#include "EditorRecordingTest.moc"
