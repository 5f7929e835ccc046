/*
 * Implements the `write` verb: it opens the data file and runs a WritePipeline on an event loop,
 * showing progress for each step it reports. The pipeline's confirmation callbacks are answered
 * from the --force, --force-unread and --no-backup flags. The run ends either with the pipeline's
 * result, which is reported, or with its declined signal, which quits the loop with no result.
 * Hints about which flag would let the write go ahead are printed after the result.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "linkrun.h"
#include "verbs.h"

#include "i18n/language.h"
#include "link/writepipeline.h"
#include "model/catalogue.h"

int runWrite(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the image of a data file to the radio on PORT. The file itself is not changed.\n"
        "The radio is read first (keeping a backup) and keeps its own serial number; a radio\n"
        "of another model or band is refused unless --force is given, one that cannot be read\n"
        "unless --force-unread is given (it then gets the file's serial number), one whose\n"
        "backup cannot be kept unless --no-backup is given. The radio is read back after\n"
        "writing and compared, unless --no-verify is given.\n"
        "Exit: 0 written (and verified), 1 not written, cut off or not as sent, 2 usage error."));
    const QCommandLineOption portOption = makePortOption();
    const QCommandLineOption forceOption(
        QStringLiteral("force"), QStringLiteral("Write a radio of another model or band too."));
    const QCommandLineOption forceUnreadOption(
        QStringLiteral("force-unread"),
        QStringLiteral("Write a radio that cannot be read first; it gets the file's serial "
                       "number."));
    const QCommandLineOption noBackupOption(
        QStringLiteral("no-backup"),
        QStringLiteral("Write the radio even when its backup cannot be kept."));
    const QCommandLineOption noVerifyOption(
        QStringLiteral("no-verify"),
        QStringLiteral("Do not read the radio back to compare what was written."));
    // Earlier versions read the radio first and read it back only when asked to; both now
    // happen by themselves, and scripts that still ask for them keep working.
    const QCommandLineOption checkOption(
        QStringLiteral("check"), QStringLiteral("Accepted for older scripts; the radio is always "
                                                "read first."));
    const QCommandLineOption verifyOption(
        QStringLiteral("verify"),
        QStringLiteral("Accepted for older scripts; the radio is read back unless --no-verify."));
    parser.addOptions({portOption, forceOption, forceUnreadOption, noBackupOption, noVerifyOption,
                       checkOption, verifyOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    const QString syntax = QStringLiteral(
        "write --port PORT [--force] [--force-unread] [--no-backup] [--no-verify] FILE");
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    if (auto stop = requireValue(parser, portOption, QStringLiteral("No port given."), syntax))
        return *stop;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("Give exactly one data file."), syntax);
    // Both flags together are a usage error. --verify alone changes nothing, because read-back
    // depends only on --no-verify.
    if (parser.isSet(verifyOption) && parser.isSet(noVerifyOption))
        return usageError(QStringLiteral("--verify and --no-verify contradict each other."),
                          syntax);

    RadioData data;
    if (!openVerbDataFile(data, parser.positionalArguments().first())) return exitcode::Failure;
    const Language language;
    const bool force = parser.isSet(forceOption);
    const bool forceUnread = parser.isSet(forceUnreadOption);
    const bool noBackup = parser.isSet(noBackupOption);

    WritePipeline pipeline(
        data, {parser.value(portOption), Catalogue::builtIn().baudRate(), toolLinkTimings()});
    WriteOptions options;
    // Read-back comparison is on unless --no-verify is given.
    options.verifyAfter = !parser.isSet(noVerifyOption);
    pipeline.setOptions(options);
    LinkProgress progress;
    QEventLoop loop;
    QObject::connect(&pipeline, &WritePipeline::stepStarted, &loop, [&](WritePipeline::Step step) {
        // The step's integer value selects the name: 0 gives Checking, 1 gives Writing and 2 gives
        // Verifying.
        static const QString names[] = {QStringLiteral("Checking"), QStringLiteral("Writing"),
                                        QStringLiteral("Verifying")};
        progress.begin(names[int(step)]);
    });
    QObject::connect(&pipeline, &WritePipeline::backupKept, &loop, [&](const BackupResult& backup) {
        // The bar line is ended so the backup report starts on its own line.
        progress.end();
        // one that stops the write is told with the run's result
        if (backup.ok() || noBackup) reportBackup(backup);
    });
    pipeline.confirmOtherRadio = [&](const QString& radioKind, const QString& documentKind) {
        const QString text = language.otherRadioModel.arg(radioKind, documentKind);
        // Without --force the reason is printed and false refuses the write.
        if (!force) {
            printError(text + QStringLiteral(" Nothing written; give --force to write it."));
            return false;
        }
        printError(text + QStringLiteral(" Writing it all the same (--force)."));
        return true;
    };
    pipeline.confirmNoBackup = [&](const BackupResult&) {
        // The answer is the flag itself: true only when --no-backup was given.
        if (noBackup) printError(QStringLiteral("Writing it all the same (--no-backup)."));
        return noBackup;
    };
    bool unreadRefused = false;
    // A refusal only records the fact; the hint is printed after the result message instead of
    // here.
    pipeline.confirmUnreadRadio = [&](const LinkResult&, const QString& dataSerial) {
        progress.end();
        if (!forceUnread) {
            unreadRefused = true;
            return false;
        }
        printError(QStringLiteral("The radio could not be read; writing it all the same "
                                  "(--force-unread): it gets this file's serial number “%1”.")
                       .arg(dataSerial));
        return true;
    };
    // declined quits the loop without finished, so runOnEventLoop returns an empty result.
    QObject::connect(&pipeline, &WritePipeline::declined, &loop, &QEventLoop::quit);

    const std::optional<LinkResult> result = runOnEventLoop(pipeline, progress, loop);
    // declined: nothing was written
    if (!result) return exitcode::Failure;
    // Printing the result comes first; the hints below follow it on standard error.
    const int code = reportLinkResult(*result);
    // A failed backup that stopped the write is followed by how to get past it.
    if (result->kind == LinkResult::BackupFailed)
        printError(QStringLiteral("Nothing written; free or repair the backup folder, or give "
                                  "--no-backup to write it all the same."));
    if (unreadRefused)
        printError(QStringLiteral("Nothing written; give --force-unread to write it all the same "
                                  "with this file's serial number."));
    return code;
}
