#include "cliparser.h"
#include "datafileio.h"
#include "linkrun.h"
#include "verbs.h"

#include "i18n/language.h"
#include "link/writepipeline.h"
#include "model/catalogue.h"

int RunWrite(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the image of a data file to the radio on PORT. The file itself is not changed.\n"
        "--check reads the radio first (keeping a backup) and refuses a radio of another model\n"
        "or band unless --force is given; --verify reads the radio back after writing and\n"
        "fails when it does not hold what was written."));
    const QCommandLineOption portOption = PortOption();
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral("Read the radio first and check its model and band."));
    const QCommandLineOption forceOption(
        QStringLiteral("force"),
        QStringLiteral("With --check: write a radio of another band too."));
    const QCommandLineOption verifyOption(
        QStringLiteral("verify"),
        QStringLiteral("Read the radio back and compare what was written."));
    parser.addOptions({portOption, checkOption, forceOption, verifyOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    const QString syntax = QStringLiteral("write --port PORT [--check [--force]] [--verify] FILE");
    if (auto stop = ParseVerbArguments(parser, args, syntax)) return *stop;
    if (auto stop = RequireValue(parser, portOption, QStringLiteral("No port given."), syntax))
        return *stop;
    if (parser.positionalArguments().size() != 1)
        return UsageError(QStringLiteral("Give exactly one data file."), syntax);

    RadioData data;
    if (!OpenVerbDataFile(data, parser.positionalArguments().first())) return exitcode::Failure;
    const Language language;
    const bool force = parser.isSet(forceOption);

    WritePipeline pipeline(
        data, {parser.value(portOption), Catalogue::BuiltIn().BaudRate(), ToolLinkTimings()});
    pipeline.SetOptions({parser.isSet(checkOption), parser.isSet(verifyOption)});
    LinkProgress progress;
    QEventLoop loop;
    QObject::connect(&pipeline, &WritePipeline::stepStarted, &loop, [&](WritePipeline::Step step) {
        static const QString names[] = {QStringLiteral("Checking"), QStringLiteral("Writing"),
                                        QStringLiteral("Verifying")};
        progress.Begin(names[int(step)]);
    });
    QObject::connect(&pipeline, &WritePipeline::backupKept, &loop, [&](const BackupResult& backup) {
        progress.End();
        ReportBackup(backup);
    });
    pipeline.confirmOtherRadio = [&](const QString& radioKind, const QString& documentKind) {
        const QString text = language.CheckRadio.arg(radioKind, documentKind);
        if (!force) {
            PrintError(text + QStringLiteral(" Nothing written; give --force to write it."));
            return false;
        }
        PrintError(text + QStringLiteral(" Writing it all the same (--force)."));
        return true;
    };
    QObject::connect(&pipeline, &WritePipeline::declined, &loop, &QEventLoop::quit);

    const std::optional<LinkResult> result = RunOnEventLoop(pipeline, progress, loop);
    // declined: nothing was written
    if (!result) return exitcode::Failure;
    return ReportLinkResult(*result);
}
