/*
 * Judges sound devices from the bit masks in their capability records and turns those masks, or a
 * failed query, into text for the user. The output test and the description share one format
 * check, but the description reports its properties separately and gives no verdict.
 */
#include "sound/DeviceQuality.h"

#include "strings/SoundDeviceStrings.h"

namespace tavimo {
namespace {

// Comparing with the whole mask demands both bits; a test for non-zero would accept a mono-only
// device.
bool HasBoth44k16(const OutputDeviceCaps& caps) {
    const std::uint32_t both = wave_format::k4M16 | wave_format::k4S16;
    return (caps.formats & both) == both;
}

}  // namespace

// Stricter than the quality line of DescribeOutputDevice: a device with both formats but no volume
// control is shown as high quality and still fails here.
bool PassesQualityTest(const OutputDeviceCaps& caps) {
    return HasBoth44k16(caps) && (caps.support & wave_caps::kVolume) != 0 &&
           (caps.support & wave_caps::kSync) == 0;
}

bool AcceptsInputDevice(const InputDeviceCaps& caps) {
    const std::uint32_t any44k =
        wave_format::k4M08 | wave_format::k4S08 | wave_format::k4M16 | wave_format::k4S16;
    // One matching bit is enough, unlike the output test.
    return (caps.formats & (any44k | wave_format::k2M16)) != 0;
}

PlaybackDeviceLines DescribeOutputDevice(const OutputDeviceCaps& caps) {
    PlaybackDeviceLines lines;
    lines.quality = LoadString(HasBoth44k16(caps) ? ids::kHighQuality : ids::kLowQuality);
    lines.volume = LoadString((caps.support & wave_caps::kVolume) != 0 ? ids::kVolumeAdjustable
                                                                       : ids::kVolumeFixed);
    lines.synchronisation = LoadString(
        (caps.support & wave_caps::kSync) != 0 ? ids::kDeviceBlocks : ids::kDeviceDoesNotBlock);
    // Any count other than 1, even 0, gives the stereo text.
    lines.monoStatus = LoadString(caps.channels == 1 ? ids::kMonoOnly : ids::kStereoOrMore);
    return lines;
}

std::string DeviceQueryErrorText(DeviceQuery result) {
    switch (result) {
        case DeviceQuery::BadDeviceId:
            return LoadMessageText(ids::kCapsBadDeviceId);
        case DeviceQuery::NoDriver:
            return LoadMessageText(ids::kCapsNoDriver);
        case DeviceQuery::NoMemory:
            return LoadMessageText(ids::kCapsNoMemory);
        case DeviceQuery::Ok:
        // Shares the general message with Ok, so a text is returned for these results too.
        case DeviceQuery::Error:
            break;
    }
    return LoadMessageText(ids::kCapsOtherError);
}

}  // namespace tavimo
