#pragma once

#include <QAbstractSpinBox>
#include <functional>

namespace tavimo {

// An edit box with a spin control attached: the box holds any text (a number-as-text field),
// and the arrows step the number it reads within the spin range. A step filter can refuse a
// step, as the minimum and maximum letters of a list do against each other.
class TextSpinBox : public QAbstractSpinBox {
    Q_OBJECT
  public:
    TextSpinBox(int lo, int hi, int maxChars, QWidget* parent = nullptr);

    QString value() const;
    void setValue(const QString& text);
    int lo() const { return m_lo; }
    int hi() const { return m_hi; }
    // Called with the step and the value it would give; false refuses the step.
    void setStepFilter(std::function<bool(int step, int newValue)> filter) {
        m_filter = std::move(filter);
    }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}

  signals:
    // The user changed the text, by typing or with the arrows.
    void edited(const QString& text);

  protected:
    StepEnabled stepEnabled() const override;

  private:
    int m_lo;
    int m_hi;
    std::function<bool(int, int)> m_filter;
};

}  // namespace tavimo
