/*
 * Walks through the import wizard's steps in the order a user takes them: list the packages,
 * select one, read its category name, choose a destination and start. WizardFixture adds the
 * wizard state and a scripted prompter to a program installation and builds packages on disk. The
 * state carries each step's choice to the next, so a test that skips a step sees that step's
 * fallback. Messages are compared by their exact text, odd spellings included.
 */
#include "transfer/ImportWizard.h"

#include <gtest/gtest.h>

#include "support/DictionaryInstallation.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;

struct WizardFixture : test::DictionaryInstallation {
    WizardFixture() { wizard.Reset(); }
    // A package with a configuration of `configBytes` bytes naming category 1 `name`, and one
    // word of category 1.
    void MakePackage(const std::string& package, const std::string& name,
                     std::size_t configBytes = 6664) {
        const fs::path folder = folder_() / "importdr" / package;
        fs::create_directories(folder);
        std::vector<std::uint8_t> config(configBytes, 0);
        // The name of category 1 starts at byte 27, so "Sea" fills bytes 27 to 29 and the zero
        // after them ends it. The size check keeps a short configuration from being written past
        // its end.
        for (std::size_t i = 0; i < name.size() && 27 + i < config.size(); ++i) {
            config[27 + i] = static_cast<std::uint8_t>(name[i]);
        }
        test::WriteBytes(folder / "tvminf32.cfg", config);
        ASSERT_EQ(CreateDictionaryFile(folder / "sonddict.dis"), CreateResult::Created);
        auto dict = DictionaryFile::OpenPath(folder / "sonddict.dis");
        CurrentWord w;
        w.setCategory(1);
        ASSERT_EQ(InsertWord(*dict, w, "OCTOPUS"), DictResult::Ok);
    }
    fs::path folder_() const { return folder.path(); }

    ImportWizardState wizard;
    test::ScriptedPrompter prompter;
};

TEST(ImportWizard, MissingImportFolderIsCreatedAndListsOnlyFolders) {
    WizardFixture f;
    EXPECT_TRUE(ListImportPackages(f.state, f.prompter).empty());
    EXPECT_TRUE(fs::is_directory(f.folder_() / "importdr"));
    f.MakePackage("Numbers", "Number words");
    f.MakePackage("Animals", "Animals");
    test::WriteText(f.folder_() / "importdr" / "notes.txt", "x");
    // A link to a folder must not be listed, though it leads to a real package.
    fs::create_directory_symlink(f.folder_() / "importdr" / "Numbers",
                                 f.folder_() / "importdr" / "Link");
    // Animals comes first although it was made second, so the list is expected in sorted order.
    EXPECT_EQ(ListImportPackages(f.state, f.prompter),
              (std::vector<std::string>{"Animals", "Numbers"}));
    EXPECT_TRUE(f.prompter.shown.empty());
}

TEST(ImportWizard, PackageCategoryNameAndItsMessages) {
    struct Row {
        const char* name;
        std::size_t bytes;
        PackageConfigRead result;
        const char* message;  // empty: none
    };
    // A configuration of 1730 bytes is the shortest accepted, and one byte less cannot be read. A
    // category that is free or has no name still reads as Ok, but the user gets a message.
    const Row rows[] = {
        {"Number words", 6664, PackageConfigRead::Ok, ""},
        {"Number words", 1730, PackageConfigRead::Ok, ""},
        {"Free", 1730, PackageConfigRead::Ok, "The categroy is free so should be empty!"},
        {"", 1730, PackageConfigRead::Ok,
         "No category name! Must be a faulty import configuaration file"},
        {"Number words", 1729, PackageConfigRead::Unreadable,
         "Unable to open the associated additional dictionary config file."},
    };
    for (const Row& row : rows) {
        WizardFixture f;
        f.MakePackage("P", row.name, row.bytes);
        SelectPackage(f.state, f.wizard, "P");
        EXPECT_EQ(ReadPackageCategoryName(f.wizard, f.prompter), row.result) << row.bytes;
        if (row.result == PackageConfigRead::Ok) {
            EXPECT_EQ(f.wizard.packageCategoryName, row.name);
        }
        if (std::string(row.message).empty()) {
            EXPECT_TRUE(f.prompter.shown.empty()) << row.name;
        } else {
            ASSERT_EQ(f.prompter.shown.size(), 1u) << row.name;
            EXPECT_EQ(f.prompter.shown[0].text, row.message);
        }
    }
}

