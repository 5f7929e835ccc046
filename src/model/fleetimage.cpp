#include "fleetimage.h"

#include "channelflags.h"
#include "channelops.h"
#include "settings.h"

#include <algorithm>

const std::vector<ByteRange>& InterpretedRanges() {
    using namespace addr;
    static const std::vector<ByteRange> ranges = {
        {ChannelRecord(1), MaxChannels * ChannelRecordSize},
        {OptionFlags, TxInhibit - OptionFlags + 1}, // 0x120-0x12A; 0x12B is the radio's
        {FmScanLower, 4},                           // 0x12C-0x12F; 0x130-0x131 are the radio's
        {DtmfSpeed, DtmfEotCode + 8 - DtmfSpeed},   // 0x132-0x14F, 0x13E-0x13F included
        {ModelMarker, 8},                           // 0x170-0x177; 0x178-0x17F are the radio's
        {SerialNumber, ImageSize - SerialNumber},   // serial, write and leave-factory times
    };
    return ranges;
}

bool IsInterpreted(int address) {
    const auto& ranges = InterpretedRanges();
    return std::any_of(ranges.begin(), ranges.end(),
                       [address](const ByteRange& r) { return r.Contains(address); });
}

Image FleetImageFor(const RadioData& fleetTemplate, const Image& radioImage,
                    bool keepUninterpreted) {
    Image image = fleetTemplate.image;
    if (keepUninterpreted)
        for (int a = 0; a < addr::ImageSize; ++a)
            if (!IsInterpreted(a)) image[size_t(a)] = radioImage[size_t(a)];
    KeepRadioSerial(image, radioImage);
    return image;
}

void KeepRadioSerial(Image& image, const Image& radioImage) {
    std::copy_n(radioImage.begin() + addr::SerialNumber, addr::DateTimeFieldSize,
                image.begin() + addr::SerialNumber);
}

void ApplyUnitId(Image& image, const UnitId& id) {
    if (id.IsEmpty()) return;
    ApplyEdit(image, StoreDtmfCode(image, *FindSetting(setting::BotCode), id.bot));
    if (!id.eot.isEmpty())
        ApplyEdit(image, StoreDtmfCode(image, *FindSetting(setting::EotCode), id.eot));
}

UnitIdReach UnitIdsReach(const RadioData& fleetTemplate) {
    const Image& image = fleetTemplate.image;
    const ChannelFlag& pttId = *ChannelFlagOfField(FieldPttId);
    bool anyChannel = false;
    for (int n = 1; n <= fleetTemplate.model.channelCount && n <= addr::MaxChannels; ++n) {
        Channel channel;
        if (!ChannelInUse(image, n)) continue;
        DecodeChannel(std::span(image).subspan(addr::ChannelRecord(n), addr::ChannelRecordSize),
                      channel);
        anyChannel |= ChannelFeatureOn(channel, pttId);
    }
    UnitIdReach reach;
    reach.noChannelWithPttId = !anyChannel;
    // the list of the PTT ID mode: BOT, EOT, BOTH
    reach.modeSendsNoBot = SettingIndex(image, *FindSetting(setting::PttIdMode)) == 1;
    return reach;
}
