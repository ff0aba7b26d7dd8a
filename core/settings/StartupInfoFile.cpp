/*
 * Carries the settings record between memory and its file in progdata, fills it with defaults and
 * checks that the record and dictionary files open. The functions share the record held by
 * AppState, where a read also leaves how far the file's size was off. Writing consults that
 * result, so a read decides whether later saves may happen. The save folder normally comes from
 * the record itself, so installFolder must be filled, by a read, the defaults or a dictionary
 * check, before a save can find its target.
 */
#include "settings/StartupInfoFile.h"

#include <cstdio>
#include <system_error>

#include "app/AtomicFile.h"
#include "app/FileErrors.h"
#include "app/Paths.h"
#include "platform/SystemFile.h"
#include "strings/AppStrings.h"
#include "strings/FileSafetyStrings.h"

namespace tavimo {

std::filesystem::path StartupInfoPath(const std::filesystem::path& folder) {
    return DocumentedPath(folder,
                          {LoadString(ids::kProgdataFolder), LoadString(ids::kRecordFileName)});
}

std::filesystem::path DictionaryPath(const std::filesystem::path& folder) {
    return DocumentedPath(folder,
                          {LoadString(ids::kProgdataFolder), LoadString(ids::kDictionaryFileName)});
}

int ReadStartupInfo(AppState& state, const std::filesystem::path& folder) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return 8;
    }
    // Only a regular file, never through a link or from a FIFO (which would never end).
    SystemFile f = SystemFile::Open(StartupInfoPath(folder), SystemFile::Mode::Read);
    if (!f.isOpen()) {
        return 4;
    }
    auto& bytes = info->bytes();
    std::size_t got = 0;
    // A read may deliver fewer bytes than asked for, so the loop goes on at offset got until the
    // record is full. No value means failure, a count of 0 the end of the file.
    while (got < bytes.size()) {
        const auto n = f.ReadSome(got, bytes.data() + got, bytes.size() - got);
        if (!n) {
            return 4;
        }
        if (*n == 0) {
            break;
        }
        got += *n;
    }
    if (got == 0) {
        return 4;
    }
    // A short record lacks the names and settings past its end: it is not taken as whole, and
    // nothing may be saved over it (that would write zeros over every learner's settings). A
    // longer file is no record of this program's either: reported, and not saved over.
    state.setRecordShortBy(bytes.size() - got);
    std::uint64_t longBy = 0;
    std::uint8_t extra = 0;
    // Only a full record can have bytes after it, so one more is asked for. When it exists but the
    // size cannot be had, 1 stands in and keeps longBy nonzero. A file of 6700 bytes gives 6700 -
    // 6664 = 36.
    if (got == bytes.size()) {
        if (const auto n = f.ReadSome(got, &extra, 1); n && *n > 0) {
            const auto size = f.Size();
            longBy = size && *size > got ? *size - got : 1;
        }
    }
    state.setRecordLongBy(longBy);
    return got < bytes.size() || longBy != 0 ? kRecordShort : 1;
}

// Works the file's size back from the two differences, of which at most one is nonzero after a
// read: 64 bytes short gives 6664 - 64 + 0 = 6600.
std::string ShortRecordText(const AppState& state, const std::filesystem::path& folder) {
    const std::vector<std::string> args{
        RecordTextFromPath(StartupInfoPath(folder)),
        std::to_string(rec::kRecordSize - state.recordShortBy() + state.recordLongBy())};
    return FormatText(LoadMessageText(ids::kRecordTooShort), args);
}

int WriteStartupInfo(AppState& state, bool toCurrentDirectory) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return 0;
    }
    const std::filesystem::path folder = toCurrentDirectory
                                             ? state.currentDirectory()
                                             : PathFromRecordText(info->Text(rec::installFolder));
    // The recordWhole() test covers both targets, so fresh defaults are not written either while
    // the state still marks the record as not whole.
    if (folder.empty() || !state.recordWhole()) {
        return 0;
    }
    const std::filesystem::path path = StartupInfoPath(folder);
    std::error_code ec;
    // progdata is not created here; without it the save gives 0. The error_code overload reports a
    // failed lookup as false instead of throwing.
    if (!std::filesystem::is_directory(path.parent_path(), ec)) {
        return 0;
    }
    return WriteFileAtomically(path, info->bytes()) ? 1 : 0;
}

bool SaveStartupInfo(AppState& state) {
    return WriteStartupInfo(state, false) == 1;
}

