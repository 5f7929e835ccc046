#include "cliparser.h"
#include "datafileio.h"
#include "verbs.h"

#include "model/filesizelimit.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

struct Verb {
    const char* name;
    int (*run)(const QStringList&);
    const char* summary;
    // the exit code when what the verb printed could not be written out; diff keeps 1
    // for "they differ", so trouble is 2 there
    int outputFailure = exitcode::Failure;
};

const Verb kVerbs[] = {
    {"new", runNew, "write a data file holding a new image"},
    {"info", runInfo, "show the model, band, channels and settings of a data file"},
    {"set", runSet, "change channels and settings of a data file"},
    {"read", runRead, "read the radio on a serial port into a data file"},
    {"write", runWrite, "write a data file to the radio on a serial port"},
    {"fleet", runFleet, "write a data file into many radios, each keeping its serial number"},
    {"export-csv", runExportCsv, "write the channels of a data file as a CSV channel list"},
    {"import-csv", runImportCsv, "read a CSV channel list into the channels of a data file"},
    {"diff", runDiff, "list what differs between two data files", exitcode::Usage},
    {"print", runPrint, "export the printout of a data file as a PDF file"},
    {"check", runCheck, "look for channels and settings a radio cannot use"},
};

void printUsage(FILE* to) {
    std::fprintf(to, "Usage: k904-cli VERB [options]\n\nVerbs:\n");
    for (const Verb& v : kVerbs)
        std::fprintf(to, "  %-10s %s\n", v.name, v.summary);
    std::fprintf(to, "\nRun k904-cli VERB --help for the options of a verb; k904-cli --version\n"
                     "shows the version.\n");
}

// Drawing the printout's pages needs the fonts of a GUI application; it draws no window,
// so it needs no display either.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "print") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    ignoreFileSizeSignal();
#ifdef Q_OS_WIN
    // A data file written to standard output (`-o -`) is bytes that text mode would change
    // (each 0x0A gains a 0x0D before it); the listings keep the line ends they have
    // everywhere, so what is piped into a file matches what -o writes.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const auto app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("k904-cli"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        printUsage(stderr);
        return exitcode::Usage;
    }
    const QString verb = args.at(1);
    if (verb == QLatin1String("--help") || verb == QLatin1String("-h")) {
        printUsage(stdout);
        return flushStandardOutput() ? exitcode::Ok : exitcode::Failure;
    }
    if (verb == QLatin1String("--version")) {
        writeStandardOutput("k904-cli " K904_VERSION "\n");
        return flushStandardOutput() ? exitcode::Ok : exitcode::Failure;
    }
    for (const Verb& v : kVerbs)
        if (verb == QLatin1String(v.name)) {
            const int code = v.run(args);
            // a verb whose output never arrived has not done its work
            return flushStandardOutput() ? code : std::max(code, v.outputFailure);
        }
    printError(QStringLiteral("Unknown verb: %1").arg(verb));
    printUsage(stderr);
    return exitcode::Usage;
}
