/*
 * Shows one learner's progress as four charts and a block of pattern lines, and gives the data as
 * CSV text. Data comes in through loadLearner, which reads the answer log, or straight through
 * setData; either way a copy is kept in m_data and rebuildCharts draws everything anew. Charts are
 * replaced rather than updated, so nothing of an earlier learner stays behind. The labels and
 * chart views are made once, in createWidgets, which must run before the first rebuildCharts.
 */
#include "insight/CProgressWidget.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "SqliteAnswerStore.h"
#include "app/QtPrompter.h"
#include "app/UiText.h"
#include "settings/LearnerSettings.h"
#include "strings/InsightStrings.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

QChartView* NewChartView(QWidget* parent, const QString& name) {
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(320, 220);
    return view;
}

// Whole-number ticks, at most about eight of them.
void SetIntegerRange(QValueAxis* axis, double low, double high) {
    axis->setRange(low, high);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(low);
    // Ticks start at `low`, and the step is a whole number of at least 1. From 0 to 20 it is
    // ceil(20 / 8) = 3, which puts ticks at 0, 3, 6 and so on up to 18.
    axis->setTickInterval(std::max(1.0, std::ceil((high - low) / 8)));
}

QValueAxis* NewAxis(const QString& title, double low, double high) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    SetIntegerRange(axis, low, high);
    return axis;
}

// A chart of lines over the passes, numbered from 1.
QChart* LineChart(const QString& title, const QList<QLineSeries*>& series, double high) {
    auto* chart = new QChart;
    chart->setTitle(title);
    auto* x = NewAxis(UiText(ids::kInsightChartPasses), 1, 2);
    auto* y = NewAxis(QString(), 0, std::max(high, 1.0));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    double last = 1;
    for (QLineSeries* s : series) {
        // The series has to be in the chart, as the axes already are, before attachAxis can join
        // them.
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
        if (s->count() > 0) {
            last = std::max(last, s->at(s->count() - 1).x());
        }
    }
    // One pass, or none, still gives the range 1 to 2, as an axis needs some width. The last point
    // of a series is enough to find the end, because points are appended in pass order.
    SetIntegerRange(x, 1, std::max(last, 2.0));
    chart->legend()->setVisible(series.size() > 1);
    return chart;
}

}  // namespace

CProgressWidget::CProgressWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("progress"));
    createWidgets();
    rebuildCharts();
}

