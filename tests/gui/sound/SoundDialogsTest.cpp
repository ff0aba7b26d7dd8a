#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "app/ControlIds.h"
#include "app/SettingsFile.h"
#include "core/sound/FakeSound.h"
#include "sound/DialogSound.h"
#include "sound/PlaybackDeviceDialog.h"
#include "sound/RecordSetupDialog.h"
#include "strings/AppStrings.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

using namespace tavimo;

namespace {

// Runs `act` on the dialog once its exec() has started, then returns exec()'s result.
template <class Dialog, class Act>
int ExecWith(Dialog& dialog, Act act) {
    // A zero timer can fire only when an event loop runs, and exec() starts that loop. `act` has
    // to end the dialog, or exec() does not return. The reference captures hold because this frame
    // waits in exec(). Dialogs that close by themselves are run with a plain exec() instead.
    QTimer::singleShot(0, &dialog, [&] { act(dialog); });
    return dialog.exec();
}

// The label is used without a null check, so the id must belong to a QLabel inside this dialog.
QString Label(QWidget& dialog, int id) {
    return dialog.findChild<QLabel*>(ctl::Name(id))->text();
}

// Expects a button box in the dialog that holds the asked standard button; button() gives null for
// one that was not added.
void Click(QWidget& dialog, QDialogButtonBox::StandardButton which) {
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

}  // namespace

class SoundDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    // A sound dialog with no sound module to load runs silent and without devices, and says why
    // once a run. (A program looks for each module once: no other test here asks for it.)
    void dialogSoundWithoutTheModuleIsSilentAndSaysWhyOnce() {
        // An empty folder as the module folder makes the lookup fail whatever is installed on the
        // machine. The old value is kept because the variable belongs to the whole process.
        test::TempFolder empty;
        const QByteArray saved = qgetenv("TAVIMO_MODULE_DIR");
        qputenv("TAVIMO_MODULE_DIR", QByteArray::fromStdString(empty.path().string()));
        test::ScriptedPrompter prompter;
        {
            DialogSound sound(nullptr, nullptr, prompter, {}, nullptr, true);
            QCOMPARE(sound.system().OutputDeviceCount(), 0);
            QCOMPARE(sound.system().InputDeviceCount(), 0);
            std::uint32_t id = 0;
            // Which error comes back is left open; opening must merely not report success.
            QVERIFY(sound.output().Open(empty.path() / "word.wav", id) != SoundError::None);
            QVERIFY(sound.input().Open(id) != SoundError::None);
        }
        // Made while the variable still points to the empty folder. This second object must add no
        // message of its own, which is why the count below is 1 and not 2.
        const DialogSound again(nullptr, nullptr, prompter);
        qputenv("TAVIMO_MODULE_DIR", saved);
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        // Only the beginning of the message is compared, so text after it may differ from system
        // to system.
        QVERIFY2(prompter.shown[0].text.starts_with("Sound is not available: the program file "
                                                    "tavimo-sound.so could not be loaded."),
                 prompter.shown[0].text.c_str());
        QCOMPARE(prompter.shown[0].caption, LoadString(ids::kApplicationTitle));
    }

    void playbackDialogWithoutDevicesClosesAsCancelled() {
        test::FakeSoundSystem system;
        test::ScriptedPrompter prompter;
        // The system lists no outputs, so index 0 is out of range too and exec() comes back
        // without a click.
        PlaybackDeviceDialog dialog(system, prompter, 0);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(prompter.Texts(), std::vector<std::string>{"No Playback devices found!"});
    }

    void playbackDialogWithIndexOutOfRangeCancelsWithTheFirstDevice() {
        test::FakeSoundSystem system;
        system.outputs = {{test::GoodOutput("Card")}};
        test::ScriptedPrompter prompter;
        // With one device the only valid index is 0, so 1 is just past the end. The dialog falls
        // back to index 0 but still reports a cancel, so a caller has to look at both the result
        // and the index.
        PlaybackDeviceDialog dialog(system, prompter, 1);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(dialog.index(), 0u);
        QCOMPARE(prompter.Texts(), std::vector<std::string>{
                                       "Making your selected Playback devices ID the first one"});
    }

