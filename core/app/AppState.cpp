/*
 * Creates the startup record on first use and answers from it, with the current directory as the
 * data folder when the record is unavailable or names none.
 */
#include "app/AppState.h"

#include <new>

#include "app/Paths.h"

namespace tavimo {

StartupInfo* AppState::GetStartupInfo() {
    // A failed allocation is remembered, so later calls return null without trying again.
    if (!m_record && !m_recordFailed) {
        m_record.reset(new (std::nothrow) StartupInfo());
        m_recordFailed = !m_record;
    }
    return m_record.get();
}

bool AppState::SetCurrentUser(int slot) {
    if (slot < 0 || slot >= rec::kUsers) {
        return false;
    }
    m_currentUser = slot;
    return true;
}

std::filesystem::path AppState::DataFolder() {
    const StartupInfo* info = GetStartupInfo();
    if (info == nullptr) {
        return m_currentDirectory;
    }
    const std::string text = info->Text(rec::dataFolder);
    return text.empty() ? m_currentDirectory : PathFromRecordText(text);
}

}  // namespace tavimo
