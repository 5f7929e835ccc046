/*
 * Implements the move and sort verbs. Each one parses its arguments and then hands changeChannels
 * a lambda. The lambda checks channel numbers against lastMovableChannel and builds an ImageEdit
 * with moveChannels or sortChannelsByRx. changeChannels locks the input, opens it, runs the lambda
 * and saves the edited image in place or into -o. An error from the lambda is printed and ends the
 * run with the failure code before anything is written.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "verbs.h"

#include "model/channelops.h"
#include "model/filelock.h"
#include "model/radiodata.h"

#include <QRegularExpression>
#include <functional>

// The verbs that rearrange whole channels, as the channel table's context menu does.

namespace {

struct ChannelRange {
    // first and last are 1-based and inclusive; a single channel has first equal to last.
    int first = 0;
    int last = 0;
};

// "5" or "5-7" among the model's channels; an error text otherwise.
QString parseRange(const QString& text, int channelCount, ChannelRange& range) {
    // "5" gives 5 to 5 and " 3-9 " gives 3 to 9 after trimming; "3 - 9" or "5-" do not match.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
    const auto m = pattern.match(text.trimmed());
    bool firstOk = false;
    // lastOk starts true because a lone number has no second part, while firstOk stays false when
    // nothing matched, so a mismatch always ends in the error.
    bool lastOk = true;
    if (m.hasMatch()) {
        range.first = m.captured(1).toInt(&firstOk);
        range.last = m.captured(2).isEmpty() ? range.first : m.captured(2).toInt(&lastOk);
    }
    // toInt fails on a number too long for an int. With channelCount 16, "0-3", "9-3" and "5-17"
    // are all refused.
    if (!firstOk || !lastOk || range.first < 1 || range.last > channelCount ||
        range.first > range.last)
        return QStringLiteral("\"%1\" is not a channel or range of channels from 1 to %2 "
                              "(such as 5 or 3-9)")
            .arg(text)
            .arg(channelCount);
    return {};
}

// Opens the file, lets `change` make the edit, and saves the result in place or into -o.
// `change` returns an error text (exit 1) or fills the edit.
int changeChannels(QCommandLineParser& parser, const QCommandLineOption& outputOption,
                   const QString& syntax, const QString& input,
                   const std::function<QString(const RadioData&, ImageEdit&)>& change) {
    // The -o value is checked before the file is locked or opened.
    if (parser.isSet(outputOption))
        if (auto stop =
                requireValue(parser, outputOption, QStringLiteral("No output file given."), syntax))
            return *stop;
    // The lock lasts until the function returns, so it covers both the read and the save.
    const FileLock lock(input);
    RadioData data;
    if (!openVerbDataFile(data, input)) return exitcode::Failure;
    ImageEdit edit;
    if (const QString error = change(data, edit); !error.isEmpty()) {
        printError(error);
        return exitcode::Failure;
    }
    const QString output = parser.isSet(outputOption) ? parser.value(outputOption) : input;
    // channels already in place leave the file as it is
    if (edit.empty() && output == input) return exitcode::Ok;
    applyEdit(data, edit);
    return saveVerbDataFile(data, output) ? exitcode::Ok : exitcode::Failure;
}

} // namespace

int runMove(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Moves a channel, or a block of channels, so that it starts at channel TO; the\n"
        "channels in between shift the other way to make room. `move FILE 7 2` puts\n"
        "channel 7 at 2 and channels 2-6 at 3-7; `move FILE 3-5 10` puts 3-5 at 10-12."));
    const QCommandLineOption outputOption = makeOutputOption(
        QStringLiteral("Write the result to FILE instead of changing the data file in place."));
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    parser.addPositionalArgument(QStringLiteral("CHANNELS"),
                                 QStringLiteral("The channel or range to move (7, 3-5)."));
    parser.addPositionalArgument(QStringLiteral("TO"),
                                 QStringLiteral("Where the first of them goes."));
    const QString syntax = QStringLiteral("move FILE CHANNELS TO [-o OUT]");
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 3)
        return usageError(QStringLiteral("Give a data file, the channels to move and where to."),
                          syntax);
    return changeChannels(
        parser, outputOption, syntax, positional[0], [&](const RadioData& data, ImageEdit& edit) {
            // The last channel that may be rearranged caps both the range and where it can go.
            const int count = lastMovableChannel(data.model.channelCount);
            ChannelRange range;
            if (QString error = parseRange(positional[1], count, range); !error.isEmpty())
                return error;
            bool ok = false;
            const int to = positional[2].trimmed().toInt(&ok);
            const int size = range.last - range.first + 1;
            // 3-5 to 10 gives size 3 and needs 12 to be at most count; to 11 would end at 13 and
            // is refused. A TO that is not a number is quoted back as typed.
            if (!ok || to < 1 || to + size - 1 > count)
                return QStringLiteral("%1 channel(s) cannot start at \"%2\": the last "
                                      "channel is %3")
                    .arg(size)
                    .arg(positional[2])
                    .arg(count);
            // moveChannels is given the model's full channel count as well as the range.
            edit = moveChannels(data.image, range.first, range.last, to, data.model.channelCount);
            return QString();
        });
}

int runSort(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Sorts the channels by RX frequency, lowest first; channels not in use go to the\n"
        "end, and channels of the same frequency keep their order. Only the given range\n"
        "moves when CHANNELS is given (3-9); every channel otherwise."));
    const QCommandLineOption outputOption = makeOutputOption(
        QStringLiteral("Write the result to FILE instead of changing the data file in place."));
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    parser.addPositionalArgument(
        QStringLiteral("CHANNELS"),
        QStringLiteral("The range to sort (3-9); all channels when left out."),
        QStringLiteral("[CHANNELS]"));
    const QString syntax = QStringLiteral("sort FILE [CHANNELS] [-o OUT]");
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() || positional.size() > 2)
        return usageError(QStringLiteral("Give a data file, and a range of channels or none."),
                          syntax);
    return changeChannels(
        parser, outputOption, syntax, positional[0], [&](const RadioData& data, ImageEdit& edit) {
            const int count = lastMovableChannel(data.model.channelCount);
            // Without a range, every movable channel is sorted.
            ChannelRange range{1, count};
            if (positional.size() == 2)
                if (QString error = parseRange(positional[1], count, range); !error.isEmpty())
                    return error;
            // The sort edit is built from the image as opened; changeChannels applies it.
            edit = sortChannelsByRx(data.image, range.first, range.last);
            return QString();
        });
}