    void playbackDialogShowsTheSelectedDeviceAndReturnsItOnOk() {
        test::FakeSoundSystem system;
        system.outputs = {{test::GoodOutput("Speakers")}, {test::MonoOnlyOutput("Phone")}};
        test::ScriptedPrompter prompter;
        PlaybackDeviceDialog dialog(system, prompter, 1);
        QStringList names;
        QString qualityOfGiven;
        QString monoOfGiven;
        // The labels of the device given at the start are copied inside the callback, because
        // choosing another entry rewrites them before exec() returns.
        const int result = ExecWith(dialog, [&](PlaybackDeviceDialog& d) {
            auto* combo = d.findChild<QComboBox*>(ctl::Name(ctl::playback_device::kDevices));
            for (int i = 0; i < combo->count(); ++i) {
                names << combo->itemText(i);
            }
            qualityOfGiven = Label(d, ctl::playback_device::kQuality);
            monoOfGiven = Label(d, ctl::playback_device::kMono);
            // Moves the choice from Phone (1) to Speakers (0). The labels read after exec() must
            // therefore describe Speakers, and index() must be 0.
            combo->setCurrentIndex(0);
            Click(d, QDialogButtonBox::Ok);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(names, (QStringList{"Speakers", "Phone"}));
        QCOMPARE(qualityOfGiven,
                 QStringLiteral("Low quality playback on this sound device. [ Bad ]"));
        QCOMPARE(monoOfGiven, QStringLiteral("Mono play back only."));
        QCOMPARE(Label(dialog, ctl::playback_device::kQuality),
                 QStringLiteral("High quality playback on this sound device. [ Good ]"));
        QCOMPARE(Label(dialog, ctl::playback_device::kVolume),
                 QStringLiteral("Can adjust the volume on this sound device. [ Good ]"));
        QCOMPARE(Label(dialog, ctl::playback_device::kSync),
                 QStringLiteral("This sound device will not block while playing. [ Good ]"));
        QCOMPARE(Label(dialog, ctl::playback_device::kMono),
                 QStringLiteral("Stereo play back or greater."));
        QCOMPARE(dialog.index(), 0u);
    }

    void playbackDialogCancelReportsCancel() {
        test::FakeSoundSystem system;
        system.outputs = {{test::GoodOutput("A")}, {test::GoodOutput("B")}};
        test::ScriptedPrompter prompter;
        PlaybackDeviceDialog dialog(system, prompter, 0);
        const int result = ExecWith(dialog, [](PlaybackDeviceDialog& d) {
            // The choice is changed first, so the cancel is tested with something to throw away.
            d.findChild<QComboBox*>(ctl::Name(ctl::playback_device::kDevices))->setCurrentIndex(1);
            Click(d, QDialogButtonBox::Cancel);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(prompter.shown.empty());
    }

    void recordSetupWritesTheDefaultsWhenTheFileCannotBeRead() {
        // Two ways to lack usable data: no file at all, and a file with a rate but without sample
        // size and channels. In the second case the 48000 is not kept: the whole set falls back to
        // 22050, 8 and 1.
        const char* files[] = {nullptr, "[Recording data]\r\nSample rate=48000\r\n"};
        for (const char* text : files) {
            test::TempFolder dir;
            AppState state;
            state.setProgramFolder(dir.path());
            if (text != nullptr) {
                test::WriteText(dir / "Tvmix.ini", text);
            }
            // Constructing the dialog is enough to write the defaults; exec() is not called here.
            RecordSetupDialog dialog(state);
            QVERIFY(dialog.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kRate22050))
                        ->isChecked());
            QVERIFY(
                dialog.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kBits8))->isChecked());
            QVERIFY(
                dialog.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kMono))->isChecked());
            SettingsFile file(dir / "Tvmix.ini");
            // The fallback "-" is returned for an absent key, so a match proves that the value was
            // written.
            QCOMPARE(file.GetString("Recording data", "Sample rate", "-"), std::string("22050"));
            QCOMPARE(file.GetString("Recording data", "Sample size", "-"), std::string("8"));
            QCOMPARE(file.GetString("Recording data", "Channels", "-"), std::string("1"));
        }
    }

    void recordSetupWritesTheChoiceOnOkOnly() {
        test::TempFolder dir;
        AppState state;
        state.setProgramFolder(dir.path());
        test::WriteText(
            dir / "Tvmix.ini",
            "[Recording data]\r\nSample rate=11025\r\nSample size=16\r\nChannels=2\r\n");
        // Taken before the first dialog exists, so a write by its constructor would be noticed as
        // well as one by Cancel.
        const std::string before = test::ReadText(dir / "Tvmix.ini");
        {
            RecordSetupDialog dialog(state);
            QVERIFY(dialog.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kRate11025))
                        ->isChecked());
            QVERIFY(dialog.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kBits16))
                        ->isChecked());
            QVERIFY(dialog.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kStereo))
                        ->isChecked());
            // Both clicks differ from the stored 11025 and stereo, so a Cancel that saved would
            // change the file.
            ExecWith(dialog, [](RecordSetupDialog& d) {
                d.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kRate44100))->click();
                d.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kMono))->click();
                Click(d, QDialogButtonBox::Cancel);
            });
        }
        QCOMPARE(test::ReadText(dir / "Tvmix.ini"), before);

        // Starts again from the untouched file: 11025, 16 bits, stereo. All three choices are then
        // changed, so each key checked below must have been rewritten.
        RecordSetupDialog dialog(state);
        const int result = ExecWith(dialog, [](RecordSetupDialog& d) {
            d.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kRate44100))->click();
            d.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kMono))->click();
            d.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kBits8))->click();
            // The groups are independent: each keeps one button checked.
            QVERIFY(
                d.findChild<QRadioButton*>(ctl::Name(ctl::record_setup::kRate44100))->isChecked());
            Click(d, QDialogButtonBox::Ok);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        // The accepted choice is available from the dialog as well as from the file: rate, sample
        // size, channels.
        QCOMPARE(dialog.settings(), (RecordingSettings{44100, 8, 1}));
        SettingsFile file(dir / "Tvmix.ini");
        QCOMPARE(file.GetString("Recording data", "Sample rate", "-"), std::string("44100"));
        QCOMPARE(file.GetString("Recording data", "Sample size", "-"), std::string("8"));
        QCOMPARE(file.GetString("Recording data", "Channels", "-"), std::string("1"));
    }
};

QTEST_MAIN(SoundDialogsTest)
#include "SoundDialogsTest.moc"
