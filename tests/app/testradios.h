#pragma once

// The radios a window test talks to. Most cases put them in a rack inside the test, where a
// read or a write takes milliseconds; a few run the virtual radio as a process on a
// pseudo-terminal, so that the serial port's own path, with its real waits, stays tried.

#include "shellfixture.h"

#include "../link/linkfixtures.h"
#include "../link/radiorack.h"
#include "../link/simradio.h"

#include <memory>
#include <vector>

enum class Wire { Rack, Terminal };

// One radio: a port setting to give the program, and what the radio holds.
class TestRadio {
public:
    TestRadio(RadioRack& rack, Wire wire, const QString& rackPort, const Image& image,
              const QStringList& options) {
        if (wire == Wire::Terminal)
            terminal_ = std::make_unique<SimRadio>(image, options, FastRadioQuietMs);
        else
            inRack_ = std::make_unique<RackRadio>(rack, rackPort, image, options);
    }
    QString path() const { return terminal_ ? terminal_->path() : inRack_->path(); }
    // The image as the last exchange that ended left it; empty before one ended.
    QByteArray dumped() const { return terminal_ ? terminal_->dumped() : inRack_->dumped(); }

private:
    std::unique_ptr<SimRadio> terminal_;
    std::unique_ptr<RackRadio> inRack_;
};

// The radios of one test, all on the same kind of line.
class TestRadios {
public:
    explicit TestRadios(Wire wire = Wire::Rack) : wire_(wire) {}

    // A radio that starts from `image` and misbehaves as the virtual radio's options say.
    TestRadio& add(const Image& image, const QStringList& options = {}) {
        const QString port = QStringLiteral("rack%1").arg(radios_.size());
        radios_.push_back(std::make_unique<TestRadio>(rack_, wire_, port, image, options));
        return *radios_.back();
    }

    LinkTimings timings() const { return wire_ == Wire::Rack ? rackTimings() : fastTimings(); }
    LinkLineMaker lineMaker() { return wire_ == Wire::Rack ? rack_.lineMaker() : LinkLineMaker{}; }
    LinkSettings settings(const TestRadio& radio) {
        return {radio.path(), Catalogue::builtIn().baudRate(), timings(), lineMaker()};
    }

    // The shell's reads, writes and fleet runs go to these radios.
    void plugInto(ShellFixture& f) {
        f.frame->setLinkTimings(timings());
        f.frame->setLinkLineMaker(lineMaker());
    }

private:
    Wire wire_;
    RadioRack rack_;
    std::vector<std::unique_ptr<TestRadio>> radios_;
};

Q_DECLARE_METATYPE(Wire)
