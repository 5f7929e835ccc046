/*
 * Runs a virtual K-904 radio for the program to talk to. It reads the command line, builds the
 * radio's memory image from a data file or from scratch, and wraps it in a RadioResponder driven
 * by a PtyRadio on a pseudo-terminal. Every option value checked here is checked before the
 * terminal is opened: a bad value exits with 2, and an unreadable file or a refused terminal exits
 * with 1. The terminal's path is printed as the first line of output, and the loop then answers
 * until SIGINT or SIGTERM sets the stop flag or the radio vanishes.
 */
#include "ptyradio.h"
#include "radiofaults.h"
#include "radioresponder.h"

#include "model/catalogue.h"
#include "model/datafile.h"
#include "model/filesizelimit.h"
#include "model/imagedefaults.h"
#include "model/settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <csignal>
#include <cstdio>

namespace {

// Written only by the signal handler and read by the run loop's stop callback; volatile
// sig_atomic_t is the type the C standard lets a handler write.
volatile std::sig_atomic_t gStop = 0;

void onSignal(int) {
    gStop = 1;
}

void printError(const QString& text) {
    std::fprintf(stderr, "k904-radio-sim: %s\n", qPrintable(text));
}

// The radio's image as a data file, so the program can open it.
bool dumpImage(const Image& image, const QString& path) {
    // The model is the catalogue's first, given the responder's model code and the band code the
    // image itself carries, so the file matches whatever band byte the image holds at the time of
    // the dump.
    const Catalogue& catalogue = Catalogue::builtIn();
    RadioData data;
    data.model =
        catalogue.withModel(catalogue.firstModel(), QString::fromLatin1(RadioResponder::ModelCode),
                            image[addr::BandCode]);
    data.image = image;
    // writeDataFile reports failure in its result, so the detail is printed here; the exchange
    // callback in main ignores the returned flag.
    const DataFileResult result = writeDataFile(data, path, QDateTime::currentDateTime());
    if (!result.ok()) printError(QStringLiteral("cannot write %1: %2").arg(path, result.detail));
    return result.ok();
}

} // namespace

