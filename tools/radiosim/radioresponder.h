#pragma once

#include "radiofaults.h"

#include "model/image.h"

#include <QByteArray>
#include <QRandomGenerator>

// The radio's side of the conversation, one received byte at a time. Waits for the
// opening frame "PROGRAM" and a key, acknowledges it, answers the identification
// request with its model code, band and the key echoed with its nibbles exchanged, then
// serves read requests, write frames and acknowledgements until the end frame. A radio
// that hears nothing for a while forgets a half-done exchange (quiet()).
class RadioResponder {
public:
    // The radio's own model code.
    static constexpr const char* ModelCode = "T47C";

    struct Output {
        QByteArray reply;           // bytes to send back, in order
        bool lineBreak = false;     // then a line break
        bool vanish = false;        // then the device goes away
        bool exchangeEnded = false; // the end frame came: the image is as the exchange left it
    };

    RadioResponder(const Image& image, const RadioFaults& faults);

    // The radio answers `sessions` opening frames, and goes silent once the last of them
    // has ended, as a radio switched off after programming. Negative: it never goes silent.
    void setStay(int sessions) { stay_ = sessions; }

    Output receive(quint8 byte);
    void quiet();

    const Image& image() const { return image_; }
    // Exchanges begun (opening frames acknowledged).
    int exchanges() const { return exchanges_; }

private:
    enum class State { Idle, WaitIdentRequest, Command, Stalled };

    void opening(quint8 byte, Output& out);
    void command(quint8 byte, Output& out);
    QByteArray identification() const;
    bool faulty() const { return !faults_.once || exchanges_ <= 1; }
    // What the fault says to do instead of answering the next block; false to answer.
    bool blockFault(Output& out, bool reading);

    Image image_;
    RadioFaults faults_;
    State state_ = State::Idle;
    QByteArray frame_;
    quint8 key_ = 0;
    int blocks_ = 0;
    int writeBlocks_ = 0;   // write frames of this exchange
    bool writeCut_ = false; // the cut-write fault has happened
    bool readFlipped_ = false;   // the flip-read fault has happened
    bool headerDamaged_ = false; // the bad-header fault has happened
    QRandomGenerator noise_{904};
    int exchanges_ = 0;
    int stay_ = -1;
};
