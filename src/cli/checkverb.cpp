/*
 * Implements the check verb. It opens a data file as it is stored, reads an optional CSV channel
 * plan, runs checkImage and prints the findings, either one line each or as a single JSON object
 * with counts per severity. Texts come from a language file beside the program when --language
 * names one, otherwise from the built-in English ones. The exit code is 0 for no findings and 1
 * for some. A bad argument or a data, plan or language file that cannot be read gives the usage
 * code.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "verbs.h"

#include "i18n/checktexts.h"
#include "i18n/filetexts.h"
#include "i18n/language.h"
#include "i18n/languagefile.h"
#include "i18n/windowtexts.h"
#include "model/channelcheck.h"
#include "model/channelcsv.h"
#include "model/datafile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>

namespace {

// The data file as it lies on the disk: opening normalises the image, and what that would
// reset is one of the things the check reports.
bool openAsStored(RadioData& data, const QString& path) {
    // The normal open fills the model and everything else; the raw bytes then replace its
    // normalised image.
    if (!openVerbDataFile(data, path)) return false;
    QByteArray bytes;
    // The bytes are laid out as header, image, then the spare block. When the whole file cannot be
    // read at exactly FileSize, the normalised image is kept.
    if (readWholeFile(path, datafile::FileSize, bytes).ok() && bytes.size() == datafile::FileSize) {
        std::copy_n(bytes.constData() + datafile::HeaderSize, addr::ImageSize, data.image.begin());
        // the settings only the file keeps follow the image in its spare block
        std::copy_n(bytes.constData() + datafile::HeaderSize + addr::ImageSize, data.spare.size(),
                    data.spare.begin());
    }
    return true;
}

// Reports its own errors on standard error with the plan path in native form; false stops the
// verb.
bool readPlan(ChannelPlan& plan, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QByteArray bytes;
    const FileResult read = readChannelCsvFile(path, bytes);
    if (!read.ok()) {
        printError(shown + QStringLiteral(": ") + describeFileResult(read, Language()));
        return false;
    }
    plan = readChannelPlan(bytes);
    if (!plan.ok()) {
        printError(shown + QStringLiteral(": ") + plan.error);
        return false;
    }
    // Skipped rows are reported but do not stop the check.
    for (const QString& skipped : plan.skipped)
        printError(QStringLiteral("%1: %2; the row allows nothing").arg(shown, skipped));
    return true;
}

QJsonObject findingJson(const CheckFinding& f, const WindowTexts& texts) {
    QJsonObject o{{QStringLiteral("severity"), severityName(f.severity)},
                  {QStringLiteral("rule"), checkRuleKey(f.rule)},
                  {QStringLiteral("text"), findingText(f, texts)}};
    // A finding on a channel carries its number; any other finding carries the setting instead.
    if (f.channel > 0)
        o.insert(QStringLiteral("channel"), f.channel);
    else
        o.insert(QStringLiteral("setting"), f.setting);
    return o;
}

} // namespace

int runCheck(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Looks over a data file for what a dealer should know before writing it to a radio:\n"
        "errors (a channel outside the band, bytes the program cannot read, a setting the\n"
        "next open would reset, PTT ID with no code to send, a channel outside the plan),\n"
        "warnings (off the raster, tones that do nothing, identical channels) and notes\n"
        "(a shared RX frequency, a wide channel among narrow ones). Exits 0 when nothing is\n"
        "found, 1 when something is, 2 on a usage error or a file it cannot read."));
    const QCommandLineOption planOption(
        QStringLiteral("plan"),
        QStringLiteral("A channel list (as export-csv writes it) of the frequencies allowed: "
                       "every channel must match a row, be no wider and no stronger, and use "
                       "the tones the row names."),
        QStringLiteral("PLAN.csv"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print one JSON object."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("The language of a language file beside the program, e.g. Chinese "
                       "(Chinese.Ini). English when none is given."),
        QStringLiteral("NAME"));
    parser.addOptions({planOption, jsonOption, languageOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file."));
    const QString syntax = QStringLiteral("check FILE [--plan PLAN.csv] [--json]");
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) return usageError(QStringLiteral("Give one data file."), syntax);
    if (parser.isSet(planOption))
        if (auto stop =
                requireValue(parser, planOption, QStringLiteral("No plan file given."), syntax))
            return *stop;

    QString languageFile;
    // The messages are loaded only to prove that the file reads. A failure stops with the usage
    // code before the data file is opened.
    if (parser.isSet(languageOption)) {
        languageFile = languageFilePath(programDir(), parser.value(languageOption));
        Language messages;
        const FileResult read = loadMessages(messages, languageFile);
        if (!read.ok()) {
            printError(QStringLiteral("Language file %1: %2")
                           .arg(QDir::toNativeSeparators(languageFile),
                                describeFileResult(read, Language())));
            return exitcode::Usage;
        }
    }
    // without a language, the words `info` and `set` use: the built-in English file's
    const WindowTexts chosen(languageFile);
    const WindowTexts& texts = languageFile.isEmpty() ? WindowTexts::english() : chosen;

    RadioData data;
    // An unreadable data file gives the usage code, not the failure code, so 1 always means
    // findings.
    if (!openAsStored(data, files.first())) return exitcode::Usage;
    ChannelPlan plan;
    if (parser.isSet(planOption) && !readPlan(plan, parser.value(planOption)))
        return exitcode::Usage;

    const QList<CheckFinding> findings =
        checkImage(data, parser.isSet(planOption) ? &plan : nullptr);
    if (parser.isSet(jsonOption)) {
        QJsonArray list;
        for (const CheckFinding& f : findings)
            list.append(findingJson(f, texts));
        const QJsonObject result{
            {QStringLiteral("errors"), countFindings(findings, CheckSeverity::Error)},
            {QStringLiteral("warnings"), countFindings(findings, CheckSeverity::Warning)},
            {QStringLiteral("notes"), countFindings(findings, CheckSeverity::Note)},
            {QStringLiteral("findings"), list}};
        // The object carries the errors, warnings and notes counts beside the list of findings.
        writeStandardOutput(QJsonDocument(result).toJson(QJsonDocument::Indented));
    } else {
        for (const CheckFinding& f : findings)
            writeStandardOutput(
                QStringLiteral("%1: %2\n")
                    .arg(severityWord(f.severity, texts).toLower(), findingText(f, texts))
                    .toUtf8());
    }
    return findings.isEmpty() ? exitcode::Ok : exitcode::Failure;
}
