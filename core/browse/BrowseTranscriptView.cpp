/*
 * Turns the browse engine's calls into transcript lines and keeps enough state to act as the
 * answer box. Box, strip, slider and category calls are compared with the stored value and give a
 * line just on a change, while display, speed, pattern and close lines are written on every call.
 * Typed keys pass through the time limit that OpenBox starts, and an expired limit is reported
 * back to the engine.
 */
#include "browse/BrowseTranscriptView.h"

#include "browse/BrowseEngine.h"

namespace tavimo {

void BrowseTranscriptView::Type(std::string_view text) {
    if (m_locked) {
        return;
    }
    // Accepted keys are gathered afresh, so the old box text goes even when no key is accepted.
    // Typing "cat" with the limit reported at "t" leaves "ca".
    std::string typed;
    bool timeUp = false;
    for (char c : text) {
        const AnswerTimeLimit::Key key = m_limit.Press(m_clock.TickCount());
        if (key == AnswerTimeLimit::Key::Accept) {
            typed += c;
        } else if (key == AnswerTimeLimit::Key::TimeUp) {
            timeUp = true;
        }
    }
    m_box = typed;
    m_transcript.Line("box", m_box);
    // The engine is told last, so a handler that reads BoxText already gets the accepted letters
    // and its own lines follow these two.
    if (timeUp) {
        m_transcript.Line("answerbox", "time up");
        if (m_engine != nullptr) {
            m_engine->TimeUp();
        }
    }
}

void BrowseTranscriptView::SetBoxText(std::string_view text) {
    if (text == m_box) {
        return;
    }
    m_box = std::string(text);
    m_transcript.Line("box", m_box);
}

void BrowseTranscriptView::LockBox() {
    if (!m_locked) {
        m_locked = true;
        m_transcript.Line("answerbox", "locked");
    }
}

void BrowseTranscriptView::OpenBox(int limitMs) {
    // Worked out before the members are overwritten. Reopening an unlocked box with the same limit
    // restarts the time but adds no line.
    const bool changed = m_locked || limitMs != m_limit.limit();
    m_locked = false;
    m_limit.SetLimit(limitMs);
    m_limit.Enabled(m_clock.TickCount());
    if (changed) {
        m_transcript.Line("answerbox", "open " + std::to_string(limitMs));
    }
}

void BrowseTranscriptView::ShowDisplay(std::string_view text) {
    m_display = std::string(text);
    m_transcript.Line("display", m_display);
}

void BrowseTranscriptView::ShowSpeed(int speed) {
    m_transcript.Line("speed", std::to_string(speed));
}

void BrowseTranscriptView::ShowTransport(int pattern, int, int, int, int stripColour) {
    m_transcript.Line("pattern", std::to_string(pattern));
    if (stripColour != m_strip) {
        m_strip = stripColour;
        m_transcript.Line("strip", stripColour == strip::kGreen    ? "green"
                                   : stripColour == strip::kYellow ? "yellow"
                                                                   : "black");
    }
}

void BrowseTranscriptView::ShowButtonState(int id, int state) {
    if (id == browse_ctl::kSound) {
        m_transcript.Line("button", state == 2 ? "sound on" : "sound off");
    } else if (id == browse_ctl::kToggle) {
        m_transcript.Line("button", state == 2 ? "in order" : "random");
    }
}

void BrowseTranscriptView::SetSliderPosition(int position) {
    // The stored position starts at -1, so a first call with 0 still gives a line.
    if (position != m_slider) {
        m_slider = position;
        m_transcript.Line("slider", std::to_string(position));
    }
}

void BrowseTranscriptView::SelectCategory(int index) {
    if (index != m_category) {
        m_category = index;
        m_transcript.Line("category", std::to_string(index));
    }
}

void BrowseTranscriptView::CloseDialog(bool ok) {
    closed = true;
    closedOk = ok;
    m_transcript.Line("close", ok ? "ok" : "cancel");
}

}  // namespace tavimo
