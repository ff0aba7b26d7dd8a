/*
 * Shows a timed notice in a modal dialog; Show returns once that dialog ends.
 */
#include "sound/WorkingDlgNotice.h"

#include "app/QtPrompter.h"
#include "records/CWorkingDlg.h"

namespace tavimo {

void WorkingDlgNotice::Show(std::string_view text, int milliseconds) {
    CWorkingDlg dialog(FromCore(text), milliseconds, m_owner);
    dialog.exec();
}

}  // namespace tavimo
