#pragma once

namespace tavimo {

// A document window whose text "Make list from active text window" can turn into the current
// user's text word-use file. The text-list view makes a text-file list; the scrap pad view
// makes a scrap-pad list from its active page and shows its own messages.
class BeeListSource {
  public:
    virtual ~BeeListSource() = default;
    // Makes the list and sets TextListReady / PadListReady; returns MakeTextList's result.
    virtual int makeBeeList() = 0;
};

}  // namespace tavimo
