// The browse dialog run for real on the offscreen platform over a default installation: Single
// steps, a drag of the letter slider, another category, Save to Pad and Off, with the record
// and the scrap pad page read back afterwards. There is no sound server, so browse runs silent.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "browse/BrowseEngine.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "InstallationBuilder.h"
#include "SystemClock.h"
#include "app/ControlIds.h"
#include "app/PaletteColours.h"
#include "bee/AnswerEdit.h"
#include "browse/BrowseDialog.h"
#include "browse/BrowseStatusStrip.h"
#include "browse/LetterSlider.h"
#include "documents/ScrapPadFiles.h"
#include "maintenance/TwoStateButton.h"
#include "settings/StartupInfoFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

using namespace tavimo;

namespace {

constexpr int kTimeoutMs = 10000;
constexpr int kCountries = 9;

// Every word of `category`'s table that the learner's criteria pass (4 to 6 letters, U.S.
// English or both), in table order: what browse may show.
std::vector<std::string> CriteriaWords(AppState& state, unsigned category) {
    std::vector<std::string> words;
    auto file = DictionaryFile::Open(state);
    const auto tables = file ? file->Tables() : std::nullopt;
    if (!tables) {
        return words;
    }
    file->WalkTable(category == 0 ? tables->first : tables->second, [&](const WalkedRecord& r) {
        const auto letters = dict::LettersOfBucket(r.bucketOffset);
        const std::string word = std::string{(*letters)[0], (*letters)[1]} + std::string(r.tail);
        if (word.size() >= 4 && word.size() <= 6 &&
            WordMatches(r.head, kLanguageUsa, category, 0, kMatchNoStatus, 0)) {
            words.push_back(word);
        }
        return true;
    });
    return words;
}

QString Box(BrowseDialog& dialog) {
    return dialog.box()->text();
}

QString DisplayLine(BrowseDialog& dialog) {
    return dialog.findChild<QLabel*>(ctl::Name(ctl::browse::kDisplay))->text();
}

}  // namespace

class BrowseDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        std::ostringstream log;
        const auto built = installation::BuildInstallation(m_folder.path() / "inst", {}, log);
        QVERIFY2(built.ok, built.message.c_str());
    }

    // A new learner pages through the Main Dictionary from the stored word, jumps with the
    // slider, looks at the countries, saves one to the scrap pad and closes with Off.
    void browsesSavesAndStoresTheWordBrowsed() {
        AppState state;
        state.setCurrentDirectory(m_folder.path() / "inst");
        QVERIFY(MakeDefaultStartupInfo(state));
        StartupInfo& info = *state.GetStartupInfo();
        info.SetText(rec::browseWord, 0, "HOTEL");
        info.SetInt(rec::currentCategory, 0, 0);
        std::ofstream(state.DataFolder() / "progdata" / "spaduse0.pad", std::ios::binary)
            << "OLD\r\n";
        const std::vector<std::string> main = CriteriaWords(state, 0);
        const std::vector<std::string> countries = CriteriaWords(state, kCountries);
        QVERIFY(main.size() > 1000);
        QVERIFY(!countries.empty());

        test::ScriptedPrompter prompter;
        SystemClock clock;
        BrowseDialog dialog(state, prompter, clock, {});
        QVERIFY(dialog.start());
        dialog.show();
        QTRY_COMPARE(dialog.engine().step(), BrowseEngine::kIdle);
        QCOMPARE(Box(dialog), QStringLiteral("HOTEL"));
        QCOMPARE(dialog.slider()->value(), 7 * 26 + 14);  // HO
        // A screen reader hears the slider's letters and the strip's colour in words.
        QCOMPARE(dialog.slider()->accessibleName(), QStringLiteral("Dictionary letters"));
        QCOMPARE(dialog.slider()->accessibleDescription(), QStringLiteral("Words beginning HO"));
        QCOMPARE(dialog.strip()->accessibleDescription(), QStringLiteral("Black: stopped"));
        // No sound device, and the learner's sound is on: told once, and K Sound shows off.
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        QCOMPARE(prompter.shown[0].caption, std::string("Warning"));
        QCOMPARE(dialog.button(browse_ctl::kSound)->GetState(), 1);
        QVERIFY(!dialog.button(browse_ctl::kSound)->isChecked());
        // "Say it again" is drawn in full beside the box, not cut short.
        auto* again = dialog.findChild<QPushButton*>(QStringLiteral("sayAgain"));
        QVERIFY(again != nullptr);
        QVERIFY(dialog.fontMetrics().horizontalAdvance(QStringLiteral("Say it again")) <=
                again->width() - 6);

        // Single three times: the next three words of the criteria after HOTEL.
        auto at = std::find(main.begin(), main.end(), "HOTEL");
        QVERIFY(at != main.end() && main.end() - at > 3);
        for (int i = 1; i <= 3; ++i) {
            QTest::mouseClick(dialog.button(browse_ctl::kSingle), Qt::LeftButton);
            QTRY_COMPARE(Box(dialog), QString::fromStdString(*(at + i)));
            QTRY_COMPARE(dialog.engine().step(), BrowseEngine::kIdle);
        }
        QVERIFY(!dialog.engine().dictionaryOpen());

        // A timed show lights Play and the strip; Stop ends it.
        QTest::mouseClick(dialog.button(browse_ctl::kPlay), Qt::LeftButton);
        QTRY_COMPARE(dialog.button(browse_ctl::kPlay)->GetState(), 1);
        QCOMPARE(dialog.strip()->colour(), 0);
        QCOMPARE(dialog.strip()->accessibleDescription(),
                 QStringLiteral("Green: the words are being shown"));
        QTRY_VERIFY(Box(dialog).toStdString() > *(at + 4));
        QTest::mouseClick(dialog.button(browse_ctl::kStop), Qt::LeftButton);
        QTRY_COMPARE(dialog.engine().step(), BrowseEngine::kIdle);
        QCOMPARE(dialog.button(browse_ctl::kPlay)->GetState(), 2);
        QCOMPARE(dialog.strip()->colour(), 2);
        QCOMPARE(dialog.strip()->accessibleDescription(), QStringLiteral("Black: stopped"));
        QVERIFY(!dialog.engine().dictionaryOpen());

        // Drag the slider from its thumb to the letter s: the first word at or after the
        // bucket it lands on.
        LetterSlider* slider = dialog.slider();
        const QPoint from = slider->thumbRect().center();
        const QPoint to = slider->letterCell(18).center();
        QTest::mousePress(slider, Qt::LeftButton, {}, from);
        QTest::mouseMove(slider, (from + to) / 2);
        QTest::mouseMove(slider, to);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, to);
        const int bucket = slider->value();
        QVERIFY(bucket >= 18 * 26 && bucket < 19 * 26);
        const auto first = std::find_if(main.begin(), main.end(), [&](const std::string& w) {
            return (w[0] - 'A') * 26 + (w[1] - 'A') >= bucket;
        });
        QVERIFY(first != main.end());
        QTRY_COMPARE(Box(dialog), QString::fromStdString(*first));
        QVERIFY(Box(dialog).startsWith(QLatin1Char('S')));
        QCOMPARE(slider->accessibleDescription(),
                 QStringLiteral("Words beginning S") + QChar('A' + bucket % 26));
        // The arrow keys move it one bucket, and its letters follow.
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), bucket + 1);
        QCOMPARE(slider->accessibleDescription(),
                 QStringLiteral("Words beginning S") + QChar('A' + (bucket + 1) % 26));

        // Countries while the dialog is open.
        auto* category = dialog.findChild<QComboBox*>(ctl::Name(ctl::browse::kCategory));
        QCOMPARE(category->itemText(kCountries), QStringLiteral("Countries"));
        category->setCurrentIndex(kCountries);
        emit category->activated(kCountries);
        const std::string country = Box(dialog).toStdString();
        QVERIFY2(std::find(countries.begin(), countries.end(), country) != countries.end(),
                 country.c_str());
        QCOMPARE(info.Int(rec::currentCategory, 0), kCountries);

        // Save to Pad: the pad window is not open, so the word goes to the page-1 file, and
        // the display line says so for a second.
        QTest::mouseClick(dialog.button(browse_ctl::kSaveToPad), Qt::LeftButton);
        QTRY_COMPARE(DisplayLine(dialog), QStringLiteral("Press P or FF to browse the dictionary"));
        QCOMPARE(LoadScrapPadPage(state, 0, 1).text, "OLD\r\n " + country + "\r\n");

        QTest::mouseClick(dialog.button(browse_ctl::kOff), Qt::LeftButton);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(info.Text(rec::browseWord, 0), country);
        QCOMPARE(info.Int(rec::currentCategory, 0), 0);
        // Browse writes no list.
        QVERIFY(!std::filesystem::exists(state.DataFolder() / "progdata" / "worduse0.wrd"));
    }

    // Under a dark desktop palette set while the window is open, the word box, the category
    // list and the picture buttons turn dark; the ground keeps the browse colour.
    void aDarkPaletteReachesEverythingButTheBrowseColours() {
        AppState state;
        state.setCurrentDirectory(m_folder.path() / "inst");
        QVERIFY(MakeDefaultStartupInfo(state));
        test::ScriptedPrompter prompter;
        SystemClock clock;
        BrowseDialog dialog(state, prompter, clock, {});
        QVERIFY(dialog.start());
        dialog.show();
        QTRY_COMPARE(dialog.engine().step(), BrowseEngine::kIdle);
        auto* play = dialog.findChild<TwoStateButton*>(ctl::Name(ctl::browse::kPlay));
        QVERIFY(play != nullptr);
        const auto face = [play] {
            const QImage picture = play->image(TwoStateButton::Image::B).toImage();
            return picture.pixelColor(picture.width() / 2, 4).lightness();
        };
        const QPalette light = QGuiApplication::palette();
        QVERIFY(face() > 150);
        QApplication::setPalette(DarkPalette());
        QApplication::processEvents();
        const int darkFace = face();
        const QColor box = dialog.box()->palette().color(QPalette::Base);
        const QColor category = dialog.findChild<QComboBox*>()->palette().color(QPalette::Button);
        const QColor ground = dialog.palette().color(QPalette::Window);
        QApplication::setPalette(light);
        QApplication::processEvents();
        QVERIFY2(darkFace < 110, qPrintable(QString::number(darkFace)));
        QCOMPARE(box, DarkPalette().color(QPalette::Base));
        QCOMPARE(category, DarkPalette().color(QPalette::Button));
        QCOMPARE(ground, QColor(206, 223, 214));
    }

    // The slider paints its thumb solid with the focus and checkered without.
    void sliderThumbIsSolidWithFocusOnly() {
        LetterSlider slider;
        QCOMPARE(slider.backgroundColour(), QColor(0, 255, 0));
        QCOMPARE(slider.textColour(), QColor(255, 0, 0));
        slider.SetColours(QColor(206, 223, 214), Qt::black);
        slider.SetThumbColour(QColor(90, 140, 106));
        slider.resize(700, 62);
        slider.setValue(300);
        slider.show();
        const auto thumbColours = [&slider] {
            const QImage image = slider.grab().toImage();
            const QRect t =
                slider.thumbRect().adjusted(4, 4, -4, -(slider.thumbRect().height() / 2));
            std::set<QRgb> colours;
            for (int y = t.top(); y <= t.bottom(); ++y) {
                for (int x = t.left(); x <= t.right(); ++x) {
                    colours.insert(image.pixel(x, y));
                }
            }
            return colours;
        };
        slider.clearFocus();
        const auto unfocused = thumbColours();
        QVERIFY(unfocused.count(QColor(90, 140, 106).rgb()) == 1);
        QVERIFY(unfocused.count(QColor(206, 223, 214).rgb()) == 1);
        slider.setFocus();
        QTRY_VERIFY(slider.hasFocus());
        const auto focused = thumbColours();
        QCOMPARE(focused.size(), std::size_t(1));
        QVERIFY(focused.count(QColor(90, 140, 106).rgb()) == 1);
        // The letters spread evenly over the channel whatever the width.
        for (const int width : {300, 900}) {
            slider.resize(width, 62);
            const int cell = slider.letterCell(1).left() - slider.letterCell(0).left();
            QVERIFY(std::abs(slider.letterCell(25).left() - slider.letterCell(0).left() -
                             25 * cell) <= 25);
            QVERIFY(slider.letterCell(25).right() <= slider.channelRect().right());
        }
    }

  private:
    test::TempFolder m_folder;
};

int main(int argc, char** argv) {
    // No sound server: browse must run silent.
    qputenv("PULSE_SERVER", "unix:/nonexistent/tavimo-no-sound-server");
    QApplication app(argc, argv);
    BrowseDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BrowseDialogTest.moc"
