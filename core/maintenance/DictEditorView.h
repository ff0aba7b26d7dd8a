#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavimo {

// The dictionary editor window as the editor sees it. Texts are code page 1252; wave file
// paths are in the platform's own file-name encoding.
class DictEditorView {
  public:
    virtual ~DictEditorView() = default;
    virtual void SetWordBox(std::string_view text) = 0;
    virtual void FocusWordBox() = 0;
    // The message line (static 1193).
    virtual void ShowMessageLine(std::string_view text) = 0;
    // Refills the category box with the 64 names.
    virtual void ShowCategoryNames(const std::vector<std::string>& names) = 0;
    virtual void ShowCategory(int category) = 0;
    virtual void ShowUserNames(const std::vector<std::string>& names, int selected) = 0;
    // Language radio buttons: 1, 2 or 3; 0 selects none.
    virtual void ShowLanguage(unsigned language) = 0;
    virtual void ShowSoundOn(unsigned soundOn) = 0;
    // The hidden marker (static 1223): "." for a userMark of 1, a blank otherwise.
    virtual void ShowMarker(std::string_view text) = 0;
    virtual void ShowStatusLine(std::string_view text) = 0;
    virtual void ShowSoundStatus(std::string_view text) = 0;
    virtual void SetWordList(std::vector<std::string> words) = 0;
    virtual void SetWavePath(std::string_view path) = 0;
    // The record button's picture: 1 Stop recording, 2 Start recording.
    virtual void ShowRecordButton(int state) = 0;
    // The question beep.
    virtual void Beep() = 0;
    virtual void CloseWindow() = 0;
};

// The radio buttons as read before Add and Amend: nothing for a group without a selection.
struct EditorRadios {
    std::optional<unsigned> language;  // 1, 2 or 3
    std::optional<unsigned> soundOn;   // 0 or 1
};

}  // namespace tavimo