void CProgressWidget::createWidgets() {
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_scoreChart = NewChartView(this, QStringLiteral("scoreChart"));
    m_levelChart = NewChartView(this, QStringLiteral("levelChart"));
    m_masteredChart = NewChartView(this, QStringLiteral("masteredChart"));
    m_missedChart = NewChartView(this, QStringLiteral("missedChart"));
    m_patterns = new QLabel(this);
    m_patterns->setObjectName(QStringLiteral("patterns"));
    // Plain text keeps the line breaks that rebuildCharts puts in and shows a '<' in a line as it
    // is.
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

bool CProgressWidget::loadLearner(AppState& state, int slot) {
    const std::unique_ptr<SqliteAnswerStore> log = OpenAnswerLog(state);
    ProgressData data;
    // The && stops at a null log, so LoadProgress runs only with an open one.
    const bool loaded = log && LoadProgress(*log, slot, TroubleWordBees(state, slot), data);
    QString name;
    if (const StartupInfo* info = state.GetStartupInfo()) {
        name = FromCore(info->Text(rec::userName, slot)).trimmed();
    }
    // A failed load shows empty charts, whatever `data` holds by then; the name is shown either
    // way.
    setData(loaded ? data : ProgressData{}, name);
    return loaded;
}

void CProgressWidget::setData(const ProgressData& data, const QString& learnerName) {
    m_data = data;
    m_learnerName = learnerName;
    rebuildCharts();
}

QString CProgressWidget::csv() const {
    QString out;
    // Built from m_data as last set, so it belongs to the charts on screen; each line, the last
    // included, ends in '\n'.
    for (const std::string& line : ProgressCsv(m_data)) {
        out += FromCore(line) + QLatin1Char('\n');
    }
    return out;
}

void CProgressWidget::rebuildCharts() {
    m_title->setText(FromCore(FormatText(LoadString(ids::kInsightProgressTitle),
                                         std::vector<std::string>{ToCore(m_learnerName)})));

    // Words right per first pass; the level and the range; the words mastered by each pass.
    auto* score = new QLineSeries;
    score->setName(UiText(ids::kInsightChartScore));
    auto* minLetters = new QLineSeries;
    minLetters->setName(UiText(ids::kInsightChartMinLetters));
    auto* maxLetters = new QLineSeries;
    maxLetters->setName(UiText(ids::kInsightChartMaxLetters));
    auto* level = new QLineSeries;
    level->setName(UiText(ids::kInsightChartLevelLine));
    auto* mastered = new QLineSeries;
    mastered->setName(UiText(ids::kInsightChartMastered));
    // Starting at 1 keeps the value axes from having no height when there are no passes.
    double most = 1;
    double longest = 1;
    int n = 0;
    for (const ProgressPoint& p : m_data.points) {
        // Only points whose pass is 0 are drawn, and n counts just those: points with pass 0, 1, 0
        // put the first at x = 1 and the third at x = 2, without a gap.
        if (p.pass.pass != 0) {
            continue;
        }
        ++n;
        score->append(n, p.pass.score);
        minLetters->append(n, p.pass.minLetters);
        maxLetters->append(n, p.pass.maxLetters);
        // Drawn one above the stored value, so level 0 appears at 1.
        level->append(n, p.pass.level + 1);
        mastered->append(n, p.mastered);
        // The score axis goes up to the most words in a pass, not to the best score: 7 right out
        // of 10 stands at 7 on an axis that reaches 10.
        most = std::max(most, static_cast<double>(p.pass.words));
        longest = std::max(longest, static_cast<double>(p.pass.maxLetters));
    }
    const int masteredMost = m_data.points.empty() ? 1 : m_data.points.back().mastered;

    const auto replace = [](QChartView* view, QChart* chart) {
        // setChart gives the old chart back to the caller, so it has to be deleted here, and only
        // after the view has let go of it.
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
    };
    replace(m_scoreChart, LineChart(UiText(ids::kInsightChartScore), {score}, most));
    replace(m_levelChart, LineChart(UiText(ids::kInsightChartLevel),
                                    {minLetters, maxLetters, level}, longest + 1));
    replace(m_masteredChart,
            LineChart(UiText(ids::kInsightChartMastered), {mastered}, masteredMost));

    auto* missed = new QBarSet(UiText(ids::kInsightMostMissedTitle));
    // Bars and labels are matched by position, so the set and this list must be filled in the same
    // order.
    QStringList words;
    int missedMost = 1;
    for (const MissCount& m : m_data.mostMissed) {
        *missed << m.misses;
        words << FromCore(ToLower1252(m.word));
        missedMost = std::max(missedMost, m.misses);
    }
    auto* bars = new QBarSeries;
    bars->append(missed);
    auto* missedChart = new QChart;
    missedChart->setTitle(UiText(ids::kInsightMostMissedTitle));
    missedChart->addSeries(bars);
    auto* wordsAxis = new QBarCategoryAxis;
    wordsAxis->append(words);
    missedChart->addAxis(wordsAxis, Qt::AlignBottom);
    bars->attachAxis(wordsAxis);
    auto* countAxis = NewAxis(QString(), 0, missedMost);
    missedChart->addAxis(countAxis, Qt::AlignLeft);
    bars->attachAxis(countAxis);
    missedChart->legend()->setVisible(false);
    replace(m_missedChart, missedChart);

    QStringList lines{UiText(ids::kInsightPatternsTitle)};
    for (const std::string& line : PatternLines(m_data.patterns)) {
        lines << QStringLiteral("  ") + FromCore(line);
    }
    m_patterns->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace tavimo
