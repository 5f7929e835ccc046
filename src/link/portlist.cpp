/*
 * Gathers the serial ports the system reports into PresentPort records: from the registry's
 * SERIALCOMM key on Windows, from QSerialPortInfo elsewhere. listPresentPortDetails sorts them by
 * name, and listPresentPorts and the Windows branch of portDeviceExists build on that list.
 * Elsewhere portDeviceExists checks the device file instead, so unlisted devices count too.
 */
#include "portlist.h"

#include "portname.h"

#include <QCollator>
#include <QFileInfo>
#include <algorithm>
#include <iterator>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSerialPortInfo>
#endif

namespace {

#ifdef Q_OS_WIN
// Windows lists the COM ports present in the registry, one value per port: its name is
// the driver's device ("\Device\Serial0", "\Device\VCP0"), its data the port's name.
QList<PresentPort> systemPorts() {
    QList<PresentPort> ports;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0,
                        KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return ports;
    for (DWORD index = 0;; ++index) {
        wchar_t device[256];
        wchar_t name[256];
        DWORD deviceLength = DWORD(std::size(device));
        // One wchar_t short of the buffer, in bytes, leaves room for the terminator written below,
        // since registry string data need not end in one.
        DWORD nameBytes = sizeof name - sizeof(wchar_t);
        DWORD type = 0;
        const LONG result = ::RegEnumValueW(key, index, device, &deviceLength, nullptr, &type,
                                            reinterpret_cast<BYTE*>(name), &nameBytes);
        if (result == ERROR_NO_MORE_ITEMS) break;
        // A failed or non-string value is skipped, but enumeration goes on to the next index.
        if (result != ERROR_SUCCESS || type != REG_SZ) continue;
        // nameBytes counts bytes, so it is divided by the character size to index the terminator.
        name[nameBytes / sizeof(wchar_t)] = L'\0';
        PresentPort port;
        port.name = QString::fromWCharArray(name).trimmed();
        if (port.name.isEmpty()) continue;
        port.location = port.name;
        // After the call deviceLength holds the name's length in characters, without a terminator.
        QString driver = QString::fromWCharArray(device, int(deviceLength));
        // Keeps what follows the last backslash: "\Device\Serial0" gives "Serial0"; with no
        // backslash lastIndexOf is -1 and the whole name stays.
        port.description = driver.mid(driver.lastIndexOf(u'\\') + 1);
        ports << port;
    }
    ::RegCloseKey(key);
    return ports;
}
#else
QList<PresentPort> systemPorts() {
    QList<PresentPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PresentPort port;
        port.name = info.portName();
        port.location = info.systemLocation();
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        // Ids are set only when known, which lets usbIdText return empty text for other ports.
        if (info.hasVendorIdentifier()) port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) port.productId = info.productIdentifier();
        ports << port;
    }
    return ports;
}
#endif

} // namespace

QList<PresentPort> listPresentPortDetails() {
    QList<PresentPort> ports = systemPorts();
    QCollator collator;
    // Numeric mode compares runs of digits as numbers, so "COM2" sorts before "COM10".
    collator.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), [&](const PresentPort& a, const PresentPort& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return ports;
}

QStringList listPresentPorts() {
    QStringList names;
    for (const PresentPort& port : listPresentPortDetails())
        names << port.name;
    return names;
}

bool portDeviceExists(const QString& portName) {
    if (portName.isEmpty()) return false;
#ifdef Q_OS_WIN
    // "com3" matches a listed "COM3".
    return listPresentPorts().contains(portName, Qt::CaseInsensitive);
#else
    // "ttyUSB0" is checked as "/dev/ttyUSB0"; a full path is checked as given.
    return QFileInfo::exists(portSystemLocation(portName));
#endif
}

QString usbIdText(const PresentPort& port) {
    if (!port.vendorId || !port.productId) return {};
    // Each id is padded to four hex digits and upper-cased: vendor 0x67b and product 0x2303 give
    // "USB 067B:2303".
    return QStringLiteral("USB %1:%2")
        .arg(*port.vendorId, 4, 16, QLatin1Char('0'))
        .arg(*port.productId, 4, 16, QLatin1Char('0'))
        .toUpper();
}
