#pragma once

#include <string>
#include <vector>

#include "bee/AnswerTimeLimit.h"
#include "bee/BeeTranscript.h"
#include "browse/BrowseView.h"
#include "platform/Clock.h"

namespace tavimo {

class BrowseEngine;

// The browse dialog without a window: every change of the box, display line, speed, transport
// pattern, strip, slider, buttons and category list becomes a transcript line, and the box keeps
// its text, lock and time limit so that typing into it behaves as in the dialog.
class BrowseTranscriptView final : public BrowseView {
  public:
    BrowseTranscriptView(BeeTranscript& transcript, Clock& clock)
        : m_transcript(transcript), m_clock(clock) {}

    void SetEngine(BrowseEngine* engine) { m_engine = engine; }

    // Replaces the box's text with `text`, typed key by key at the clock's tick: a locked box
    // takes nothing; keys after the time limit are dropped and the first reports time-up.
    void Type(std::string_view text);

    void SetBoxText(std::string_view text) override;
    std::string_view BoxText() override { return m_box; }
    void LockBox() override;
    void OpenBox(int limitMs) override;
    void SetCaretVisible(bool) override {}
    void ShowDisplay(std::string_view text) override;
    void ShowSpeed(int speed) override;
    void ShowTransport(int pattern, int play, int fast, int bee, int stripColour) override;
    void ShowButtonState(int id, int state) override;
    void SetSliderPosition(int position) override;
    void ShowCategories(const std::vector<std::string>&) override {}
    void SelectCategory(int index) override;
    void Repaint() override {}
    void Focus(int id) override { focus = id; }
    void CloseDialog(bool ok) override;

    const std::string& display() const { return m_display; }
    bool locked() const { return m_locked; }
    int limit() const { return m_limit.limit(); }
    int slider() const { return m_slider; }
    int strip() const { return m_strip; }

    int focus = 0;
    bool closed = false;
    bool closedOk = false;

  private:
    BeeTranscript& m_transcript;
    Clock& m_clock;
    BrowseEngine* m_engine = nullptr;
    AnswerTimeLimit m_limit;
    std::string m_box;
    std::string m_display;
    bool m_locked = false;
    int m_slider = -1;
    int m_strip = -1;
    int m_category = -1;
};

}  // namespace tavimo
