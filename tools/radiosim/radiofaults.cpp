/*
 * Turns --fault texts into a RadioFaults set, one NAME or NAME=VALUE per call, and holds the help
 * text that lists them. Flags take no value, counts take whole numbers of 0 or more, addresses
 * must fall inside the image, and the noise rate must lie strictly between 0 and 1. Any other text
 * fails with the whole list in the error.
 */
#include "radiofaults.h"

#include "model/addresses.h"

namespace {

// Any whole number of 0 or more is accepted; out is written only on success.
bool count(const QString& text, int& out) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0) return false;
    out = n;
    return true;
}

// an address as the program shows it, 0x19F, or in decimal
bool address(const QString& text, int& out) {
    bool ok = false;
    // Base 0 reads a 0x prefix as hex, a leading 0 as octal and anything else as decimal, so
    // "0x19F" and "415" give the same address.
    const int a = text.toInt(&ok, 0);
    if (!ok || a < 0 || a >= addr::ImageSize) return false;
    out = a;
    return true;
}

} // namespace

bool addRadioFault(RadioFaults& faults, const QString& text, QString& error) {
    // section(..., 1) keeps everything after the first '=', so "model=a=b" gives the value "a=b"
    // and fails the four-character check. hasValue tells "silent" apart from "silent=", whose
    // value is empty as well.
    const QString name = text.section(u'=', 0, 0);
    const QString value = text.section(u'=', 1);
    const bool hasValue = text.contains(u'=');
    bool ok = true;
    // A flag given a value falls through to the final else and fails, e.g. "silent=1". A count
    // given no value fails because toInt cannot read the empty text.
    if (name == QLatin1String("wrong-key") && !hasValue)
        faults.wrongKey = true;
    else if (name == QLatin1String("silent") && !hasValue)
        faults.silent = true;
    else if (name == QLatin1String("model") && value.size() == 4)
        faults.modelCode = value;
    else if (name == QLatin1String("stall-after"))
        ok = count(value, faults.stallAfter);
    else if (name == QLatin1String("break-after"))
        ok = count(value, faults.breakAfter);
    else if (name == QLatin1String("vanish-after"))
        ok = count(value, faults.vanishAfter);
    else if (name == QLatin1String("cut-write"))
        ok = count(value, faults.cutWriteAfter);
    else if (name == QLatin1String("wrong-byte"))
        ok = address(value, faults.wrongByteAt);
    else if (name == QLatin1String("flip-read"))
        ok = address(value, faults.flipReadAt);
    else if (name == QLatin1String("bad-header"))
        ok = address(value, faults.badHeaderAt);
    else if (name == QLatin1String("noise")) {
        const double rate = value.toDouble(&ok);
        ok = ok && rate > 0 && rate < 1;
        if (ok) faults.noise = rate;
    }
    else
        ok = false;
    // Counts, addresses and rates write their field only on success, so a refused text leaves
    // those fields as they were.
    if (!ok)
        error =
            QStringLiteral("Unknown fault \"%1\"; the faults are:\n%2").arg(text, radioFaultHelp());
    return ok;
}

// The same text appears in the --help description and in every parse error, so the two lists
// cannot differ.
QString radioFaultHelp() {
    return QStringLiteral(
        "  wrong-key       the identification echoes the link key wrongly\n"
        "  model=CODE      reports the four-character model code CODE (e.g. X99Z, t47c)\n"
        "  silent          never answers\n"
        "  stall-after=N   stops answering after N blocks\n"
        "  break-after=N   sends a line break instead of answering after N blocks\n"
        "  vanish-after=N  the device goes away after N blocks\n"
        "  wrong-byte=ADDR a write stores the byte at ADDR (e.g. 0x35) with its bits inverted\n"
        "  cut-write=N     the first write stops after N blocks (reads go on as usual): the\n"
        "                  radio keeps those blocks and answers nothing more until it is\n"
        "                  left quiet; later writes complete\n"
        "  flip-read=ADDR  the first reply carrying the byte at ADDR flips one bit of it, as\n"
        "                  line noise would; later replies carry it right\n"
        "  bad-header=ADDR the first reply for the block holding ADDR echoes another address\n"
        "                  in its header; later replies echo the request\n"
        "  noise=RATE      flips each bit the radio sends with the chance RATE (5e-4), as a\n"
        "                  noisy line would; the same flips in every run\n");
}
