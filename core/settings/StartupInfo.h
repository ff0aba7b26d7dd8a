/*
 * Holds the settings as one flat byte image and hands out one user's block at a time as a separate
 * copy. Edits to a copy reach the record only when the matching setter stores it back, and reach
 * the file only when the record is then saved.
 */
#pragma once

#include <cstring>

#include "settings/RecordImage.h"

namespace tavimo {

// The start-up information record: every lasting setting, held as the exact 6664-byte image that
// is stored in progdata/tvminf32.cfg.
class StartupInfo : public RecordImage<0, rec::kRecordSize> {
  public:
    // Blocks of one kind lie back to back, one per user, so slot 2 starts at base + 2 * size.
    template <class Block>
    Block CopyBlock(BlockLayout layout, int slot) const {
        static_assert(Block::kSize > 0);
        Block block;
        assert(layout.size == Block::kSize && slot >= 0 && slot < rec::kUsers);
        std::memcpy(block.bytes().data(), m_bytes.data() + layout.base + slot * layout.size,
                    layout.size);
        return block;
    }
    // Replaces the slot's whole block, so a change made to it in the record after the copy was
    // taken is lost.
    template <class Block>
    void StoreBlock(BlockLayout layout, int slot, const Block& block) {
        assert(layout.size == Block::kSize && slot >= 0 && slot < rec::kUsers);
        std::memcpy(m_bytes.data() + layout.base + slot * layout.size, block.bytes().data(),
                    layout.size);
    }

    DisplaySettings Display(int slot) const {
        return CopyBlock<DisplaySettings>(rec::displayBlock, slot);
    }
    void SetDisplay(int slot, const DisplaySettings& b) { StoreBlock(rec::displayBlock, slot, b); }
    ListSetup GetListSetup(int slot) const {
        return CopyBlock<ListSetup>(rec::listSetupBlock, slot);
    }
    void SetListSetup(int slot, const ListSetup& b) { StoreBlock(rec::listSetupBlock, slot, b); }
    ListOptions GetListOptions(int slot) const {
        return CopyBlock<ListOptions>(rec::listOptionsBlock, slot);
    }
    void SetListOptions(int slot, const ListOptions& b) {
        StoreBlock(rec::listOptionsBlock, slot, b);
    }
    LearnSettings Learn(int slot) const { return CopyBlock<LearnSettings>(rec::learnBlock, slot); }
    void SetLearn(int slot, const LearnSettings& b) { StoreBlock(rec::learnBlock, slot, b); }
};

// A data member or virtual function added to the class would enlarge it and stop the build here.
static_assert(sizeof(StartupInfo) == rec::kRecordSize);

}  // namespace tavimo
