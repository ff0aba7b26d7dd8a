/*
 * Shows a notice as a dialog and returns only once that dialog has closed.
 */
#include "sound/QtTimedNotice.h"

#include "app/QtPrompter.h"
#include "records/TimedNoticeDialog.h"

namespace tavimo {

void QtTimedNotice::Show(std::string_view text, int milliseconds) {
    TimedNoticeDialog dialog(FromCore(text), milliseconds, m_owner);
    dialog.exec();
}

}  // namespace tavimo
