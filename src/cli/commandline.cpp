/*
 * Dispatches a command line to a verb by its second argument, matched against the kVerbs table.
 * With no verb or an unknown one, it prints the list of verbs on standard error with the usage
 * code; --help prints the list on standard output. Help, version and verb runs flush standard
 * output, and a failed flush turns success into a failure code. runCommandLine resets the output
 * state and the program folder before each run.
 */
#include "commandline.h"

#include "cliparser.h"
#include "datafileio.h"
#include "verbs.h"

#include <algorithm>
#include <cstdio>

namespace {

struct Verb {
    const char* name;
    int (*run)(const QStringList&);
    const char* summary;
    // the exit code when what the verb printed could not be written out; diff keeps 1
    // for "they differ", so trouble is 2 there
    int outputFailure = exitcode::Failure;
};

// The order here is the order of the list that printUsage prints.
const Verb kVerbs[] = {
    {"new", runNew, "write a data file holding a new image"},
    {"info", runInfo, "show the model, band, channels and settings of a data file"},
    {"set", runSet, "change channels and settings of a data file"},
    {"move", runMove, "move channels of a data file to another place in the table"},
    {"sort", runSort, "sort channels of a data file by RX frequency"},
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

int runVerb(const QStringList& args) {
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

} // namespace

int runCommandLine(const QStringList& args, const QString& programDir) {
    // a run starts with nothing remembered of an earlier one in the same process
    beginStandardOutput();
    // The verbs read the folder through programDir, so it must be set before runVerb.
    setProgramDir(programDir);
    return runVerb(args);
}
