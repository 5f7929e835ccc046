#pragma once

#include "frqlist.h"
#include "maclist.h"
#include "modelidentity.h"

// The four bands, in the order their codes were assigned.
namespace band {
constexpr quint8 Vhf134 = 0xF0;
constexpr quint8 Vhf200 = 0xF1;
constexpr quint8 Uhf320 = 0xF2;
constexpr quint8 Uhf400 = 0xF3;
} // namespace band

// The models and bands the program knows, with the title and switches that go with them.
// Built once; nothing changes it afterwards, so everyone may read the one built-in
// catalogue without passing it along.
class TCatalogue {
public:
    static const TCatalogue& BuiltIn();

    const TMacList& Models() const { return models_; }
    const TFrqList& Bands() const { return bands_; }
    const QString& AppTitle() const { return appTitle_; }
    quint32 BaudRate() const { return 9600; }
    // Factory mode stamps the leave-factory time and lets the serial number be edited.
    bool FactoryMode() const { return false; }
    // Whether the VOX window offers the receive inhibit choice.
    bool ReceiveInhibitShown() const { return false; }
    // Whether Program > Test Online is offered.
    bool OnlineTest() const { return false; }

    // `current` with the model `code` of band `bandCode` made current. The band code picks
    // the band text (an unknown code stands for "400 - 520MHz"), which decides between the
    // models sharing `code`. An unknown combination keeps the model fields of `current`;
    // the band text and limits follow the band code either way.
    TModelIdentity WithModel(const TModelIdentity& current, const QString& code,
                             quint8 bandCode) const;
    // The first model with its default band, as a fresh start has it.
    TModelIdentity FirstModel() const;
    bool KnowsModelCode(const QString& code) const { return models_.ChannelCountOf(code) != 0; }

private:
    TCatalogue();

    TMacList models_;
    TFrqList bands_;
    QString appTitle_;
};