// Sets fields one by one without clearing the record first, so bytes that no line here names keep
// what they held.
bool MakeDefaultStartupInfo(AppState& state) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return false;
    }
    StartupInfo& r = *info;
    const std::filesystem::path& current = state.currentDirectory();
    if (!current.empty()) {
        const std::string folder = RecordTextFromPath(current);
        // The wave folder ends in a separator, the others do not.
        std::string wave = RecordTextFromPath(DocumentedPath(current, {"\\waveform\\"}));
        wave += static_cast<char>(std::filesystem::path::preferred_separator);
        r.SetText(rec::waveFolder, 0, wave);
        r.SetText(rec::installFolder, 0, folder);
        r.SetText(rec::dataFolder, 0, folder);
    } else {
        const std::string fallback = LoadString(ids::kFallbackFolder);
        r.SetText(rec::waveFolder, 0, fallback);
        r.SetText(rec::installFolder, 0, fallback);
        r.SetText(rec::dataFolder, 0, fallback);
    }

    r.SetText(rec::spareFolder, 0, LoadString(ids::kSpareFolderDefault));
    r.SetInt(rec::dictionaryOpened, 0, 1);
    r.SetInt(rec::startupUser, 0, 0);
    r.SetInt(rec::reserved1728, 0, 0);
    r.SetInt(rec::reserved1734, 0, 0);
    r.SetInt(rec::lastUserStarts, 0, 1);

    for (int slot = 0; slot < rec::kUsers; ++slot) {
        r.SetText(rec::userName, slot, LoadString(ids::kFreeSlot));
        r.SetText(rec::browseWord, slot, LoadString(ids::kDefaultBrowseWord));
        r.SetText(rec::password, slot, "");
        r.SetText(rec::promotionThreshold, slot, "90");
        r.SetText(rec::demotionThreshold, slot, "20");
    }
    for (int slot = 0; slot < rec::kUsers; ++slot) {
        r.SetInt(rec::dictBeeColours, slot, 0);
        r.SetInt(rec::textBeeColours, slot, 0);
        r.SetInt(rec::reserved3494, slot, 0);
        r.SetInt(rec::beeLanguage, slot, 1);
        r.SetInt(rec::currentCategory, slot, 0);
        r.SetInt(rec::userSoundOn, slot, 1);
        r.SetInt(rec::promotionSounds, slot, 1);
    }
    // An entry without a string becomes "Main Dictionary" for number 0 and "Free" for the others,
    // the name that marks a category still to be named.
    for (int n = 0; n < rec::kCategories; ++n) {
        const auto name = FindString(ids::kCategoryNameBase + n);
        r.SetText(rec::categoryName, n,
                  name ? std::string(*name)
                       : (n == 0 ? std::string("Main Dictionary") : std::string("Free")));
    }
    for (int slot = 0; slot < rec::kUsers; ++slot) {
        r.SetText(rec::minLetters, slot, "4");
        r.SetText(rec::maxLetters, slot, "6");
        r.SetText(rec::listSize, slot, "6");
        r.SetText(rec::startLetter, slot, "A");
        r.SetText(rec::predefinedStart, slot, "C?M");
        // The list types are separate flags of which one is 1, here random words. Changing a
        // default means moving the 1 within its group, as with the mode, repeat, level and
        // language flags below.
        r.SetInt(rec::failuresOnly, slot, 0);
        r.SetInt(rec::predefined, slot, 0);
        r.SetInt(rec::oneLetter, slot, 0);
        r.SetInt(rec::randomWords, slot, 1);

        r.SetInt(rec::practiceMode, slot, 0);
        r.SetInt(rec::manualMode, slot, 1);
        r.SetInt(rec::automaticMode, slot, 0);
        r.SetInt(rec::repeatAll, slot, 1);
        r.SetInt(rec::repeatFailures, slot, 0);
        r.SetInt(rec::elementary, slot, 1);
        r.SetInt(rec::intermediate, slot, 0);
        r.SetInt(rec::advanced, slot, 0);
        // With englishUK at 0, InitialVariantIsUK leaves the decision to the locale; a 1 in slot 0
        // would override it.
        r.SetInt(rec::englishUK, slot, 0);
        r.SetInt(rec::englishUS, slot, 1);
        r.SetInt(rec::optionsUnseen, slot, 1);

        r.SetInt(rec::flashMode, slot, 0);
        r.SetInt(rec::rippleMode, slot, 1);
        r.SetInt(rec::continuousMode, slot, 0);
        r.SetText(rec::extraTime, slot, "1");
        r.SetText(rec::flashDuration, slot, "360");
        r.SetText(rec::flashCount, slot, "2");
        r.SetText(rec::rippleDuration, slot, "360");
        r.SetText(rec::rippleCount, slot, "1");

        // These texts lie inside the ranges of kDisplayRules but need not equal the value shown
        // for 0: answerTime starts at 60, while a stored 0 is shown as 80.
        r.SetText(rec::showTime, slot, "3");
        r.SetText(rec::inputDelay, slot, "2");
        r.SetText(rec::answerTime, slot, "60");
        r.SetText(rec::pauseTime, slot, "1");
        r.SetInt(rec::upperCase, slot, 1);
        r.SetInt(rec::lowerCase, slot, 0);
        r.SetInt(rec::blankIfSound, slot, 0);
    }
    return true;
}

// Only a failure to make the defaults is told to the user; a failed write just returns false. With
// no known current directory the defaults succeed on the fallback folder, but the write gets an
// empty folder and gives 0.
bool CreateStartupInfoFile(AppState& state, Prompter& prompter) {
    if (!MakeDefaultStartupInfo(state)) {
        prompter.Inform(LoadMessageText(ids::kMajorProblemsDefaults),
                        LoadCaption(ids::kWarningCaps), MessageIcon::Exclamation);
        return false;
    }
    return WriteStartupInfo(state, true) == 1;
}

int CheckStartupInfoFile(const std::filesystem::path& folder) {
    return TestOpenForUpdate(StartupInfoPath(folder));
}

int CheckDictionaryFile(AppState& state, const std::filesystem::path& folder) {
    StartupInfo* info = state.GetStartupInfo();
    if (folder.empty() || info == nullptr) {
        return 10;
    }
    const int code = TestOpenForUpdate(DictionaryPath(folder));
    // Only a dictionary that opens moves the two folders, and only in memory. A later
    // SaveStartupInfo then writes below the new installFolder; waveFolder stays as it was.
    if (code == file_error::kNone) {
        const std::string text = RecordTextFromPath(folder);
        info->SetText(rec::installFolder, 0, text);
        info->SetText(rec::dataFolder, 0, text);
    }
    return code;
}

}  // namespace tavimo
