/*
 * Plays the part of the bee window for the engine and writes what would change on screen as
 * transcript lines. Most setters compare the new value with the stored one and stay silent when
 * nothing changed, so repeated calls do not fill the transcript. The answer box is modelled by
 * m_answer, m_locked and m_limit: the engine opens or locks it, Type feeds keys through the time
 * limit, and AnswerText gives back what was accepted.
 */
#include "bee/TranscriptView.h"

#include "bee/BeeEngine.h"

namespace tavimo {

bool TranscriptView::Type(std::string_view text) {
    if (m_locked) {
        return false;
    }
    bool timeUp = false;
    bool typed = false;
    for (char c : text) {
        // The limit decides the fate of each key: accepted keys gather in m_answer and are written
        // as one line, not one line per key.
        switch (m_limit.Press(m_clock.TickCount())) {
            case AnswerTimeLimit::Key::Accept:
                m_answer += c;
                typed = true;
                break;
            case AnswerTimeLimit::Key::TimeUp:
                timeUp = true;
                // Text accepted before the limit is written first, so the transcript keeps the
                // order of events. Clearing `typed` keeps the same text from being written again
                // after the loop.
                if (typed) {
                    m_transcript.Line("answerbox", "text " + m_answer);
                    typed = false;
                }
                m_transcript.Line("answerbox", "time up");
                if (m_engine != nullptr) {
                    m_engine->TimeUp();
                }
                break;
            case AnswerTimeLimit::Key::Drop:
                break;
        }
    }
    if (typed) {
        m_transcript.Line("answerbox", "text " + m_answer);
    }
    return timeUp;
}

void TranscriptView::PressEnter() {
    if (m_engine != nullptr) {
        m_engine->Ok();
    }
}

void TranscriptView::ShowText(std::string_view text) {
    m_display = std::string(text);
    m_transcript.Line("display", m_display);
}

void TranscriptView::SetLight(int state) {
    // m_light starts at -1, so the first state set is written even when it is red (0).
    if (state == m_light) {
        return;
    }
    m_light = state;
    m_transcript.Line("light", state == light::kGreen   ? "green"
                               : state == light::kAmber ? "amber"
                                                        : "red");
}

void TranscriptView::SetSliderRange(int low, int high) {
    // Both ends start at -1, so a first range such as 0 to 10 is written.
    if (low == m_sliderLow && high == m_sliderHigh) {
        return;
    }
    m_sliderLow = low;
    m_sliderHigh = high;
    m_transcript.Line("slider", "range " + std::to_string(low) + " " + std::to_string(high));
}

void TranscriptView::SetSliderPosition(int position) {
    if (position == m_sliderPosition) {
        return;
    }
    m_sliderPosition = position;
    m_transcript.Line("slider", std::to_string(position));
}

void TranscriptView::SetAnswerText(std::string_view text) {
    // Type changes m_answer too, so the comparison is with what the box holds now, typed keys
    // included. Clearing an empty box writes nothing.
    if (text == m_answer) {
        return;
    }
    m_answer = std::string(text);
    m_transcript.Line("answerbox", "text " + m_answer);
}

void TranscriptView::LockAnswerBox() {
    if (!m_locked) {
        m_locked = true;
        m_transcript.Line("answerbox", "locked");
    }
}

void TranscriptView::UnlockAnswerBox() {
    m_locked = false;
    // The limit set by the last OpenAnswerBox stays and counts afresh from this tick. No line is
    // written, unlike for opening and locking.
    m_limit.Enabled(m_clock.TickCount());
}

void TranscriptView::OpenAnswerBox(int limitMs) {
    m_limit.SetLimit(limitMs);
    m_locked = false;
    m_limit.Enabled(m_clock.TickCount());
    m_transcript.Line("answerbox", "open " + std::to_string(limitMs));
    // Called last, when the box is unlocked and its limit is running, so the callback can type an
    // answer at once.
    if (onAnswerBoxOpen) {
        onAnswerBoxOpen(limitMs);
    }
}

void TranscriptView::Label(const std::string& text) {
    m_transcript.Line("label", text);
}

void TranscriptView::ShowLabels(const BeeLabels& labels) {
    // The whole text is compared, so a change in any of the four values writes the full line, such
    // as "score 3 of 6 level Elementary 40%".
    const std::string text = "score " + std::to_string(labels.score) + " of " +
                             std::to_string(labels.wordsInPass) + " level " +
                             std::string(labels.levelName) + " " +
                             std::to_string(labels.levelProgress) + "%";
    if (text != m_labels) {
        m_labels = text;
        Label(text);
    }
}

void TranscriptView::ShowLearnMode(std::string_view name) {
    Label("learn mode " + std::string(name));
}

void TranscriptView::ShowSwitch(BeeSwitch which, bool on) {
    // Indexed by the value of BeeSwitch, so the names must stay in the order of its members.
    const char* names[] = {"learn", "sound", "failures to scrap pad", "blank word"};
    Label(std::string(names[static_cast<int>(which)]) + (on ? " on" : " off"));
}

void TranscriptView::ShowListValues(int listSize, int minLetters, int maxLetters, int category) {
    // Gives, for example, "list size 10 letters 5-9 category 0".
    const std::string text = "list size " + std::to_string(listSize) + " letters " +
                             std::to_string(minLetters) + "-" + std::to_string(maxLetters) +
                             " category " + std::to_string(category);
    if (text != m_listValues) {
        m_listValues = text;
        Label(text);
    }
}

void TranscriptView::ShowColourScheme(int scheme) {
    Label("colour scheme " + std::to_string(scheme));
}

void TranscriptView::SetTextMode(std::string_view title) {
    Label("title " + std::string(title));
}

void TranscriptView::ShowSummary(const std::vector<std::string>& lines) {
    // An empty list, which clears the summary in a window, writes nothing here.
    for (const std::string& line : lines) {
        m_transcript.Line("summary", line);
    }
}

void TranscriptView::ShowAnswerMarks(const LetterAlignment& alignment, std::string_view note) {
    // An alignment without marks is the call that clears them, and leaves no line.
    if (alignment.marks.empty()) {
        return;
    }
    const AlignmentRows rows = AlignmentText(alignment);
    std::string line = rows.answer + " for " + rows.right + " [" + rows.marks + "]";
    if (!note.empty()) {
        line += " " + std::string(note);
    }
    m_transcript.Line("marks", line);
}

void TranscriptView::AddToOpenScrapPads(std::string_view word) {
    // Each word handed over is kept, repeats included, in the order of the calls.
    scrapPadWords.emplace_back(word);
    Label("scrap pad " + std::string(word));
}

}  // namespace tavimo
