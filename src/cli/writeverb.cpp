#include "cliparser.h"
#include "datafileio.h"
#include "linkrun.h"
#include "verbs.h"

#include "i18n/language.h"
#include "link/writeexchange.h"
#include "model/writecheck.h"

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

    TCore core;
    if (!OpenVerbDataFile(core, parser.positionalArguments().first())) return exitcode::Failure;
    core.All.PortName = parser.value(portOption);
    const TLanguage language;

    if (parser.isSet(checkOption)) {
        const TRadioRead radio = ReadRadio(core, QStringLiteral("Checking"));
        if (!radio.result.ok()) return ReportLinkResult(radio.result);
        KeepReadBackup(core, radio, QDateTime::currentDateTime());
        if (!RadioMatchesDocument(core, radio.modelCode, radio.image)) {
            const QString text = language.CheckRadio.arg(
                RadioKindText(core, radio.modelCode, radio.image), DocumentKindText(core));
            if (!parser.isSet(forceOption)) {
                PrintError(text + QStringLiteral(" Nothing written; give --force to write it."));
                return exitcode::Failure;
            }
            PrintError(text + QStringLiteral(" Writing it all the same (--force)."));
        }
    }

    Image sent{};
    const TLinkResult written = RunLinkExchange(
        std::make_unique<TWriteExchange>(core), QStringLiteral("Writing"),
        [&](const TExchange& e) { sent = static_cast<const TWriteExchange&>(e).SentImage(); });
    if (!written.ok() || !parser.isSet(verifyOption)) return ReportLinkResult(written);

    const TRadioRead back = ReadRadio(core, QStringLiteral("Verifying"));
    if (!back.result.ok()) return ReportLinkResult(back.result);
    const int address = FirstDifference(sent, back.image);
    if (address < 0) return ReportLinkResult(written);
    TLinkResult failed;
    failed.kind = TLinkResult::VerifyFailed;
    failed.message = &TLanguage::VerifyError;
    failed.address = address;
    return ReportLinkResult(failed);
}
