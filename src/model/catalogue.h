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

// Start-up switches that come with the models. The program ships with all of them off;
// tests turn them on to reach the windows' other behaviour.
struct CatalogueSwitches {
    // Factory mode stamps the leave-factory time and lets the serial number be edited.
    bool factoryMode = false;
    // The VOX window offers the receive inhibit choice.
    bool receiveInhibitShown = false;
    // Program > Test Online is offered.
    bool onlineTest = false;
};

// The models and bands the program knows, with the title and switches that go with them.
// Nothing changes a catalogue once built; everyone may read the built-in one without
// passing it along.
class Catalogue {
public:
    static const Catalogue& BuiltIn();
    explicit Catalogue(const CatalogueSwitches& switches = {});

    const MacList& Models() const { return models_; }
    const FrqList& Bands() const { return bands_; }
    const QString& AppTitle() const { return appTitle_; }
    quint32 BaudRate() const { return 9600; }
    bool FactoryMode() const { return switches_.factoryMode; }
    bool ReceiveInhibitShown() const { return switches_.receiveInhibitShown; }
    bool OnlineTest() const { return switches_.onlineTest; }

    // `current` with the model `code` of band `bandCode` made current. The band code picks
    // the band text (an unknown code stands for "400 - 520MHz"), which decides between the
    // models sharing `code`. An unknown combination keeps the model fields of `current`;
    // the band text and limits follow the band code either way.
    ModelIdentity WithModel(const ModelIdentity& current, const QString& code,
                            quint8 bandCode) const;
    // The first model with its default band, as a fresh start has it.
    ModelIdentity FirstModel() const;
    bool KnowsModelCode(const QString& code) const { return models_.ChannelCountOf(code) != 0; }

private:
    CatalogueSwitches switches_;
    MacList models_;
    FrqList bands_;
    QString appTitle_;
};
