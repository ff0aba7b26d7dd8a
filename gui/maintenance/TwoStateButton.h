#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace tavimo {

// The picture button of the busy dialogs. It draws one of two pictures: a push button shows
// image B and flashes image A for at least 350 ms when clicked; a latched button shows image A
// in state 1 and image B in state 2 (and B for any other state), whatever the mouse does, and
// its dialog changes the state. A focus rectangle marks the keyboard focus. A latched button is
// checkable for a screen reader: checked in its on state (state 1 unless SetOnState says
// otherwise); only its dialog changes that state, a click does not.
class TwoStateButton : public QPushButton {
    Q_OBJECT
  public:
    enum class Image { A, B, None };
    // Draws a picture at the size asked for.
    using PictureMaker = std::function<QPixmap(const QSize&)>;

    static constexpr int kPressedMs = 350;

    explicit TwoStateButton(QWidget* parent = nullptr);

    // Image B comes from the first maker, image A from the second; both are kept for
    // ReloadImages.
    void SetImages(PictureMaker first, PictureMaker second);
    // Draws both pictures again (after the dialog changed its colours; a change of palette does
    // it by itself, since the pictures take the palette's button colours).
    void ReloadImages();
    void ReleaseImages();
    void SetLatched(bool latched);
    bool latched() const { return m_latched; }
    void SetState(int state);
    int GetState() const { return m_state; }
    // The state in which a latched button is on (its pressed picture may mean off).
    void SetOnState(int state);

    // The picture the button shows now.
    Image shownImage() const;
    const QPixmap& image(Image which) const { return which == Image::A ? m_imageA : m_imageB; }

    // A picture of the program's own: a caption under a symbol, on a raised or a pressed face.
    enum class Symbol { None, Play, Stop, Pause, Record, Next, Previous, Repeat, Sound, Learn };
    static QPixmap DrawPicture(const QSize& size, const QString& caption, Symbol symbol,
                               bool pressed, const QColor& face, const QFont& font);

    QSize sizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void pressedChanged();
    void describeState();

    PictureMaker m_first;
    PictureMaker m_second;
    QPixmap m_imageA;
    QPixmap m_imageB;
    bool m_latched = false;
    int m_state = 1;
    int m_onState = 1;
    bool m_flashing = false;
    QElapsedTimer m_pressedSince;
    QTimer m_flashEnd;
};

}  // namespace tavimo
