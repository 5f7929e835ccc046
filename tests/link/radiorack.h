#pragma once

#include "link/linkline.h"
#include "link/linktimings.h"
#include "radioresponder.h"

#include <QElapsedTimer>
#include <QStringList>
#include <map>
#include <memory>

// Virtual radios inside the test process, each on a port of its own name: a link whose
// settings carry the rack's lineMaker() talks to them with no terminal, no process and no
// baud rate, so a run of the write pipeline or a fleet takes milliseconds. Every frame is
// answered as soon as the event loop turns.
//
// A real radio forgets a half-done exchange after a short silence, and the program always
// pauses longer than that before an opening frame; a radio here forgets it when the next
// opening frame comes, which is what that guarantees, so the program's pauses can be cut
// to nearly nothing (rackTimings()).
class RadioRack {
public:
    struct Radio {
        Radio(const Image& image, const RadioFaults& faults) : responder(image, faults) {}
        RadioResponder responder;
        Image dumped{}; // the image as the last exchange that ended left it
        bool hasDump = false;
        qint64 awayMs = 0; // hears nothing this long after it was put in the rack
        QElapsedTimer since;
        bool vanished = false;
    };

    // Puts a radio on `port`, misbehaving as the virtual radio's options say: "--fault F"
    // (any number), "--once", "--writes-only", "--stay N", "--away MS", "--serial S". "--wire"
    // (line speed) has no meaning here and is ignored.
    Radio& add(const QString& port, const Image& image, const QStringList& options = {});
    Radio* find(const QString& port);

    LinkLineMaker lineMaker();

private:
    std::map<QString, std::unique_ptr<Radio>> radios_;
};

// One radio of a rack, on its port, for as long as the rack lives.
class RackRadio {
public:
    RackRadio(RadioRack& rack, const QString& port, const Image& image,
              const QStringList& options = {})
        : port_(port), radio_(rack.add(port, image, options)) {}
    QString path() const { return port_; }
    // The image as the last exchange that ended left it; empty before one ended.
    QByteArray dumped() const;

private:
    QString port_;
    RadioRack::Radio& radio_;
};

// The pauses of a link over the rack: a millisecond or so; the reply timeouts long enough
// for a loaded machine, since only a radio that says nothing waits them out.
LinkTimings rackTimings();
