/*
 * Draws either lines over pass numbers or bars over named categories, by hand with QPainter.
 * setLines() and setBars() store the data, pick the mode through m_bars, keep the axis limits
 * large enough to divide by and ask for a repaint. paintEvent() works from that stored state and
 * takes the area apart from the top down: title, legend, then plot. The order matters, because
 * each part moves the top edge for the next.
 */
#include "insight/ProgressChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tavimo {
namespace {

// Whole-number ticks from `low` to `high`, at most about eight of them.
double TickStep(double low, double high) {
    // Rounding up keeps the step whole and the lower bound of 1 keeps the tick loops moving. A
    // range of 0 to 20 gives 2.5, so a step of 3 and ticks at 0, 3 and on to 18; a range of 0 to 5
    // gives a step of 1.
    return std::max(1.0, std::ceil((high - low) / 8));
}

QColor SeriesColour(int index) {
    static const QColor colours[] = {QColor(32, 159, 223), QColor(153, 202, 83),
                                     QColor(246, 166, 37), QColor(109, 95, 213),
                                     QColor(191, 89, 62)};
    // Colours repeat from the sixth series on.
    return colours[index % 5];
}

}  // namespace

ProgressChart::ProgressChart(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setMinimumSize(320, 220);
    // Qt then does not clear the background before painting, so paintEvent() has to fill the whole
    // rectangle itself before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressChart::setLines(const QString& title, const QString& passesTitle,
                             const QList<ChartSeries>& series, double high) {
    m_title = title;
    m_xTitle = passesTitle;
    m_series = series;
    m_categories.clear();
    m_bars = false;
    double last = 1;
    for (const ChartSeries& s : series) {
        if (!s.points.isEmpty()) {
            // The last point stands for the largest x of its series, so points must be given in
            // rising x order.
            last = std::max(last, s.points.back().x());
        }
    }
    m_xLow = 1;
    // A single pass still gets an axis from 1 to 2, which keeps the span above zero.
    m_xHigh = std::max(last, 2.0);
    m_yHigh = std::max(high, 1.0);
    update();
}

void ProgressChart::setBars(const QString& title, const QStringList& categories,
                            const ChartSeries& bars, double high) {
    m_title = title;
    m_xTitle.clear();
    m_series = {bars};
    m_categories = categories;
    m_bars = true;
    // yAt() divides by this value, so it must not be zero. The x limits are left alone because
    // bars do not use them.
    m_yHigh = std::max(high, 1.0);
    update();
}

void ProgressChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QFontMetrics metrics(font());
    const int line = metrics.height();

    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(palette().text().color());
    QRect area = rect().adjusted(8, 6, -12, -6);
    p.drawText(area, Qt::AlignHCenter | Qt::AlignTop, m_title);
    area.setTop(area.top() + line + 4);
    p.setFont(font());

    // The legend, one swatch and name a series, when several lines share the chart.
    if (!m_bars && m_series.size() > 1) {
        // The full width is added up first so that the legend can be centred. Each entry takes 14
        // pixels for swatch and gap, its name, and 12 more: a 30-pixel name needs 56. The drawing
        // loop must advance by the same amounts.
        int width = 0;
        for (const ChartSeries& s : m_series) {
            width += 14 + metrics.horizontalAdvance(s.name) + 12;
        }
        int x = area.center().x() - width / 2;
        for (int i = 0; i < m_series.size(); ++i) {
            p.fillRect(QRect(x, area.top() + line / 2 - 4, 10, 8), SeriesColour(i));
            x += 14;
            p.drawText(QPoint(x, area.top() + metrics.ascent()), m_series[i].name);
            x += metrics.horizontalAdvance(m_series[i].name) + 12;
        }
        area.setTop(area.top() + line + 4);
    }

    // The value axis on the left, the passes or the categories below.
    const double yStep = TickStep(0, m_yHigh);
    const int yLabelWidth = metrics.horizontalAdvance(QString::number(m_yHigh, 'f', 0)) + 6;
    // Bars need one text line for the categories; lines need one for the tick numbers and a second
    // if the axis has a title. With a line height of 16 that is 20 pixels for bars and 36 for
    // titled lines.
    const int below = m_bars ? line + 4 : (m_xTitle.isEmpty() ? line : 2 * line) + 4;
    // The half line at the top leaves room for the upper half of the highest label. The lower
    // bound of 1 keeps the plot from having no size in a tiny window.
    const QRect plot(area.left() + yLabelWidth, area.top() + line / 2,
                     std::max(1, area.width() - yLabelWidth),
                     std::max(1, area.height() - below - line / 2));
    // Screen y grows downwards, so the value is subtracted from the bottom: 5 on an axis to 20, in
    // a plot 200 high, lies 50 pixels up.
    const auto yAt = [&](double v) { return plot.bottom() - v / m_yHigh * plot.height(); };
    const QColor grid = palette().mid().color();
    // The small tolerance keeps a tick that falls exactly on the top value from being lost to
    // rounding.
    for (double v = 0; v <= m_yHigh + 1e-9; v += yStep) {
        const int y = static_cast<int>(std::lround(yAt(v)));
        p.setPen(QPen(grid, 0, Qt::DotLine));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(palette().text().color());
        p.drawText(QRect(area.left(), y - line / 2, yLabelWidth - 4, line),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0));
    }
    p.setPen(palette().text().color());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    if (m_bars) {
        const int n = std::max<int>(1, static_cast<int>(m_categories.size()));
        const double slot = static_cast<double>(plot.width()) / n;
        const QList<QPointF>& values = m_series.front().points;
        for (int i = 0; i < m_categories.size(); ++i) {
            // A category without a value gets a bar of no height, and its name is still drawn.
            const double value = i < values.size() ? values[i].y() : 0;
            // The bar fills the middle 70 percent of its slot: a 40-pixel slot has 6 pixels free
            // on each side of a 28-pixel bar.
            const QRectF bar(plot.left() + slot * i + slot * 0.15, yAt(value), slot * 0.7,
                             plot.bottom() - yAt(value));
            p.fillRect(bar, SeriesColour(0));
            p.drawText(QRectF(plot.left() + slot * i, plot.bottom() + 2, slot, line),
                       Qt::AlignHCenter | Qt::AlignTop,
                       metrics.elidedText(m_categories[i], Qt::ElideRight, static_cast<int>(slot)));
        }
        return;
    }

    const double xSpan = std::max(1.0, m_xHigh - m_xLow);
    // The first pass sits on the left edge: on an axis from 1 to 5 over 400 pixels, pass 3 lies
    // 200 pixels in.
    const auto xAt = [&](double v) { return plot.left() + (v - m_xLow) / xSpan * plot.width(); };
    const double xStep = TickStep(m_xLow, m_xHigh);
    for (double v = m_xLow; v <= m_xHigh + 1e-9; v += xStep) {
        const int x = static_cast<int>(std::lround(xAt(v)));
        p.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
        p.drawText(QRect(x - 30, plot.bottom() + 3, 60, line), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(v, 'f', 0));
    }
    if (!m_xTitle.isEmpty()) {
        p.drawText(QRect(plot.left(), plot.bottom() + 3 + line, plot.width(), line),
                   Qt::AlignHCenter | Qt::AlignTop, m_xTitle);
    }
    for (int i = 0; i < m_series.size(); ++i) {
        const QList<QPointF>& points = m_series[i].points;
        QPainterPath path;
        for (int k = 0; k < points.size(); ++k) {
            const QPointF at(xAt(points[k].x()), yAt(points[k].y()));
            if (k == 0) {
                path.moveTo(at);
            } else {
                path.lineTo(at);
            }
        }
        p.setPen(QPen(SeriesColour(i), 2));
        p.drawPath(path);
        p.setBrush(SeriesColour(i));
        for (const QPointF& point : points) {
            p.drawEllipse(QPointF(xAt(point.x()), yAt(point.y())), 2.5, 2.5);
        }
        // The markers need a filled brush, but drawPath() would use it to fill the shape under the
        // next series' line, so it is cleared.
        p.setBrush(Qt::NoBrush);
    }
}

}  // namespace tavimo
