#include "strings/GuidanceStrings.h"

namespace tavimo {
namespace {

using namespace ids;

constexpr StringEntry kEntries[] = {
    {kCreateLearnerQuestion,
     "No learner has been set up in this slot yet, so the bee's results would be kept for "
     "\"Free  slot\".\r\n\r\nWould you like to create a learner first?"},
    {kCreateLearnerCaption, "New learner"},
    {kPaneSoundOnNoDevice, "Sound ON (no device)"},
};

}  // namespace

std::span<const StringEntry> GuidanceStrings() {
    return kEntries;
}

}  // namespace tavimo
