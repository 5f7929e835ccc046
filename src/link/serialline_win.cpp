#include "serialline.h"

#include "portname.h"

#include <utility>

#include <windows.h>

// The line on Windows' communications functions. The port is opened for overlapped I/O:
// a frame is handed to the driver at once and the program goes on; a short timer then
// asks the driver what has arrived, whether the frame has left and whether the line saw
// a break or a damaged byte (ClearCommError answers all three). At 9600 baud a byte takes
// about a millisecond, so a poll every two milliseconds keeps the exchange's timings
// without a thread of its own, and reads never wait: the read timeouts make ReadFile
// return at once with what the driver holds.

namespace {

constexpr int kPollMs = 2;
constexpr DWORD kDriverQueue = 4096;

QString systemText(DWORD error) {
    return qt_error_string(int(error));
}

} // namespace

struct SerialLine::ComPort {
    HANDLE handle = INVALID_HANDLE_VALUE;
    OVERLAPPED write{};    // the frame the driver is sending
    bool writing = false;
    QByteArray inFlight;   // its bytes, alive until the driver is done with them
    QByteArray waiting;    // frames sent while one was in flight, in order

    ComPort() { write.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~ComPort() {
        if (handle != INVALID_HANDLE_VALUE) {
            ::CancelIo(handle);
            if (writing) {
                DWORD done = 0;
                ::GetOverlappedResult(handle, &write, &done, TRUE);
            }
            ::CloseHandle(handle);
        }
        if (write.hEvent) ::CloseHandle(write.hEvent);
    }

    // Starts sending what waits, when nothing is in flight. False with the system's error.
    bool startWrite(DWORD& error) {
        if (writing || waiting.isEmpty()) return true;
        inFlight = std::exchange(waiting, {});
        ::ResetEvent(write.hEvent);
        if (::WriteFile(handle, inFlight.constData(), DWORD(inFlight.size()), nullptr, &write)) {
            inFlight.clear();
            return true;
        }
        error = ::GetLastError();
        if (error != ERROR_IO_PENDING) return false;
        writing = true;
        return true;
    }

    // Whether the frame in flight has been taken; false with the system's error.
    bool finishWrite(DWORD& error) {
        if (!writing) return true;
        DWORD done = 0;
        if (::GetOverlappedResult(handle, &write, &done, FALSE)) {
            writing = false;
            inFlight.clear();
            return true;
        }
        error = ::GetLastError();
        return error == ERROR_IO_INCOMPLETE;
    }

    // Reads what the driver holds, without waiting.
    bool readAvailable(DWORD count, QByteArray& bytes, DWORD& error) {
        bytes.resize(qsizetype(count));
        OVERLAPPED read{};
        read.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        DWORD got = 0;
        bool ok = ::ReadFile(handle, bytes.data(), count, &got, &read);
        if (!ok && ::GetLastError() == ERROR_IO_PENDING)
            // returns at once: the timeouts ask for what is there, not for `count` bytes
            ok = ::GetOverlappedResult(handle, &read, &got, TRUE);
        if (!ok) error = ::GetLastError();
        ::CloseHandle(read.hEvent);
        bytes.resize(ok ? qsizetype(got) : 0);
        return ok;
    }
};

SerialLine::SerialLine(QObject* parent) : LinkLine(parent) {
    poll_.setTimerType(Qt::PreciseTimer);
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &SerialLine::poll);
}

SerialLine::~SerialLine() {
    close();
}

bool SerialLine::isOpen() const {
    return bool(com_);
}

bool SerialLine::open(const QString& portName, qint32 baudRate) {
    close();
    errorText_.clear();
    trouble_ = {};
    baudRate_ = baudRate > 0 ? baudRate : 9600;
    // the \\.\ form opens every port; the plain name reaches only COM1 to COM9
    QString location = portSystemLocation(portName);
    if (!location.startsWith(QLatin1String("\\\\.\\"))) location.prepend(QLatin1String("\\\\.\\"));

    auto com = std::make_unique<ComPort>();
    com->handle = ::CreateFileW(reinterpret_cast<const wchar_t*>(location.utf16()),
                                GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OVERLAPPED, nullptr);
    if (com->handle == INVALID_HANDLE_VALUE) {
        errorText_ = systemText(::GetLastError());
        return false;
    }
    ::SetupComm(com->handle, kDriverQueue, kDriverQueue);

    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(com->handle, &dcb)) {
        errorText_ = systemText(::GetLastError());
        return false;
    }
    dcb.baudRate = DWORD(baudRate_);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = TWOSTOPBITS;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    // many programming cables draw their power from DTR and RTS
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    // a line error must not stop the port until it is acknowledged: the poll reports it
    dcb.fAbortOnError = FALSE;
    if (!::SetCommState(com->handle, &dcb)) {
        errorText_ = systemText(::GetLastError());
        return false;
    }

    // reads return at once with what has arrived; writes have no time limit of their own,
    // the exchange's timers watch them
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    if (!::SetCommTimeouts(com->handle, &timeouts)) {
        errorText_ = systemText(::GetLastError());
        return false;
    }
    com_ = std::move(com);
    clear();
    poll_.start();
    return true;
}

void SerialLine::close() {
    poll_.stop();
    if (!com_ || closing_) return;
    closing_ = true;
    com_.reset();
    drainAwaited_ = false;
    closing_ = false;
}

bool SerialLine::send(const QByteArray& frame) {
    if (!com_) return false;
    com_->waiting += frame;
    drainAwaited_ = true;
    DWORD error = 0;
    if (!com_->startWrite(error)) {
        fail(error);
        return false;
    }
    return true;
}

bool SerialLine::clear() {
    if (!com_) return false;
    com_->waiting.clear();
    if (com_->writing) {
        ::CancelIo(com_->handle);
        DWORD done = 0;
        ::GetOverlappedResult(com_->handle, &com_->write, &done, TRUE);
        com_->writing = false;
        com_->inFlight.clear();
    }
    return ::PurgeComm(com_->handle, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
}

void SerialLine::poll() {
    if (!com_) return;
    DWORD error = 0;
    if (!com_->finishWrite(error) || !com_->startWrite(error)) {
        fail(error);
        return;
    }
    DWORD lineErrors = 0;
    COMSTAT status{};
    if (!::ClearCommError(com_->handle, &lineErrors, &status)) {
        fail(::GetLastError());
        return;
    }
    if (status.cbInQue > 0) {
        QByteArray bytes;
        if (!com_->readAvailable(status.cbInQue, bytes, error)) {
            fail(error);
            return;
        }
        if (!bytes.isEmpty()) Q_EMIT bytesArrived(bytes);
        // a handler may have closed the line
        if (!com_) return;
    }
    // The driver says that the line saw a break or a damaged byte since the last look, not
    // where; the bytes read with it are suspect as a whole, and the exchange starts over.
    if (lineErrors & (CE_BREAK | CE_FRAME | CE_RXPARITY | CE_OVERRUN | CE_RXOVER)) {
        Q_EMIT lineError(tr("A break or a damaged byte on the line"));
        if (!com_) return;
    }
    if (drainAwaited_ && !com_->writing && com_->waiting.isEmpty() && status.cbOutQue == 0) {
        drainAwaited_ = false;
        Q_EMIT drained();
    }
}

void SerialLine::fail(unsigned long systemError) {
    // the device went away under the open port (a USB adapter pulled out): close it once
    // and say so once
    const QString reason = systemText(DWORD(systemError));
    close();
    Q_EMIT portLost(reason);
}
