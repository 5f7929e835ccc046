#pragma once

#include "bandlist.h"
#include "modelidentity.h"
#include "radiomodellist.h"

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
    static const Catalogue& builtIn();
    explicit Catalogue(const CatalogueSwitches& switches = {});

    const RadioModelList& models() const { return models_; }
    const BandList& bands() const { return bands_; }
    const QString& appTitle() const { return appTitle_; }
    quint32 baudRate() const { return 9600; }
    bool factoryMode() const { return switches_.factoryMode; }
    bool receiveInhibitShown() const { return switches_.receiveInhibitShown; }
    bool onlineTest() const { return switches_.onlineTest; }

    // `current` with the model `code` of band `bandCode` made current. The band code picks
    // the band text (an unknown code stands for "400 - 520MHz"), which decides between the
    // models sharing `code`. An unknown combination keeps the model fields of `current`;
    // the band text and limits follow the band code either way.
    ModelIdentity withModel(const ModelIdentity& current, const QString& code,
                            quint8 bandCode) const;
    // The first model with its default band, as a fresh start has it.
    ModelIdentity firstModel() const;
    bool knowsModelCode(const QString& code) const { return models_.channelCountOf(code) != 0; }

private:
    CatalogueSwitches switches_;
    RadioModelList models_;
    BandList bands_;
    QString appTitle_;
};
