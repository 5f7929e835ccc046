/*
 * Gives links a line to virtual radios held in the rack's map by port name. RadioRack::add reads
 * the option list into faults and settings and stores a Radio it owns; lineMaker() hands each link
 * a fresh RackLine. On open, that line looks its radio up by port. Each frame sent is answered on
 * a later turn of the event loop: the radio's responder eats it byte by byte, and the line emits
 * drained, then the reply, then any break or loss of the device. RackRadio reads the image a radio
 * dumped, and rackTimings() shrinks the pauses for such links.
 */
#include "radiorack.h"

#include "model/settings.h"

#include <QPointer>
#include <QTimer>

namespace {

// One link's end of the rack.
class RackLine : public LinkLine {
public:
    explicit RackLine(RadioRack& rack) : rack_(rack) {}

    // Fails on an unknown port, or on one whose radio has vanished, so a lost device stays lost
    // for later opens.
    bool open(const QString& portName, qint32) override {
        radio_ = rack_.find(portName);
        if (!radio_ || radio_->vanished) {
            radio_ = nullptr;
            errorText_ = QStringLiteral("No such file or directory");
            return false;
        }
        open_ = true;
        return true;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    QString errorText() const override { return errorText_; }

    bool send(const QByteArray& frame) override {
        if (!open_) return false;
        // Deferring to the event loop lets send() return before any reply comes, as on a real
        // port.
        QTimer::singleShot(0, this, [this, frame] { hear(frame); });
        return true;
    }
    bool clear() override { return open_; }

private:
    void hear(const QByteArray& frame) {
        if (!open_) return;
        // Emitted before the reply, so the exchange sees the frame leave before the answer.
        Q_EMIT drained();
        Radio& radio = *radio_;
        // Dropped with no reply and no drain of state, so the exchange waits out its reply
        // timeout.
        if (radio.since.elapsed() < radio.awayMs) return; // lost on the wire
        if (frame.startsWith(QByteArray("PROGRAM"))) radio.responder.quiet();
        QByteArray reply;
        bool lineBreak = false, vanish = false;
        for (const char byte : frame) {
            const RadioResponder::Output out = radio.responder.receive(quint8(byte));
            reply += out.reply;
            lineBreak |= out.lineBreak;
            vanish |= out.vanish;
            // Copies the image each time an exchange ends, so dumped always shows the latest
            // finished one.
            if (out.exchangeEnded) {
                radio.dumped = radio.responder.image();
                radio.hasDump = true;
            }
        }
        // A slot on bytesArrived may close or destroy this line; alive and open_ are checked
        // before anything more is emitted.
        QPointer<RackLine> alive(this);
        if (!reply.isEmpty()) Q_EMIT bytesArrived(reply);
        if (!alive || !open_) return;
        if (lineBreak) Q_EMIT lineError(QStringLiteral("break"));
        // vanished is kept on the Radio, not the line, so every later open on this port fails.
        if (alive && vanish) {
            radio.vanished = true;
            open_ = false;
            Q_EMIT portLost(QStringLiteral("No such device"));
        }
    }

    using Radio = RadioRack::Radio;
    RadioRack& rack_;
    Radio* radio_ = nullptr;
    bool open_ = false;
    QString errorText_;
};

} // namespace

// Value-taking options consume the next entry; a missing value reads as an empty string. Any
// option not listed stops the test with qFatal.
RadioRack::Radio& RadioRack::add(const QString& port, const Image& image,
                                 const QStringList& options) {
    Image radioImage = image;
    RadioFaults faults;
    int stay = -1;
    qint64 awayMs = 0;
    for (int i = 0; i < options.size(); ++i) {
        const QString& option = options[i];
        const QString value = i + 1 < options.size() ? options[i + 1] : QString();
        QString error;
        if (option == QLatin1String("--fault")) {
            if (!addRadioFault(faults, value, error)) qFatal("%s", qPrintable(error));
            ++i;
        } else if (option == QLatin1String("--stay")) {
            stay = value.toInt();
            ++i;
        } else if (option == QLatin1String("--away")) {
            awayMs = value.toLongLong();
            ++i;
        } else if (option == QLatin1String("--serial")) {
            applyEdit(radioImage, storeSerial(*findSetting(setting::Serial), value));
            ++i;
        } else if (option == QLatin1String("--once")) {
            faults.once = true;
        } else if (option == QLatin1String("--writes-only")) {
            faults.writesOnly = true;
        } else if (option != QLatin1String("--wire")) {
            qFatal("the rack does not know %s", qPrintable(option));
        }
    }
    auto radio = std::make_unique<Radio>(radioImage, faults);
    radio->responder.setStay(stay);
    radio->awayMs = awayMs;
    radio->since.start();
    Radio& added = *radio;
    // A second add on the same port destroys the earlier Radio and replaces it.
    radios_[port] = std::move(radio);
    return added;
}

RadioRack::Radio* RadioRack::find(const QString& port) {
    const auto found = radios_.find(port);
    return found == radios_.end() ? nullptr : found->second.get();
}

LinkLineMaker RadioRack::lineMaker() {
    // Each call makes a new line bound to this rack, so the rack must outlive every line it made.
    return [this] { return std::make_unique<RackLine>(*this); };
}

QByteArray RackRadio::dumped() const {
    // Before any exchange has ended this returns an empty array.
    if (!radio_.hasDump) return {};
    return QByteArray(reinterpret_cast<const char*>(radio_.dumped.data()),
                      qsizetype(radio_.dumped.size()));
}

LinkTimings rackTimings() {
    // Every pause is cut to a five-hundredth, while the reply timeouts are then set back to a
    // fixed 300 ms.
    LinkTimings timings = LinkTimings().scaled(0.002);
    timings.handshakeReply = 300;
    timings.transferReply = 300;
    timings.noAnswerMessageDelay = 20;
    return timings;
}
