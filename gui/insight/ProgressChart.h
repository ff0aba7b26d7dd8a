#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tavimo {

// One line of a chart (or the bars of a bar chart), in the chart's units.
struct ChartSeries {
    QString name;
    QList<QPointF> points;
};

// A small chart of the progress window, drawn with QPainter: lines over the passes (numbered
// from 1) with whole-number axes and a legend when there are several, or one bar per category.
// It shows what it is given.
class ProgressChart : public QWidget {
  public:
    explicit ProgressChart(const QString& name, QWidget* parent = nullptr);

    // Lines up to `high` on the value axis; the pass axis runs from 1 to the last point (at
    // least 2).
    void setLines(const QString& title, const QString& passesTitle,
                  const QList<ChartSeries>& series, double high);
    // One bar per category (the series' points are (index, value)), up to `high`.
    void setBars(const QString& title, const QStringList& categories, const ChartSeries& bars,
                 double high);

    const QString& title() const { return m_title; }
    const QList<ChartSeries>& series() const { return m_series; }
    const QStringList& categories() const { return m_categories; }
    bool bars() const { return m_bars; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_title;
    QString m_xTitle;
    QList<ChartSeries> m_series;
    QStringList m_categories;
    double m_xLow = 1;
    double m_xHigh = 2;
    double m_yHigh = 1;
    bool m_bars = false;
};

}  // namespace tavimo