TEST(ImportWizard, NoPackageSelectedSaysSoAndCannotRead) {
    WizardFixture f;
    EXPECT_EQ(ReadPackageCategoryName(f.wizard, f.prompter), PackageConfigRead::Unreadable);
    // Both messages are expected, in this order: the missing choice first, then the failed read
    // that follows from it.
    EXPECT_EQ(f.prompter.Texts(),
              (std::vector<std::string>{
                  "No import directory selected",
                  "Unable to open the associated additional dictionary config file."}));
    EXPECT_EQ(f.wizard.packageCategoryName, "Unknown Category");
}

TEST(ImportWizard, FreeDestinationIsNamedAfterThePackage) {
    WizardFixture f;
    // The name Free marks category 9 as unused, which is what later lets it take the package's
    // name.
    f.info().SetText(rec::categoryName, 9, "Free");
    // Starting from 70 shows that the destination page really sets the current category back to 0.
    f.info().SetInt(rec::currentCategory, 0, 70);
    f.MakePackage("P", "A category name of 30 letters!");
    SelectPackage(f.state, f.wizard, "P");
    ASSERT_EQ(ReadPackageCategoryName(f.wizard, f.prompter), PackageConfigRead::Ok);
    EXPECT_EQ(StartDestinationPage(f.state, f.wizard), 0);
    EXPECT_EQ(f.info().Int(rec::currentCategory, 0), 0);
    EXPECT_TRUE(f.wizard.destinationInUse);
    SelectDestination(f.state, f.wizard, 9);
    EXPECT_FALSE(f.wizard.destinationInUse);

    // Drops earlier messages so that shown[0] is the question asked by StartImport.
    f.prompter.shown.clear();
    StdRandom random(1);
    const ImportStartOutcome outcome = StartImport(f.state, f.prompter, random, f.wizard);
    EXPECT_EQ(outcome.count, 1);
    EXPECT_TRUE(outcome.renamed);
    EXPECT_EQ(f.prompter.shown[0].caption, "Warning! Adding words to your dictionary.");
    EXPECT_EQ(f.prompter.shown[0].text, "Are you sure? \r\n Yes to continue.");
    // Reads the startup file into a second state, which shows that the new name was saved and not
    // just changed in memory.
    AppState saved;
    ASSERT_EQ(ReadStartupInfo(saved, f.folder_()), 1);
    // The 30 characters are cut to the 26 that the category name holds.
    EXPECT_EQ(saved.GetStartupInfo()->Text(rec::categoryName, 9), "A category name of 30 lett");
    EXPECT_EQ(f.Fields("OCTOPUS").category(), 9u);
}

TEST(ImportWizard, MainDictionaryCombinesAndNoStopsEverything) {
    WizardFixture f;
    f.MakePackage("P", "Sea");
    SelectPackage(f.state, f.wizard, "P");
    StartDestinationPage(f.state, f.wizard);
    StdRandom random(1);
    // The refusal comes first, while the word is still absent from the program, so finding it
    // afterwards could only mean that the import ran anyway.
    test::ScriptedPrompter no({Answer::No});
    EXPECT_FALSE(StartImport(f.state, no, random, f.wizard).confirmed);
    CurrentWord w;
    EXPECT_EQ(f.Find("OCTOPUS", w), DictResult::NotFound);

    const ImportStartOutcome outcome = StartImport(f.state, f.prompter, random, f.wizard);
    // Category 0 is in use, so the question speaks of combining, and the name Main Dictionary must
    // survive.
    EXPECT_EQ(f.prompter.shown[0].caption, "Combine  dictionary categories.");
    EXPECT_EQ(outcome.count, 1);
    EXPECT_FALSE(outcome.renamed);
    EXPECT_EQ(f.info().Text(rec::categoryName, 0), "Main Dictionary");
    // Ok, and not FoundInCategory, means that the word sits in the main dictionary.
    EXPECT_EQ(f.Find("OCTOPUS", w), DictResult::Ok);
}

}  // namespace
}  // namespace tavimo
