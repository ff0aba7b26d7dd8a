/*
 * Shows one learner's progress as four charts, a title and a list of error-pattern lines, and
 * gives the same data as CSV text. loadLearner reads the answer log into a ProgressData and hands
 * it to setData, which stores it with the learner's name and calls rebuildCharts. That method
 * draws from the two stored members alone, and csv reads the same stored data, so screen and
 * export agree. The widgets must exist before the first rebuildCharts, because it writes through
 * their pointers.
 */
#include "insight/ProgressPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "ModuleLoader.h"
#include "app/QtPrompter.h"
#include "app/UiText.h"
#include "settings/LearnerSettings.h"
#include "strings/InsightStrings.h"
#include "text/CodePage1252.h"

namespace tavimo {

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("progress"));
    createWidgets();
    // With no data yet, this puts the titles and empty charts in place, so the panel is complete
    // before a learner is loaded.
    rebuildCharts();
}

void ProgressPanel::createWidgets() {
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_scoreChart = new ProgressChart(QStringLiteral("scoreChart"), this);
    m_levelChart = new ProgressChart(QStringLiteral("levelChart"), this);
    m_masteredChart = new ProgressChart(QStringLiteral("masteredChart"), this);
    m_missedChart = new ProgressChart(QStringLiteral("missedChart"), this);
    m_patterns = new QLabel(this);
    m_patterns->setObjectName(QStringLiteral("patterns"));
    // Plain text keeps QLabel from reading a line that contains characters such as < as markup.
    m_patterns->setTextFormat(Qt::PlainText);
    m_patterns->setWordWrap(true);

    auto* charts = new QGridLayout;
    charts->addWidget(m_scoreChart, 0, 0);
    charts->addWidget(m_levelChart, 0, 1);
    charts->addWidget(m_masteredChart, 1, 0);
    charts->addWidget(m_missedChart, 1, 1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_title);
    main->addLayout(charts, 1);
    main->addWidget(m_patterns);
}

bool ProgressPanel::loadLearner(AppState& state, int slot) {
    const std::unique_ptr<AnswerLog> log = OpenAnswerLog(state);
    ProgressData data;
    const auto phonemes = NewLearnerPhonemes(state, slot);
    // A null log ends the test before LoadProgress is called. The phonemes stay in a local owner
    // because LoadProgress gets only the raw pointer.
    const bool loaded =
        log && LoadProgress(*log, slot, TroubleWordBees(state, slot), data, phonemes.get());
    QString name;
    if (const StartupInfo* info = state.GetStartupInfo()) {
        name = FromCore(info->Text(rec::userName, slot)).trimmed();
    }
    // After a failed read an empty ProgressData replaces whatever LoadProgress had filled in, and
    // also clears the charts of a learner shown before. The name is still set.
    setData(loaded ? data : ProgressData{}, name);
    return loaded;
}

void ProgressPanel::setData(const ProgressData& data, const QString& learnerName) {
    m_data = data;
    m_learnerName = learnerName;
    rebuildCharts();
}

QString ProgressPanel::csv() const {
    QString out;
    for (const std::string& line : ProgressCsv(m_data)) {
        out += FromCore(line) + QLatin1Char('\n');
    }
    return out;
}

void ProgressPanel::rebuildCharts() {
    m_title->setText(FromCore(FormatText(LoadString(ids::kInsightProgressTitle),
                                         std::vector<std::string>{ToCore(m_learnerName)})));

    // Words right per first pass; the level and the range; the words mastered by each pass.
    ChartSeries score{UiText(ids::kInsightChartScore), {}};
    ChartSeries minLetters{UiText(ids::kInsightChartMinLetters), {}};
    ChartSeries maxLetters{UiText(ids::kInsightChartMaxLetters), {}};
    ChartSeries level{UiText(ids::kInsightChartLevelLine), {}};
    ChartSeries mastered{UiText(ids::kInsightChartMastered), {}};
    // Both tops start at 1, so a learner without points still gives the charts a height above
    // zero.
    double most = 1;
    double longest = 1;
    int n = 0;
    for (const ProgressPoint& p : m_data.points) {
        // Points with a non-zero pass number are left out, and n counts only those kept. Pass
        // numbers 0, 1, 0 therefore give points at x = 1 and x = 2, without a gap.
        if (p.pass.pass != 0) {
            continue;
        }
        ++n;
        score.points.append(QPointF(n, p.pass.score));
        minLetters.points.append(QPointF(n, p.pass.minLetters));
        maxLetters.points.append(QPointF(n, p.pass.maxLetters));
        // The level is drawn one higher than it is stored, so a stored 0 appears as 1.
        level.points.append(QPointF(n, p.pass.level + 1));
        mastered.points.append(QPointF(n, p.mastered));
        most = std::max(most, static_cast<double>(p.pass.words));
        longest = std::max(longest, static_cast<double>(p.pass.maxLetters));
    }
    const int masteredMost = m_data.points.empty() ? 1 : m_data.points.back().mastered;
    const QString passes = UiText(ids::kInsightChartPasses);
    m_scoreChart->setLines(UiText(ids::kInsightChartScore), passes, {score}, most);
    // One unit of room is left above the longest word range: a maximum of 12 letters gives a top
    // of 13.
    m_levelChart->setLines(UiText(ids::kInsightChartLevel), passes, {minLetters, maxLetters, level},
                           longest + 1);
    m_masteredChart->setLines(UiText(ids::kInsightChartMastered), passes, {mastered}, masteredMost);

    ChartSeries missed{UiText(ids::kInsightMostMissedTitle), {}};
    QStringList words;
    int missedMost = 1;
    for (const MissCount& m : m_data.mostMissed) {
        // The size is read before the word is appended on the next step, so the first bar stands
        // at 0 and each bar's x is the index of its own label.
        missed.points.append(QPointF(static_cast<double>(words.size()), m.misses));
        words << FromCore(ToLower1252(m.word));
        missedMost = std::max(missedMost, m.misses);
    }
    m_missedChart->setBars(UiText(ids::kInsightMostMissedTitle), words, missed, missedMost);

    QStringList lines{UiText(ids::kInsightPatternsTitle)};
    for (const std::string& line : PatternLines(m_data.patterns)) {
        lines << QStringLiteral("  ") + FromCore(line);
    }
    m_patterns->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace tavimo
