/*
 * Builds each fleet radio's image from the template: the template's bytes first, then optionally
 * the radio's own bytes at every address outside the interpreted ranges, and always the radio's
 * serial last. applyUnitId stores an ID with the same DTMF code store the settings use.
 * unitIdsReach reads the template's channels in use and its PTT ID mode to tell whether such IDs
 * are ever sent.
 */
#include "fleetimage.h"

#include "channelflags.h"
#include "channelops.h"
#include "settings.h"

#include <algorithm>

const std::vector<ByteRange>& interpretedRanges() {
    using namespace addr;
    // Built on the first call and then shared; each entry is a start address and a byte count, so
    // the DTMF entry ends at the eighth byte from DtmfEotCode.
    static const std::vector<ByteRange> ranges = {
        {channelRecord(1), MaxChannels * ChannelRecordSize},
        {OptionFlags, TxInhibit - OptionFlags + 1}, // 0x120-0x12A; 0x12B is the radio's
        {FmScanLower, 4},                           // 0x12C-0x12F; 0x130-0x131 are the radio's
        {DtmfSpeed, DtmfEotCode + 8 - DtmfSpeed},   // 0x132-0x14F, 0x13E-0x13F included
        {ModelMarker, 8},                           // 0x170-0x177; 0x178-0x17F are the radio's
        {SerialNumber, ImageSize - SerialNumber},   // serial, write and leave-factory times
    };
    return ranges;
}

bool isInterpreted(int address) {
    const auto& ranges = interpretedRanges();
    return std::any_of(ranges.begin(), ranges.end(),
                       [address](const ByteRange& r) { return r.contains(address); });
}

Image fleetImageFor(const RadioData& fleetTemplate, const Image& radioImage,
                    bool keepUninterpreted) {
    Image image = fleetTemplate.image;
    // Each address is checked against the whole table; the serial is copied after this whatever
    // the flag, because it lies in an interpreted range.
    if (keepUninterpreted)
        for (int a = 0; a < addr::ImageSize; ++a)
            if (!isInterpreted(a)) image[size_t(a)] = radioImage[size_t(a)];
    keepRadioSerial(image, radioImage);
    return image;
}

void keepRadioSerial(Image& image, const Image& radioImage) {
    std::copy_n(radioImage.begin() + addr::SerialNumber, addr::DateTimeFieldSize,
                image.begin() + addr::SerialNumber);
}

void applyUnitId(Image& image, const UnitId& id) {
    // An empty ID returns before anything is stored; an ID without an EOT code leaves the
    // template's EOT code as it was.
    if (id.isEmpty()) return;
    applyEdit(image, storeDtmfCode(image, *findSetting(setting::BotCode), id.bot));
    if (!id.eot.isEmpty())
        applyEdit(image, storeDtmfCode(image, *findSetting(setting::EotCode), id.eot));
}

UnitIdReach unitIdsReach(const RadioData& fleetTemplate) {
    const Image& image = fleetTemplate.image;
    const ChannelFlag& pttId = *channelFlagOfField(FieldPttId);
    bool anyChannel = false;
    // Stops at the model's channel count or at MaxChannels, whichever is lower.
    for (int n = 1; n <= fleetTemplate.model.channelCount && n <= addr::MaxChannels; ++n) {
        Channel channel;
        if (!channelInUse(image, n)) continue;
        decodeChannel(std::span(image).subspan(addr::channelRecord(n), addr::ChannelRecordSize),
                      channel);
        anyChannel |= channelFeatureOn(channel, pttId);
    }
    UnitIdReach reach;
    reach.noChannelWithPttId = !anyChannel;
    // the list of the PTT ID mode: BOT, EOT, BOTH
    reach.modeSendsNoBot = settingIndex(image, *findSetting(setting::PttIdMode)) == 1;
    return reach;
}