int main(int argc, char* argv[]) {
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("k904-radio-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(K904_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "A virtual K-904 radio on a pseudo-terminal. Prints the terminal's device path on the\n"
            "first line; point the program's port setting at it. Stops on Ctrl+C.\n\nFaults:\n") +
        radioFaultHelp());
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption imageOption(QStringLiteral("image"),
                                         QStringLiteral("Start from this data file."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption bandOption(
        QStringLiteral("band"),
        QStringLiteral("Without --image: the band of the new image, e.g. \"134 - 174MHz\"."),
        QStringLiteral("TEXT"));
    const QCommandLineOption wireOption(QStringLiteral("wire"),
                                        QStringLiteral("Pace every byte at 9600 baud 8N2."));
    const QCommandLineOption dumpOption(
        QStringLiteral("dump"),
        QStringLiteral("Save the image as a data file after each exchange."),
        QStringLiteral("FILE"));
    const QCommandLineOption faultOption(
        QStringLiteral("fault"), QStringLiteral("Misbehave as FAULT (see above); may repeat."),
        QStringLiteral("FAULT"));
    const QCommandLineOption onceOption(QStringLiteral("once"),
                                        QStringLiteral("Misbehave in the first exchange only."));
    const QCommandLineOption writesOnlyOption(
        QStringLiteral("writes-only"),
        QStringLiteral("stall-after, break-after and vanish-after count the blocks of a write "
                       "and leave reads alone."));
    const QCommandLineOption quietOption(
        QStringLiteral("quiet"),
        QStringLiteral("Forget a half-done exchange after MS of silence (default 400)."),
        QStringLiteral("MS"), QStringLiteral("400"));
    const QCommandLineOption serialOption(
        QStringLiteral("serial"),
        QStringLiteral("The radio's serial number (16 characters at most)."),
        QStringLiteral("TEXT"));
    const QCommandLineOption awayOption(
        QStringLiteral("away"),
        QStringLiteral("Hear nothing for the first MS after starting, as a radio not yet "
                       "switched on."),
        QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption stayOption(
        QStringLiteral("stay"),
        QStringLiteral("Answer N sessions (opening frames), then go silent as a radio switched "
                       "off."),
        QStringLiteral("N"));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                           QStringLiteral("Tell on standard error what happens."));
    parser.addOptions({imageOption, bandOption, wireOption, dumpOption, faultOption, onceOption,
                       writesOnlyOption, quietOption, serialOption, awayOption, stayOption,
                       verboseOption});
    // process() itself exits for --help, --version and unknown options, so the code below sees
    // only parsed values.
    parser.process(app);

    RadioFaults faults;
    // --fault may repeat. The first text addRadioFault refuses ends the run, with a message that
    // lists every known fault.
    for (const QString& f : parser.values(faultOption)) {
        QString error;
        if (!addRadioFault(faults, f, error)) {
            printError(error);
            return 2;
        }
    }
    // These two flags apply to the whole set of faults, not to any single one.
    faults.once = parser.isSet(onceOption);
    faults.writesOnly = parser.isSet(writesOnlyOption);

    const Catalogue& catalogue = Catalogue::builtIn();
    RadioData data;
    // The first model stands unless --band picks another; with --image the model is never changed,
    // only the image bytes are taken from the file.
    data.model = catalogue.firstModel();
    if (parser.isSet(imageOption)) {
        // a radio holds whatever was written to it: take the file's image bytes as they
        // are, without the repairs the program makes when it opens a file
        QFile file(parser.value(imageOption));
        if (!file.open(QIODevice::ReadOnly)) {
            printError(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
            return 1;
        }
        // At most FileSize bytes are read, so anything past that is ignored. A file shorter than
        // the header plus a full image is refused: one byte short prints its length and exits with
        // 1.
        const QByteArray bytes = file.read(datafile::FileSize);
        if (bytes.size() < datafile::HeaderSize + addr::ImageSize) {
            printError(QStringLiteral("%1: not a data file (%2 bytes)")
                           .arg(file.fileName())
                           .arg(bytes.size()));
            return 1;
        }
        // Only the image part after the header is copied; the header's content is not looked at.
        std::copy_n(bytes.constData() + datafile::HeaderSize, addr::ImageSize, data.image.begin());
    } else {
        if (parser.isSet(bandOption)) {
            const QString band = parser.value(bandOption);
            bool known = false;
            // The band text has to equal one of the catalogue's band texts exactly, spaces
            // included, e.g. "134 - 174MHz".
            for (int i = 0; i < catalogue.bands().count(); ++i)
                known |= catalogue.bands().text(i) == band;
            if (!known) {
                printError(QStringLiteral("unknown band \"%1\"").arg(band));
                return 2;
            }
            data.model =
                catalogue.withModel(data.model, QString::fromLatin1(RadioResponder::ModelCode),
                                    catalogue.bands().codeOf(band));
        }
        // Without --band this builds a new image for the catalogue's first model as it stands.
        buildNewImage(data, QDateTime::currentDateTime());
    }

    if (parser.isSet(serialOption)) {
        const QString serial = parser.value(serialOption);
        // The limit is addr::DateTimeFieldSize, which the message gives as 16; a longer serial is
        // refused rather than cut.
        if (serial.size() > addr::DateTimeFieldSize) {
            printError(QStringLiteral("--serial takes at most 16 characters"));
            return 2;
        }
        // The serial is applied after the image is chosen, so it overrides the one in a loaded
        // file as well as the one in a new image.
        applyEdit(data.image, storeSerial(*findSetting(setting::Serial), serial));
    }
    // -1 marks --stay as not given; a given value must be 0 or more, so the two cases never
    // overlap.
    int stay = -1;
    if (parser.isSet(stayOption)) {
        bool valid = false;
        stay = parser.value(stayOption).toInt(&valid);
        if (!valid || stay < 0) {
            printError(QStringLiteral("--stay takes a number of sessions, 0 or more"));
            return 2;
        }
    }

    RadioResponder responder(data.image, faults);
    responder.setStay(stay);
    const bool verbose = parser.isSet(verboseOption);
    const QString dumpPath = parser.value(dumpOption);
    PtyRadio::Options options;
    options.wire = parser.isSet(wireOption);
    bool quietValid = false;
    // --quiet has a default of 400, so a value is always present; 0 or less is refused along with
    // text that is not a number.
    options.quietMs = parser.value(quietOption).toInt(&quietValid);
    if (!quietValid || options.quietMs <= 0) {
        printError(QStringLiteral("--quiet takes a number of milliseconds above 0"));
        return 2;
    }
    bool awayValid = false;
    options.awayMs = parser.value(awayOption).toInt(&awayValid);
    if (!awayValid || options.awayMs < 0) {
        printError(QStringLiteral("--away takes a number of milliseconds, 0 or more"));
        return 2;
    }
    // The callback captures responder, verbose and dumpPath by reference; all three are declared
    // before radio in main, so they outlive it. With --dump the same file is rewritten after every
    // exchange and holds the latest image.
    options.exchangeEnded = [&](const Image& image) {
        if (verbose) printError(QStringLiteral("exchange %1 ended").arg(responder.exchanges()));
        if (!dumpPath.isEmpty()) dumpImage(image, dumpPath);
    };
    // Without --verbose, log stays empty, and PtyRadio checks it before each call.
    if (verbose) options.log = [](const QString& text) { printError(text); };

    PtyRadio radio(responder, options);
    QString error;
    if (!radio.open(error)) {
        printError(QStringLiteral("cannot open a pseudo-terminal: %1").arg(error));
        return 1;
    }
    // The handlers go in only once the terminal is open; before that, Ctrl+C ends the process the
    // default way.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // The path must be the first line of output and is flushed at once: when standard output is a
    // pipe it is buffered, and a script waiting for the path would otherwise wait on the buffer.
    std::printf("%s\n", qPrintable(radio.devicePath()));
    std::fflush(stdout);
    // run returns false on an I/O error, which gives exit code 1; a stop by signal or a vanished
    // radio gives 0.
    return radio.run([] { return gStop != 0; }) ? 0 : 1;
}
