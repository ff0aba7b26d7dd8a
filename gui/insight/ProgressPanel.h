#pragma once

#include <QString>
#include <QWidget>

#include "app/AppState.h"
#include "insight/ProgressChart.h"
#include "insight/ProgressData.h"

class QLabel;

namespace tavimo {

// A learner's progress from the answer log: words right per bee, the level and the word-length
// range, the words mastered, the ten most missed words, and the error patterns with an example
// each. It shows what it is given; the report window that holds it prints and exports it.
class ProgressPanel : public QWidget {
  public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    // Reads the learner's progress from the installation's answer log (the trouble-words
    // look-back of the learner's settings sets the patterns' window). False when the log cannot
    // be read; the widget then shows nothing.
    bool loadLearner(AppState& state, int slot);
    void setData(const ProgressData& data, const QString& learnerName);

    const ProgressData& data() const { return m_data; }
    // The progress as CSV, one line per pass, as `insight progress --csv` prints it.
    QString csv() const;

  private:
    void createWidgets();
    void rebuildCharts();

    ProgressData m_data;
    QString m_learnerName;
    QLabel* m_title = nullptr;
    ProgressChart* m_scoreChart = nullptr;
    ProgressChart* m_levelChart = nullptr;
    ProgressChart* m_masteredChart = nullptr;
    ProgressChart* m_missedChart = nullptr;
    QLabel* m_patterns = nullptr;
};

}  // namespace tavimo
