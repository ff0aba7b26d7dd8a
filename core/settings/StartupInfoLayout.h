/*
 * Gives constexpr descriptors that tell where settings sit in a fixed binary record, how wide they
 * are and how their bytes are to be read. Entry n of a repeated field starts at offset + n *
 * stride. Stand-alone settings carry absolute offsets, while settings grouped per user go through
 * InBlock, which adds the block's base to a relative offset and uses the block's size as the
 * stride. kAllFields copies the finished descriptors, so it has to come after them, and a new
 * field must be added to it by hand.
 */
#pragma once

#include <cstddef>
#include <string_view>

// Byte layout of the 6664-byte start-up information record. Every field is described once here;
// the record's accessors, its defaults and `tavimo-admin record show` all work from these
// descriptions.
namespace tavimo {

// Number is text as well: its 15-byte fields hold digits, not a binary value. The descriptors
// below pair Int16 with a width of 2 and Int32 with a width of 4.
enum class FieldType {
    Text,    // zero-terminated 8-bit text in a field of fixed width
    Number,  // decimal number written as text
    Int16,   // signed 16-bit value (flags too)
    Int32,   // signed 32-bit value (flags too)
};

// Filled by position, so reordering the members would change the meaning of the constants below.
// `name` does not own its characters; the literals used here live as long as the program.
struct Field {
    std::string_view name;
    std::size_t offset;  // of entry 0, from the start of the record
    // In bytes, for one entry. For Text it includes the closing zero, so a width of 27 leaves room
    // for 26 characters.
    std::size_t width;
    FieldType type;
    int count = 1;           // entries: 10 for per-user fields, 64 for category names
    // A repeated field needs both count and stride: with the default 0, entry 1 would lie on top
    // of entry 0.
    std::size_t stride = 0;  // bytes between entries
};

// A group of per-user settings that the property sheet copies out and back as one block.
struct BlockLayout {
    std::size_t base;  // offset of slot 0's block
    // Bytes for one slot and also the distance to the next slot's block, as the blocks follow each
    // other without gaps.
    std::size_t size;
};

namespace rec {

// The last described bytes end at 5746 + 10 * 82 = 6566, so the final 98 bytes of the record have
// no descriptor.
inline constexpr std::size_t kRecordSize = 6664;
// The per-user descriptors and InBlock write this 10 out as a literal, and later offsets depend on
// it, so it cannot be changed alone.
inline constexpr int kUsers = 10;
inline constexpr int kCategories = 64;

// 64 entries of 27 bytes fill bytes 0 to 1727, so the next word starts at 1728. Entry 5 starts at
// 5 * 27 = 135.
inline constexpr Field categoryName{"categoryName", 0, 27, FieldType::Text, 64, 27};
inline constexpr Field startupUser{"startupUser", 1730, 2, FieldType::Int16};
inline constexpr Field dictionaryOpened{"dictionaryOpened", 1732, 2, FieldType::Int16};
inline constexpr Field spareFolder{"spareFolder", 1777, 257, FieldType::Text};
inline constexpr Field waveFolder{"waveFolder", 2034, 257, FieldType::Text};
inline constexpr Field installFolder{"installFolder", 2291, 257, FieldType::Text};
// The four folders adjoin, 257 bytes apart. This one ends at 2805, and userSoundOn starts one byte
// later to be on an even offset.
inline constexpr Field dataFolder{"dataFolder", 2548, 257, FieldType::Text};
inline constexpr Field userSoundOn{"userSoundOn", 2806, 2, FieldType::Int16, 10, 2};
inline constexpr Field promotionThreshold{"promotionThreshold", 2844, 15,
                                          FieldType::Number,    10,   15};
inline constexpr Field demotionThreshold{"demotionThreshold", 2994, 15, FieldType::Number, 10, 15};
// Slot 3's name starts at 3144 + 3 * 31 = 3237. The 31 bytes hold the 29 characters of
// kMaxNameLength and the closing zero.
inline constexpr Field userName{"userName", 3144, 31, FieldType::Text, 10, 31};
inline constexpr Field dictBeeColours{"dictBeeColours", 3454, 2, FieldType::Int16, 10, 2};
inline constexpr Field textBeeColours{"textBeeColours", 3474, 2, FieldType::Int16, 10, 2};
inline constexpr Field browseWord{"browseWord", 3525, 31, FieldType::Text, 10, 31};
inline constexpr Field promotionSounds{"promotionSounds", 3852, 4, FieldType::Int32, 10, 4};
inline constexpr Field lastUserStarts{"lastUserStarts", 3892, 4, FieldType::Int32};
inline constexpr Field beeLanguage{"beeLanguage", 3896, 2, FieldType::Int16, 10, 2};
inline constexpr Field currentCategory{"currentCategory", 3916, 2, FieldType::Int16, 10, 2};
// Fills the space between the end of displayBlock (3936 + 10 * 68 = 4616) and listSetupBlock at
// 4726.
inline constexpr Field password{"password", 4616, 11, FieldType::Text, 10, 11};

// Reserved 16-bit words that the defaults set to 0 (the rest of the reserved bytes are
// carried as they are).
inline constexpr Field reserved1728{"reserved1728", 1728, 2, FieldType::Int16};
inline constexpr Field reserved1734{"reserved1734", 1734, 2, FieldType::Int16};
// The reserved words are not in kAllFields, so a loop over that array does not meet them.
inline constexpr Field reserved3494{"reserved3494", 3494, 2, FieldType::Int16, 10, 2};

inline constexpr BlockLayout displayBlock{3936, 68};
// Ends at 4726 + 10 * 80 = 5526, exactly where listOptionsBlock begins. One more byte per user
// here would push the later blocks back by ten.
inline constexpr BlockLayout listSetupBlock{4726, 80};
inline constexpr BlockLayout listOptionsBlock{5526, 22};
inline constexpr BlockLayout learnBlock{5746, 82};

// Turns an offset inside one user's block into a field with ten entries. For blankIfSound, 3936 +
// 64 puts slot 0 at 4000, and the stride of 68 puts slot 2 at 4136. The caller must keep offset +
// width within block.size, or the field would reach into the next user's block.
constexpr Field InBlock(BlockLayout block, std::string_view name, std::size_t offset,
                        std::size_t width, FieldType type) {
    return Field{name, block.base + offset, width, type, 10, block.size};
}

// DisplaySettings, 68 bytes per user.
inline constexpr Field showTime = InBlock(displayBlock, "showTime", 0, 15, FieldType::Number);
inline constexpr Field inputDelay = InBlock(displayBlock, "inputDelay", 15, 15, FieldType::Number);
inline constexpr Field answerTime = InBlock(displayBlock, "answerTime", 30, 15, FieldType::Number);
inline constexpr Field pauseTime = InBlock(displayBlock, "pauseTime", 45, 15, FieldType::Number);
inline constexpr Field upperCase = InBlock(displayBlock, "upperCase", 60, 2, FieldType::Int16);
inline constexpr Field lowerCase = InBlock(displayBlock, "lowerCase", 62, 2, FieldType::Int16);
inline constexpr Field blankIfSound =
    InBlock(displayBlock, "blankIfSound", 64, 4, FieldType::Int32);

// ListSetup, 80 bytes per user.
inline constexpr Field minLetters = InBlock(listSetupBlock, "minLetters", 0, 15, FieldType::Number);
inline constexpr Field maxLetters =
    InBlock(listSetupBlock, "maxLetters", 15, 15, FieldType::Number);
inline constexpr Field listSize = InBlock(listSetupBlock, "listSize", 30, 15, FieldType::Number);
inline constexpr Field startLetter =
    InBlock(listSetupBlock, "startLetter", 45, 15, FieldType::Text);
// Only 12 bytes wide, unlike the 15-byte fields before it, so the flags that follow start at 60 +
// 12 = 72.
inline constexpr Field predefinedStart =
    InBlock(listSetupBlock, "predefinedStart", 60, 12, FieldType::Text);
inline constexpr Field failuresOnly =
    InBlock(listSetupBlock, "failuresOnly", 72, 2, FieldType::Int16);
inline constexpr Field predefined = InBlock(listSetupBlock, "predefined", 74, 2, FieldType::Int16);
inline constexpr Field oneLetter = InBlock(listSetupBlock, "oneLetter", 76, 2, FieldType::Int16);
inline constexpr Field randomWords =
    InBlock(listSetupBlock, "randomWords", 78, 2, FieldType::Int16);

// ListOptions, 22 bytes per user: eleven 16-bit flags.
inline constexpr Field practiceMode =
    InBlock(listOptionsBlock, "practiceMode", 0, 2, FieldType::Int16);
inline constexpr Field manualMode = InBlock(listOptionsBlock, "manualMode", 2, 2, FieldType::Int16);
inline constexpr Field automaticMode =
    InBlock(listOptionsBlock, "automaticMode", 4, 2, FieldType::Int16);
inline constexpr Field repeatAll = InBlock(listOptionsBlock, "repeatAll", 6, 2, FieldType::Int16);
inline constexpr Field repeatFailures =
    InBlock(listOptionsBlock, "repeatFailures", 8, 2, FieldType::Int16);
inline constexpr Field elementary =
    InBlock(listOptionsBlock, "elementary", 10, 2, FieldType::Int16);
inline constexpr Field intermediate =
    InBlock(listOptionsBlock, "intermediate", 12, 2, FieldType::Int16);
inline constexpr Field advanced = InBlock(listOptionsBlock, "advanced", 14, 2, FieldType::Int16);
inline constexpr Field englishUK = InBlock(listOptionsBlock, "englishUK", 16, 2, FieldType::Int16);
inline constexpr Field englishUS = InBlock(listOptionsBlock, "englishUS", 18, 2, FieldType::Int16);
inline constexpr Field optionsUnseen =
    InBlock(listOptionsBlock, "optionsUnseen", 20, 2, FieldType::Int16);

// LearnSettings, 82 bytes per user.
inline constexpr Field flashMode = InBlock(learnBlock, "flashMode", 0, 2, FieldType::Int16);
inline constexpr Field rippleMode = InBlock(learnBlock, "rippleMode", 2, 2, FieldType::Int16);
inline constexpr Field continuousMode =
    InBlock(learnBlock, "continuousMode", 4, 2, FieldType::Int16);
inline constexpr Field extraTime = InBlock(learnBlock, "extraTime", 6, 15, FieldType::Number);
inline constexpr Field flashDuration =
    InBlock(learnBlock, "flashDuration", 21, 15, FieldType::Number);
inline constexpr Field flashCount = InBlock(learnBlock, "flashCount", 36, 15, FieldType::Number);
inline constexpr Field rippleDuration =
    InBlock(learnBlock, "rippleDuration", 51, 15, FieldType::Number);
// Ends at byte 81 of 82. The spare byte keeps the next user's 16-bit flags on even offsets.
inline constexpr Field rippleCount = InBlock(learnBlock, "rippleCount", 66, 15, FieldType::Number);

// Every lasting field, in record order (reserved bytes and padding left out).
inline constexpr Field kAllFields[] = {
    categoryName,    startupUser,    dictionaryOpened, spareFolder,        waveFolder,
    installFolder,   dataFolder,     userSoundOn,      promotionThreshold, demotionThreshold,
    userName,        dictBeeColours, textBeeColours,   browseWord,         promotionSounds,
    lastUserStarts,  beeLanguage,    currentCategory,  showTime,           inputDelay,
    answerTime,      pauseTime,      upperCase,        lowerCase,          blankIfSound,
    password,        minLetters,     maxLetters,       listSize,           startLetter,
    predefinedStart, failuresOnly,   predefined,       oneLetter,          randomWords,
    practiceMode,    manualMode,     automaticMode,    repeatAll,          repeatFailures,
    elementary,      intermediate,   advanced,         englishUK,          englishUS,
    optionsUnseen,   flashMode,      rippleMode,       continuousMode,     extraTime,
    flashDuration,   flashCount,     rippleDuration,   rippleCount};

}  // namespace rec
}  // namespace tavimo
