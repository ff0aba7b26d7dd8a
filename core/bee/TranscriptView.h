#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bee/AnswerTimeLimit.h"
#include "bee/BeeTranscript.h"
#include "bee/BeeView.h"
#include "platform/Clock.h"

namespace tavimo {

class BeeEngine;

// A bee window without a window: every change of the display, light, slider, answer box and
// labels becomes a transcript line, and the answer box keeps its text and time limit so that
// typing into it behaves as in the window.
class TranscriptView final : public BeeView {
  public:
    TranscriptView(BeeTranscript& transcript, Clock& clock)
        : m_transcript(transcript), m_clock(clock) {}

    void SetEngine(BeeEngine* engine) { m_engine = engine; }

    // Types `text` key by key at the clock's current tick (a locked box takes nothing; keys
    // after the time limit are dropped and the first reports time-up). Returns whether time-up
    // was reported.
    bool Type(std::string_view text);
    // The Enter key, received by the hidden default button.
    void PressEnter();

    // Called when the answer box opens for an answer, with its limit.
    std::function<void(int limitMs)> onAnswerBoxOpen;

    void ShowText(std::string_view text) override;
    void SetLight(int state) override;
    void SetSliderRange(int low, int high) override;
    void SetSliderPosition(int position) override;
    void SetAnswerText(std::string_view text) override;
    std::string_view AnswerText() override { return m_answer; }
    void LockAnswerBox() override;
    void UnlockAnswerBox() override;
    void OpenAnswerBox(int limitMs) override;
    void FocusAnswerBox() override {}
    void FocusStopButton() override {}
    void SetDefaultCaption(std::string_view) override {}
    void ShowLabels(const BeeLabels& labels) override;
    void ShowLearnMode(std::string_view name) override;
    void ShowSwitch(BeeSwitch which, bool on) override;
    void ShowListValues(int listSize, int minLetters, int maxLetters, int category) override;
    void ShowColourScheme(int scheme) override;
    void SetTextMode(std::string_view title) override;
    void AddToOpenScrapPads(std::string_view word) override;
    void ShowSummary(const std::vector<std::string>& lines) override;
    void CloseWindow() override { closed = true; }
    void ShowAnswerMarks(const LetterAlignment& alignment, std::string_view note) override;

    const std::string& display() const { return m_display; }
    int light() const { return m_light; }
    bool locked() const { return m_locked; }
    int sliderPosition() const { return m_sliderPosition; }

    bool closed = false;
    std::vector<std::string> scrapPadWords;

  private:
    void Label(const std::string& text);

    BeeTranscript& m_transcript;
    Clock& m_clock;
    BeeEngine* m_engine = nullptr;
    AnswerTimeLimit m_limit;
    std::string m_display;
    std::string m_answer;
    bool m_locked = false;
    int m_light = -1;
    int m_sliderLow = -1;
    int m_sliderHigh = -1;
    int m_sliderPosition = -1;
    std::string m_labels;
    std::string m_listValues;
};

}  // namespace tavimo
