/*
 * Implements the `info` verb: it takes exactly one data file, opens it, turns its image into a
 * JSON object with imageToJson, and prints either that object as indented JSON (with --json) or a
 * text report. The text report is built only from the same JSON object, so both outputs show the
 * same values. flagWord reads a channel's flag through the channel flag table, and infoText lays
 * out the header, the channel table and the settings list in one string before anything is
 * written.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "imagejson.h"
#include "verbs.h"

#include "i18n/language.h"
#include "i18n/settingwords.h"
#include "model/channelflags.h"
#include "model/datafile.h"
#include "model/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

// A flag of a channel's JSON in the channel flag table's words: a feature is true when on,
// whichever way the radio stores its bit; a choice is its word already.
QString flagWord(const QJsonObject& channel, const char* name) {
    // The looked-up table entry decides how the JSON value is read: as a word for a choice, or as
    // a bool for a feature.
    const ChannelFlag& flag = *findChannelFlag(QLatin1String(name));
    const QJsonValue value = channel[QLatin1String(name)];
    if (flag.kind == ChannelFlag::Choice) return value.toString();
    // The stored bool is flipped when the flag is inverted: with inverted set, a JSON true is
    // passed as false, and a JSON false as true.
    return channelFlagWord(flag, value.toBool() != flag.inverted);
}

// Made in full first: written in one go, a failure to write it keeps the system's reason.
QString infoText(const QJsonObject& info) {
    QString text;
    QTextStream out(&text);
    out << "Model:              " << info[u"model"].toString() << " ("
        << info[u"modelCode"].toString() << ")\n"
        << "Band:               " << info[u"band"].toString() << '\n'
        << "Serial number:      " << info[u"serial"].toString() << '\n'
        << "Write time:         " << info[u"writeTime"].toString() << '\n'
        << "Leave-factory time: " << info[u"leaveFactoryTime"].toString() << "\n\n";

    // The count is the array's size; with an empty array only the count line is printed and the
    // table header is left out.
    const QJsonArray channels = info[u"channels"].toArray();
    out << "Channels in use: " << channels.size() << '\n';
    if (!channels.isEmpty()) {
        out << "  No.  RX         TX         RX tone  TX tone  Power  Width   Scan  Busy  Comp  "
               "Scr   PTT ID  Tail Elimination\n";
        for (const QJsonValue& v : channels) {
            const QJsonObject c = v.toObject();
            // A null tx prints as a dash; any other value prints as its string.
            const QString tx = c[u"tx"].isNull() ? QStringLiteral("-") : c[u"tx"].toString();
            // A tone that is empty or not a string (toString then gives an empty string) is shown
            // as None.
            const auto tone = [](const QJsonValue& t) {
                return t.toString().isEmpty() ? QStringLiteral("None") : t.toString();
            };
            // A positive width pads on the left and a negative one pads on the right, so numbers
            // are right-aligned and words are left-aligned. For example, channel 7 with width 3
            // prints as two spaces and then 7.
            out << QStringLiteral("  %1  %2  %3  %4 %5 %6  %7  %8  %9")
                       .arg(c[u"number"].toInt(), 3)
                       .arg(c[u"rx"].toString(), -9)
                       .arg(tx, -9)
                       .arg(tone(c[u"rxTone"]), -8)
                       .arg(tone(c[u"txTone"]), -8)
                       .arg(flagWord(c, "power"), -5)
                       .arg(flagWord(c, "bandwidth"), -6)
                       .arg(flagWord(c, "scanAdd"), -4)
                       .arg(flagWord(c, "busyLock"), -4)
                << QStringLiteral("  %1  %2  %3  %4\n")
                       .arg(flagWord(c, "compander"), -4)
                       .arg(flagWord(c, "scrambler"), -4)
                       .arg(flagWord(c, "pttId"), -6)
                       .arg(flagWord(c, "epilogue"));
        }
    }
    // each setting by the name `set` takes, the label its window shows and its value
    out << "\nSettings:\n";
    const QJsonObject values = info[u"settings"].toObject();
    const SettingWords words = SettingWords::english();
    // The widest label is taken over every setting, not only those in the file, so the label
    // column has the same width whatever the file holds.
    qsizetype labelWidth = 0;
    for (const Setting& s : settings())
        labelWidth = std::max(labelWidth, words.label(s).size());
    // Settings print in the order of settings(); any name missing from the JSON object is skipped.
    for (const Setting& s : settings())
        if (values.contains(s.name))
            out << QStringLiteral("  %1 %2 %3\n")
                       .arg(s.name, -20)
                       .arg(words.label(s), -int(labelWidth))
                       .arg(values[s.name].toString());
    // The stream buffers its output, so it is flushed before the string is returned, or the text
    // could be incomplete.
    out.flush();
    return text;
}

} // namespace

int runInfo(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the model, band, channels in use and settings of a data file."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print one JSON object."));
    parser.addOption(jsonOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    const QString syntax = QStringLiteral("info FILE [--json]");
    // When the returned optional holds a value, the verb stops with that exit code.
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("Give exactly one data file."), syntax);

    RadioData data;
    // If the file cannot be opened, the verb ends with the failure code and nothing is written to
    // standard output.
    if (!openVerbDataFile(data, parser.positionalArguments().first())) return exitcode::Failure;
    const QJsonObject info = imageToJson(data);
    // Exactly one write to standard output, either the JSON bytes or the UTF-8 report.
    writeStandardOutput(parser.isSet(jsonOption)
                            ? QJsonDocument(info).toJson(QJsonDocument::Indented)
                            : infoText(info).toUtf8());
    return exitcode::Ok;
}
