/*
 * Plays the radio's side of the programming link one byte at a time. receive() uses state_ to send
 * each byte to opening(), to the identification request or to command(), then applies the silent
 * and noise faults to whatever reply was built. opening() starts an exchange and resets the
 * per-exchange block counters. command() assembles read and write frames, lets blockFault() and
 * the cut-write fault intervene, then serves reads from image_ or stores writes into it. The
 * one-shot faults are remembered across exchanges by flags, and faulty() confines every fault to
 * the first exchange when once is set.
 */
#include "radioresponder.h"

#include "link/protocol.h"

namespace {
const QByteArray kOpening("PROGRAM");
constexpr int kIdentFill = 0xFF;
} // namespace

RadioResponder::RadioResponder(const Image& image, const RadioFaults& faults)
    : image_(image), faults_(faults) {}

void RadioResponder::quiet() {
    state_ = State::Idle;
    frame_.clear();
}

RadioResponder::Output RadioResponder::receive(quint8 byte) {
    Output out;
    // With stay_ at 1, the radio ignores every byte once the first exchange has begun and fallen
    // back to Idle, so it never acknowledges another opening. With stay_ at 0 it is deaf from the
    // start.
    if (stay_ >= 0 && exchanges_ >= stay_ && state_ == State::Idle) return out;
    switch (state_) {
    case State::Idle:
        opening(byte, out);
        break;
    case State::WaitIdentRequest:
        if (byte == wire::IdentRequest) {
            state_ = State::Command;
            frame_.clear();
            out.reply = identification();
        } else if (byte == wire::EndCommand) {
            state_ = State::Idle;
        }
        break;
    case State::Command:
        command(byte, out);
        break;
    case State::Stalled:
        break;
    }
    // These faults act after the state has advanced, so a silent or noisy radio still follows the
    // conversation.
    if (faults_.silent && faulty()) {
        out.reply.clear();
        out.lineBreak = false;
    }
    // noise_ has a fixed seed, so the same bits flip in each run; every bit of every reply byte
    // draws once.
    if (faults_.noise > 0 && faulty())
        for (char& b : out.reply)
            for (int bit = 0; bit < 8; ++bit)
                if (noise_.generateDouble() < faults_.noise) b = char(quint8(b) ^ (1u << bit));
    return out;
}

void RadioResponder::opening(quint8 byte, Output& out) {
    frame_.append(char(byte));
    // After "PROGRAM" is complete, the eighth byte becomes the key. For example, "XPROGRAMk" drops
    // 'X', builds "PROGRAM" and takes 'k' as key_.
    if (frame_.size() <= kOpening.size()) {
        // keep the longest tail that can still begin "PROGRAM"
        while (!frame_.isEmpty() && !kOpening.startsWith(frame_))
            frame_.remove(0, 1);
        return;
    }
    key_ = byte;
    frame_.clear();
    ++exchanges_;
    blocks_ = 0;
    writeBlocks_ = 0;
    state_ = State::WaitIdentRequest;
    out.reply = wire::single(wire::Ack);
}

QByteArray RadioResponder::identification() const {
    QByteArray reply;
    reply.append('P');
    const bool otherCode = !faults_.modelCode.isEmpty() && faulty();
    reply.append(otherCode ? faults_.modelCode.toLatin1() : QByteArray(ModelCode));
    reply.append(char(image_[addr::BandCode]));
    quint8 echo = wire::swapNibbles(key_);
    if (faults_.wrongKey && faulty()) echo = quint8(echo + 1);
    reply.append(char(echo));
    reply.append(wire::IdentReplyLength - reply.size(), char(kIdentFill));
    return reply;
}

bool RadioResponder::blockFault(Output& out, bool reading) {
    if (!faulty()) return false;
    if (faults_.writesOnly && reading) return false;
    // The counters restart with each opening, so N counts blocks within one exchange. With
    // stallAfter at 2, the third block gets no answer, and Stalled drops all bytes until quiet().
    const int done = faults_.writesOnly ? writeBlocks_ : blocks_;
    if (done == faults_.stallAfter) {
        state_ = State::Stalled;
        return true;
    }
    if (done == faults_.breakAfter) {
        out.lineBreak = true;
        // Back in Idle, the following bytes are matched as a new opening frame.
        state_ = State::Idle;
        frame_.clear();
        return true;
    }
    if (done == faults_.vanishAfter) {
        out.vanish = true;
        state_ = State::Stalled;
        return true;
    }
    return false;
}

void RadioResponder::command(quint8 byte, Output& out) {
    // An empty frame_ means the byte falls between frames, so it alone picks the action.
    if (frame_.isEmpty()) {
        switch (byte) {
        case wire::Ack:
            out.reply = wire::single(wire::Ack);
            return;
        case wire::EndCommand:
            state_ = State::Idle;
            out.exchangeEnded = true;
            return;
        case wire::ReadCommand:
        case wire::WriteCommand:
            frame_.append(char(byte));
            return;
        default:
            return; // noise between frames
        }
    }
    frame_.append(char(byte));
    const bool reading = quint8(frame_[0]) == wire::ReadCommand;
    const int length = reading ? wire::ReadRequestLength : wire::WriteFrameLength;
    if (frame_.size() < length) return;

    const int address = (quint8(frame_[1]) << 8) | quint8(frame_[2]);
    // frame_ is emptied before any fault can return early, so a dropped frame leaves no bytes
    // behind to start the next one.
    const QByteArray frame = std::exchange(frame_, {});
    if (blockFault(out, reading)) return;
    // writeCut_ makes this happen once over all exchanges, and the lost frame is never counted.
    if (!reading && !writeCut_ && writeBlocks_ == faults_.cutWriteAfter) {
        // cut off mid-write: what came before stays, this frame is lost
        writeCut_ = true;
        state_ = State::Stalled;
        return;
    }
    if (!reading) ++writeBlocks_;
    ++blocks_;
    // The whole block must fit. Reads outside it answer 0xFF, and writes outside it are
    // acknowledged but not stored.
    const bool inside = address >= 0 && address + wire::BlockBytes <= addr::ImageSize;
    if (reading) {
        // the radio answers with the block as a write frame of its own
        quint8 data[wire::BlockBytes];
        for (int i = 0; i < wire::BlockBytes; ++i) {
            data[i] = inside ? image_[size_t(address + i)] : 0xFF;
            if (address + i == faults_.flipReadAt && !readFlipped_ && faulty()) {
                data[i] ^= 0x01;
                readFlipped_ = true;
            }
        }
        out.reply = wire::writeFrame(address, data);
        // This is true when badHeaderAt lies in [address, address + BlockBytes).
        const bool damaged = faults_.badHeaderAt >= 0 && address <= faults_.badHeaderAt &&
                             faults_.badHeaderAt < address + wire::BlockBytes;
        if (damaged && !headerDamaged_ && faulty()) {
            // Byte 2 holds the low address byte, as command() reads frames, so the header names
            // another block.
            out.reply[2] = char(quint8(out.reply[2]) ^ wire::BlockBytes);
            headerDamaged_ = true;
        }
    } else {
        if (inside)
            for (int i = 0; i < wire::BlockBytes; ++i) {
                // The data follows the command byte, the two address bytes and one more byte.
                quint8 value = quint8(frame[4 + i]);
                // Unlike flip-read, this inverts the byte on every write while faulty() holds.
                if (address + i == faults_.wrongByteAt && faulty()) value = quint8(~value);
                image_[size_t(address + i)] = value;
            }
        out.reply = wire::single(wire::Ack);
    }
}
