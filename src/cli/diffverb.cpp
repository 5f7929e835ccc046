/*
 * Compares two data files and prints what differs, as plain lines or as one JSON object. Both
 * files are opened through openVerbDataFile, which reports its own failures, and diffImages gives
 * the list of differences. Values of fields that name a setting are then turned into the English
 * words `info` uses, so both outputs and `info` agree. The exit code alone tells equal from
 * different, so a script can test it without reading the output.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "verbs.h"

#include "i18n/settingwords.h"
#include "model/imagediff.h"
#include "model/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

int runDiff(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists what differs between two data files, one line each: the model, band, serial\n"
        "number, times, every channel field (ch3 rxTone: 67.0 -> D023N) and every setting\n"
        "by the name `set` takes. Exits 0 when they are the same, 1 when they differ and 2\n"
        "when they cannot be compared."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print one JSON object."));
    parser.addOption(jsonOption);
    parser.addPositionalArgument(QStringLiteral("A.dat"), QStringLiteral("The first data file."));
    parser.addPositionalArgument(QStringLiteral("B.dat"), QStringLiteral("The second data file."));
    const QString syntax = QStringLiteral("diff A.dat B.dat [--json]");
    // A set value means parsing has already ended the verb, for help or a bad option, and this is
    // its exit code.
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) return usageError(QStringLiteral("Give two data files."), syntax);

    RadioData a;
    RadioData b;
    // a file that cannot be read is trouble, not a difference
    if (!openVerbDataFile(a, files[0]) || !openVerbDataFile(b, files[1])) return exitcode::Usage;
    // Each Difference carries a field name with its before and after texts, which both outputs
    // use.
    std::vector<Difference> differences = diffImages(a, b);
    // setting values in the words `info` shows
    const SettingWords words = SettingWords::english();
    // Only fields that findSetting recognises are translated; the model, band, times and channel
    // fields keep the text diffImages gave them.
    for (Difference& d : differences)
        if (const Setting* s = findSetting(d.field)) {
            d.before = words.translate(*s, d.before);
            d.after = words.translate(*s, d.after);
        }
    if (parser.isSet(jsonOption)) {
        QJsonArray list;
        for (const Difference& d : differences)
            list.append(QJsonObject{{QStringLiteral("field"), d.field},
                                    {QStringLiteral("before"), d.before},
                                    {QStringLiteral("after"), d.after}});
        // "equal" repeats what an empty "differences" array says, so a script can read it without
        // counting.
        const QJsonObject result{{QStringLiteral("equal"), differences.empty()},
                                 {QStringLiteral("differences"), list}};
        writeStandardOutput(QJsonDocument(result).toJson(QJsonDocument::Indented));
    } else {
        for (const Difference& d : differences)
            writeStandardOutput((d.text() + u'\n').toUtf8());
    }
    // An empty list exits 0 and any difference exits 1.
    return differences.empty() ? exitcode::Ok : exitcode::Failure;
}
