#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tavimo {

// What the three pages of the import wizard choose and the import transfer works from. The
// main frame keeps one and resets it (Reset) each time the wizard starts. The paths are built
// from the installation's import folder and the package's folder name, never from the package's
// contents.
struct ImportWizardState {
    std::filesystem::path packageFolder;      // importdr/<package name>
    std::string packageName;                  // the package's folder name (8-bit text)
    std::filesystem::path packageWaveFolder;  // packageFolder/waveform
    std::filesystem::path packageDictionary;  // packageFolder/sonddict.dis
    std::filesystem::path packageConfig;      // packageFolder/tvminf32.cfg
    std::string packageCategoryName;          // "Unknown Category" until page 2 reads it
    bool moveExisting = true;                 // an existing word moves into the destination
    bool overwriteSounds = true;              // an existing word's recording is replaced
    std::uint16_t packageCategory = 1;        // the package category whose words are imported
    std::uint16_t destination = 0;            // the program's category 0 to 63 receiving them
    bool destinationInUse = true;             // the destination's name is not "Free"

    void Reset();
};

}  // namespace tavimo
