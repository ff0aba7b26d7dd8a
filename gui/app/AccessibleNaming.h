#pragma once

namespace tavimo {

// Makes every window of the application readable by name: each window's labelled controls are
// named after their labels when it is shown (NameControlsAfterLabels), and a combo box with a
// name is read out by that name, its current item as its value (Qt would read the item as its
// name). Installs itself once; later calls do nothing.
void InstallAccessibleNaming();

}  // namespace tavimo
