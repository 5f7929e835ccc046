#include "channelcsv.h"

#include "typedtext.h"

#include "channelflags.h"
#include "channelops.h"
#include "csvtext.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

// The radio's own columns after the common ones, with the flag each one holds.
struct OwnColumn {
    const char* column;
    const char* flag;
};
const OwnColumn kOwnColumns[] = {
    {"BusyLock", "busyLock"},   {"PttId", "pttId"},         {"Epilogue", "epilogue"},
    {"Compander", "compander"}, {"Scrambler", "scrambler"},
};

const char* const kCommonHeader[] = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE",
};

// What the tone columns hold when a tone mode does not use them.
const QString kUnusedCtcss = QStringLiteral("88.5");
const QString kUnusedDcs = QStringLiteral("023");
const QString kUnusedPolarity = QStringLiteral("NN");
const QString kUnusedCross = QStringLiteral("Tone->Tone");

// Frequencies travel in whole 10 Hz steps, so sums and differences stay exact.
QString mhz6(qint64 u) {
    return QString::number(double(u) / 100000.0, 'f', 6);
}

bool isDcs(const QString& tone) {
    return tone.startsWith(u'D');
}
QString dcsCode(const QString& tone) {
    return tone.mid(1, 3);
}
QChar polarityLetter(const QString& tone) {
    return isDcs(tone) && tone.endsWith(u'I') ? u'R' : u'N';
}

struct ToneColumns {
    QString mode;
    QString rTone = kUnusedCtcss;
    QString cTone = kUnusedCtcss;
    QString dtcs = kUnusedDcs;
    QString polarity = kUnusedPolarity;
    QString rxDtcs = kUnusedDcs;
    QString cross = kUnusedCross;
};

ToneColumns toneColumns(const QString& tx, const QString& rx) {
    ToneColumns c;
    if (tx.isEmpty() && rx.isEmpty()) return c;
    c.polarity = QString(polarityLetter(tx)) + polarityLetter(rx);
    if (!tx.isEmpty() && !isDcs(tx) && rx.isEmpty()) {
        c.mode = QStringLiteral("Tone");
        c.rTone = tx;
    } else if (!tx.isEmpty() && !isDcs(tx) && tx == rx) {
        c.mode = QStringLiteral("TSQL");
        c.cTone = rx;
    } else if (isDcs(tx) && isDcs(rx) && dcsCode(tx) == dcsCode(rx)) {
        c.mode = QStringLiteral("DTCS");
        // both code columns carry it: a reader may take the receive code from either
        c.dtcs = dcsCode(tx);
        c.rxDtcs = c.dtcs;
    } else {
        c.mode = QStringLiteral("Cross");
        const QString txPart = tx.isEmpty() ? QString()
                               : isDcs(tx)  ? QStringLiteral("DTCS")
                                            : QStringLiteral("Tone");
        const QString rxPart = rx.isEmpty() ? QString()
                               : isDcs(rx)  ? QStringLiteral("DTCS")
                                            : QStringLiteral("Tone");
        c.cross = txPart + QStringLiteral("->") + rxPart;
        if (isDcs(tx))
            c.dtcs = dcsCode(tx);
        else if (!tx.isEmpty())
            c.rTone = tx;
        if (isDcs(rx))
            c.rxDtcs = dcsCode(rx);
        else if (!rx.isEmpty())
            c.cTone = rx;
    }
    return c;
}

} // namespace

QStringList channelCsvHeader() {
    QStringList header;
    for (const char* name : kCommonHeader)
        header << QLatin1String(name);
    for (const OwnColumn& own : kOwnColumns)
        header << QLatin1String(own.column);
    return header;
}

QString exportChannelCsv(const Image& image, int channelCount) {
    QString text = csvLine(channelCsvHeader());
    for (int n = 1; n <= channelCount && n <= addr::MaxChannels; ++n) {
        Channel ch;
        if (!decodeChannel(
                std::span(image).subspan(addr::channelRecord(n), addr::ChannelRecordSize), ch))
            continue;
        const qint64 rx = *ch.rxFrequency;
        QString duplex;
        qint64 offset = 0;
        if (!ch.txFrequency) {
            duplex = QStringLiteral("off");
        } else if (*ch.txFrequency != rx) {
            offset = *ch.txFrequency - rx;
            duplex = offset > 0 ? QStringLiteral("+") : QStringLiteral("-");
            offset = std::abs(offset);
        }
        // a TX tone means nothing on a channel that never transmits
        const ToneColumns tones = toneColumns(ch.txFrequency ? ch.txTone : QString(), ch.rxTone);
        const bool on625Only = rx % 625 == 0 && rx % 500 != 0;
        QStringList row{
            QString::number(n),
            {},
            mhz6(rx),
            duplex,
            mhz6(offset),
            tones.mode,
            tones.rTone,
            tones.cTone,
            tones.dtcs,
            tones.polarity,
            tones.rxDtcs,
            tones.cross,
            channelFlagOf(ch, FieldNarrow) ? QStringLiteral("NFM") : QStringLiteral("FM"),
            on625Only ? QStringLiteral("6.25") : QStringLiteral("5.00"),
            channelFlagOf(ch, FieldScanAdd) ? QStringLiteral("S") : QString(),
            channelFlagWord(*channelFlagOfField(FieldPower), channelFlagOf(ch, FieldPower)),
            {},
            {},
            {},
            {},
            {}};
        for (const OwnColumn& own : kOwnColumns) {
            const ChannelFlag& flag = *findChannelFlag(QLatin1String(own.flag));
            row << channelFlagWord(flag, channelFlagOf(ch, flag.field));
        }
        text += csvLine(row);
    }
    return text;
}

namespace {

struct SkipText {
    CsvSkip skip;
    const char* key;
    const char* text;
};
const SkipText kSkipTexts[] = {
    {CsvSkip::Location, "SkipLocation", "location \"%1\" is not a channel from 1 to %2"},
    {CsvSkip::Duplicate, "SkipDuplicate", "the channel is already given in line %1"},
    {CsvSkip::RxFrequency, "SkipRxFrequency", "frequency \"%1\" is outside the band, %2 to %3 MHz"},
    {CsvSkip::RxNotFrequency, "SkipRxNotFrequency", "frequency \"%1\" is not a frequency in MHz"},
    {CsvSkip::TxFrequency, "SkipTxFrequency", "TX frequency %1 is outside the band, %2 to %3 MHz"},
    {CsvSkip::TxNotFrequency, "SkipTxNotFrequency",
     "TX frequency \"%1\" (the Offset of a split row) is not a frequency in MHz"},
    {CsvSkip::Offset, "SkipOffset",
     "offset \"%1\" is not a positive number of MHz to go with Duplex \"%2\""},
    {CsvSkip::Duplex, "SkipDuplex", "duplex \"%1\" is not one of \"\", +, -, split, off"},
    {CsvSkip::Mode, "SkipMode", "mode \"%1\" is not FM or NFM"},
    {CsvSkip::Tone, "SkipTone", "tone \"%1\" cannot be stored"},
    {CsvSkip::TxToneNoTx, "SkipTxToneNoTx", "TX tone %1 on a channel that does not transmit"},
    {CsvSkip::Flag, "SkipFlag", "%1 \"%2\" is not one of its words"},
    {CsvSkip::PastLast, "SkipPastLast", "channel %1 would come after the last channel, %2"},
    {CsvSkip::CutShort, "SkipShortRow",
     "the row has %1 of %2 fields: it ends before its %3 column"},
};

const SkipText* skipText(CsvSkip skip) {
    for (const SkipText& s : kSkipTexts)
        if (s.skip == skip) return &s;
    return nullptr;
}

} // namespace

QString csvSkipKey(CsvSkip skip) {
    const SkipText* s = skipText(skip);
    return s ? QLatin1String(s->key) : QString();
}

QString csvSkipTemplate(CsvSkip skip) {
    const SkipText* s = skipText(skip);
    return s ? QLatin1String(s->text) : QString();
}

namespace {

struct NoteText {
    CsvNote note;
    const char* key;
    const char* text;
};
const NoteText kNoteTexts[] = {
    {CsvNote::NoSkipColumn, "NoSkipColumn",
     "The list has no Skip column: its channels are scanned, as with an empty Skip."},
    {CsvNote::NoPowerColumn, "NoPowerColumn",
     "The list has no Power column: its channels transmit at High, as with an empty Power."},
    {CsvNote::NoModeColumn, "NoModeColumn",
     "The list has no Mode column: its channels are FM (wide), as with an empty Mode."},
    {CsvNote::NoToneColumn, "NoToneColumn",
     "The list has no Tone column: its channels have no tones, as with an empty Tone."},
    {CsvNote::PowerRule, "PowerRule",
     "The radio has two power levels: M, Mid and Medium are Low, %1 W and more is High, less is "
     "Low, and a word the radio does not know is High, as an empty Power."},
    {CsvNote::NamesDropped, "NamesDropped",
     "The radio keeps no names or comments: names left out: %1, comments left out: %2."},
};

const NoteText* noteText(CsvNote note) {
    for (const NoteText& n : kNoteTexts)
        if (n.note == note) return &n;
    return nullptr;
}

} // namespace

QString csvNoteKey(CsvNote note) {
    const NoteText* n = noteText(note);
    return n ? QLatin1String(n->key) : QString();
}

QString csvNoteTemplate(CsvNote note) {
    const NoteText* n = noteText(note);
    return n ? QLatin1String(n->text) : QString();
}

namespace {

// A field of the file as a message may show it: a control character would move the cursor,
// clear a terminal or reverse the text around it.
QString visible(const QString& text) {
    QString out;
    out.reserve(text.size());
    const auto hex = [](char16_t u, int digits) {
        return QString::number(uint(u), 16).toUpper().rightJustified(digits, u'0');
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            out += QStringLiteral("\\x") + hex(u, 2);
        else if (c.category() == QChar::Other_Format || u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\u") + hex(u, 4);
        else
            out += c;
    }
    return out;
}

} // namespace

FileResult readChannelCsvFile(const QString& path, QByteArray& bytes) {
    return readWholeFile(path, MaxChannelCsvSize, bytes);
}

namespace {

// All at once, so that a "%2" in a field of the file stays as it is.
QString filledIn(const QString& text, const QStringList& args) {
    QStringList a;
    for (const QString& arg : args)
        a << visible(arg);
    switch (a.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(a[0]);
    case 2:
        return text.arg(a[0], a[1]);
    default:
        return text.arg(a[0], a[1], a[2]);
    }
}

} // namespace

QString CsvRow::skipText(const QString& templateText) const {
    return filledIn(templateText.isEmpty() ? csvSkipTemplate(skip) : templateText, skipArgs);
}

QString CsvRow::powerNote(const QString& templateText, const QString& level) const {
    const QString word = level.isEmpty() ? channelFlagWord(*channelFlagOfField(FieldPower),
                                                           channelFlagOf(channel, FieldPower))
                                         : level;
    const QString text =
        templateText.isEmpty() ? QStringLiteral("power \"%1\" taken as %2") : templateText;
    return text.arg(visible(power), word);
}

QString CsvNotice::text(const QString& templateText) const {
    return filledIn(templateText.isEmpty() ? csvNoteTemplate(note) : templateText, args);
}

int CsvImport::count(CsvRow::Kind kind) const {
    const int listed = int(std::count_if(rows.begin(), rows.end(),
                                         [kind](const CsvRow& r) { return r.kind == kind; }));
    return listed + (kind == CsvRow::Skipped ? unlisted : 0);
}

namespace {

// One row's fields by column name; a column the file lacks reads as absent.
class RowFields {
public:
    RowFields(const QHash<QString, int>& columns, const QStringList& fields)
        : columns_(columns), fields_(fields) {}
    std::optional<QString> get(const char* column) const {
        const auto it = columns_.constFind(QString::fromLatin1(column).toLower());
        if (it == columns_.cend()) return std::nullopt;
        return it.value() < fields_.size() ? fields_[it.value()].trimmed() : QString();
    }
    // An empty field counts as absent.
    QString text(const char* column, const QString& absent = {}) const {
        const auto value = get(column);
        return value && !value->isEmpty() ? *value : absent;
    }

private:
    const QHash<QString, int>& columns_;
    const QStringList& fields_;
};

// What a row asks of its channel, checked and ready to store.
struct Wanted {
    qint64 rx = 0;
    Frequency tx; // empty: the channel does not transmit
    QString rxTone;
    QString txTone;
    std::optional<bool> narrow;
    std::optional<bool> scanAddOff;
    std::optional<bool> highPower;
    QList<std::pair<ChannelField, bool>> flags;
};

class RowReader {
public:
    RowReader(const RowFields& f, const BandLimits& band, CsvRow& row)
        : f_(f), band_(band), row_(row) {}

    std::optional<Wanted> read() {
        Wanted w;
        if (!frequencies(w) || !tones(w) || !modeAndPower(w) || !flags(w)) return std::nullopt;
        return w;
    }

private:
    bool fail(CsvSkip skip, QStringList args) {
        row_.skip = skip;
        row_.skipArgs = args;
        return false;
    }
    QString lower() const { return frequencyText(band_.lower); }
    QString upper() const { return frequencyText(band_.upper); }

    // A frequency in the band, snapped onto the raster with a note; nothing when refused.
    Frequency inBand(const ChannelChange& checked, const QString& text) {
        if (!checked.frequency || checked.typedWrong()) return std::nullopt;
        if (checked.outcome == ChannelChange::Snapped)
            row_.notes << QStringLiteral("%1 -> %2").arg(text, checked.text);
        return checked.frequency;
    }

    // A frequency column's text: a skip that says whether it is no number or outside the
    // band.
    Frequency frequency(const QString& text, CsvSkip outside, CsvSkip notFrequency) {
        const ChannelChange checked = checkFrequency(text, band_);
        if (checked.problem == ChannelChange::OutsideBand) {
            fail(outside, {text, lower(), upper()});
            return std::nullopt;
        }
        const Frequency f = inBand(checked, text);
        if (!f) fail(notFrequency, {text});
        return f;
    }

    bool frequencies(Wanted& w) {
        const QString rxText = f_.text(csvcol::Frequency);
        const auto rx = frequency(rxText, CsvSkip::RxFrequency, CsvSkip::RxNotFrequency);
        if (!rx) return false;
        w.rx = *rx;
        const QString duplex = f_.text(csvcol::Duplex).toLower();
        const QString offsetText = f_.text(csvcol::Offset, QStringLiteral("0"));
        if (duplex == u"off") return true;
        if (duplex.isEmpty()) {
            w.tx = w.rx;
            return true;
        }
        if (duplex == u"split") {
            // the Offset column holds the TX frequency itself
            w.tx = frequency(offsetText, CsvSkip::TxFrequency, CsvSkip::TxNotFrequency);
            return bool(w.tx);
        }
        if (duplex != u"+" && duplex != u"-")
            return fail(CsvSkip::Duplex, {f_.text(csvcol::Duplex)});
        // the direction is the Duplex column's: an offset is a distance
        const TypedFrequency offset = parseFrequencyText(offsetText);
        if (offset.kind != TypedFrequency::Number || offset.tenHz >= 1000 * kTenHzPerMHz)
            return fail(CsvSkip::Offset, {offsetText, f_.text(csvcol::Duplex)});
        // the offset applies to the RX frequency as written, before its snap
        const qint64 rxUnits = parseFrequencyText(rxText).tenHz;
        const qint64 txUnits = duplex == u"+" ? rxUnits + offset.tenHz : rxUnits - offset.tenHz;
        // a note or a skip reason shows the sum as a channel list writes frequencies
        const QString txText = mhz6(txUnits);
        w.tx = inBand(checkFrequency(txUnits, band_), txText);
        if (!w.tx)
            return fail(CsvSkip::TxFrequency,
                        {QStringLiteral("%1 (%2 %3 %4)")
                             .arg(txText, mhz6(rxUnits), duplex, mhz6(offset.tenHz)),
                         lower(), upper()});
        return true;
    }

    bool ctcss(const char* column, QString& out) {
        const QString text = f_.text(column, kUnusedCtcss);
        const TypedTone tone = parseToneText(text);
        if (tone.kind != TypedTone::Ctcss || !tone.inRange) return fail(CsvSkip::Tone, {text});
        out = tone.tone.text();
        return true;
    }

    bool dcs(const char* column, int side, QString& out) {
        QString code = f_.text(column, f_.text(csvcol::DtcsCode, kUnusedDcs));
        const QString polarity = f_.text(csvcol::DtcsPolarity, kUnusedPolarity).toUpper();
        const QChar letter = polarity.size() == 2 ? polarity[side] : QChar();
        if (code.size() < 3 && !code.isEmpty()) code = code.rightJustified(3, u'0');
        out = u'D' + code + (letter == u'N' ? u'N' : letter == u'R' ? u'I' : u'?');
        if (!toneTextIsStorable(out)) return fail(CsvSkip::Tone, {code + u' ' + polarity});
        return true;
    }

    // One side of a cross mode: "Tone", "DTCS" or nothing.
    bool crossSide(const QString& part, bool tx, QString& out) {
        if (part.isEmpty()) return true;
        if (part == u"Tone") return ctcss(tx ? csvcol::RToneFreq : csvcol::CToneFreq, out);
        if (part == u"DTCS")
            return dcs(tx ? csvcol::DtcsCode : csvcol::RxDtcsCode, tx ? 0 : 1, out);
        return fail(CsvSkip::Tone, {f_.text(csvcol::CrossMode)});
    }

    bool tones(Wanted& w) {
        const QString mode = f_.text(csvcol::Tone);
        bool ok = true;
        if (mode.isEmpty()) {
        } else if (mode == u"Tone") {
            ok = ctcss(csvcol::RToneFreq, w.txTone);
        } else if (mode == u"TSQL") {
            ok = ctcss(csvcol::CToneFreq, w.txTone);
            w.rxTone = w.txTone;
        } else if (mode == u"DTCS") {
            ok = dcs(csvcol::DtcsCode, 0, w.txTone) && dcs(csvcol::DtcsCode, 1, w.rxTone);
        } else if (mode == u"Cross") {
            const QString cross = f_.text(csvcol::CrossMode, kUnusedCross);
            const qsizetype arrow = cross.indexOf(QStringLiteral("->"));
            if (arrow < 0) return fail(CsvSkip::Tone, {cross});
            ok = crossSide(cross.left(arrow), true, w.txTone) &&
                 crossSide(cross.mid(arrow + 2), false, w.rxTone);
        } else {
            return fail(CsvSkip::Tone, {mode});
        }
        if (!ok) return false;
        if (!w.tx && !w.txTone.isEmpty()) return fail(CsvSkip::TxToneNoTx, {w.txTone});
        return true;
    }

    // An empty Mode, Skip or Power cell, and a list without that column, give the channel
    // what a list means by leaving it out: FM, scanned, High.
    bool modeAndPower(Wanted& w) {
        const QString mode = f_.text(csvcol::Mode);
        if (mode.isEmpty() || mode.compare(u"FM", Qt::CaseInsensitive) == 0)
            w.narrow = false;
        else if (mode.compare(u"NFM", Qt::CaseInsensitive) == 0)
            w.narrow = true;
        else
            return fail(CsvSkip::Mode, {mode});
        // "P" is a priority channel: scanned all the same
        const QString skip = f_.text(csvcol::Skip);
        if (skip.isEmpty() || skip.compare(u"P", Qt::CaseInsensitive) == 0)
            w.scanAddOff = false;
        else if (skip.compare(u"S", Qt::CaseInsensitive) == 0)
            w.scanAddOff = true;
        else
            return fail(CsvSkip::Flag, {QLatin1String(csvcol::Skip), skip});
        const QString power = f_.text(csvcol::Power);
        if (const auto high = powerWord(power)) {
            w.highPower = *high;
        } else {
            // a level this radio has not: the note says what it became
            w.highPower = powerByRule(power);
            row_.power = power;
        }
        return true;
    }

    // High or Low, however a list spells it; an empty cell is High.
    static std::optional<bool> powerWord(const QString& power) {
        if (power.isEmpty()) return true;
        for (const char* word : {"High", "Hi", "H"})
            if (power.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return true;
        for (const char* word : {"Low", "Lo", "L"})
            if (power.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return false;
        return std::nullopt;
    }

    // Watts and the middle level; a row is never skipped for its power.
    static bool powerByRule(const QString& power) {
        static const QRegularExpression watts(
            QStringLiteral("^(\\d+(?:[.,]\\d*)?|[.,]\\d+)\\s*W?$"),
            QRegularExpression::CaseInsensitiveOption);
        if (const auto m = watts.match(power); m.hasMatch())
            return m.captured(1).replace(u',', u'.').toDouble() >= HighPowerWatts;
        for (const char* word : {"Mid", "Medium", "M"})
            if (power.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return false;
        return true; // a word that means nothing here: as an empty cell
    }

    bool flags(Wanted& w) {
        for (const OwnColumn& own : kOwnColumns) {
            const auto word = f_.get(own.column);
            if (!word || word->isEmpty()) continue;
            const ChannelFlag& flag = *findChannelFlag(QLatin1String(own.flag));
            const auto bit = channelFlagBit(flag, *word);
            if (!bit) return fail(CsvSkip::Flag, {QLatin1String(own.column), *word});
            w.flags << std::pair(flag.field, *bit);
        }
        return true;
    }

    const RowFields& f_;
    const BandLimits& band_;
    CsvRow& row_;
};

void put(Image& image, const ChannelChange& change) {
    applyEdit(image, change.edit());
}

// Stores what a row asks into channel n of `image`. Columns the row leaves out keep what
// a channel in use has, and give a channel not in use the values of a new channel.
void store(Image& image, int n, const Wanted& w, const BandLimits& band) {
    if (!channelInUse(image, n)) put(image, startChannel(image, n, w.rx));
    put(image, setRxFrequency(image, n, w.rx, band));
    put(image, setTxFrequency(image, n, w.tx, band));
    put(image, setTone(image, n, FieldRxTone, w.rxTone));
    if (w.tx) put(image, setTone(image, n, FieldTxTone, w.txTone));
    if (w.narrow) put(image, setFlag(image, n, FieldNarrow, *w.narrow));
    if (w.scanAddOff) put(image, setFlag(image, n, FieldScanAdd, *w.scanAddOff));
    if (w.highPower) put(image, setFlag(image, n, FieldPower, *w.highPower));
    for (const auto& [field, bit] : w.flags)
        put(image, setFlag(image, n, field, bit));
}

std::span<const quint8> record(const Image& image, int n) {
    return std::span(image).subspan(addr::channelRecord(n), addr::ChannelRecordSize);
}

} // namespace

namespace {

// A channel list: its header, read when the list is opened, then its rows one at a time.
class CsvList {
public:
    explicit CsvList(const QByteArray& bytes) : reader_(listReader(bytes)) {
        if (bytes.size() > MaxChannelCsvSize) {
            error_ = QStringLiteral("the file holds %1 bytes, more than a channel list may (%2)")
                         .arg(bytes.size())
                         .arg(MaxChannelCsvSize);
            return;
        }
        CsvRecord header;
        const bool found = nextRow(header);
        // a quote never closed took the rest of the file into one field
        if (reader_.openQuoteLine() > 0) {
            error_ = openQuoteError();
            return;
        }
        if (!found) {
            error_ = QStringLiteral("the file is empty");
            return;
        }
        width_ = int(header.fields.size());
        for (int i = 0; i < header.fields.size(); ++i)
            if (!columns_.contains(header.fields[i].trimmed().toLower()))
                columns_.insert(header.fields[i].trimmed().toLower(), i);
    }

    // Why the file is no channel list at all; empty when it is one.
    QString error() const { return error_; }
    const QHash<QString, int>& columns() const { return columns_; }
    // The column's place in a row, -1 when the header does not name it.
    int column(const char* name) const {
        return columns_.value(QString::fromLatin1(name).toLower(), -1);
    }
    bool has(const char* name) const { return column(name) >= 0; }
    // The fields the header has.
    int width() const { return width_; }

    // The next row that is not blank; false at the end of the list.
    bool nextRow(CsvRecord& record) {
        while (reader_.next(record))
            if (!record.fields.join(QString()).trimmed().isEmpty()) return true;
        return false;
    }

    // Once nextRow has returned false: why the rows read cannot be trusted, as for the
    // header.
    QString endError() const { return reader_.openQuoteLine() > 0 ? openQuoteError() : QString(); }

private:
    static CsvReader listReader(const QByteArray& bytes) {
        const QByteArray utf8 = csvUtf8(bytes);
        return CsvReader(utf8, sniffCsvSeparator(utf8));
    }

    QString openQuoteError() const {
        if (reader_.strayQuoteEndLine() > 0)
            return QStringLiteral("line %1 opens a quote that is not closed on its line; it runs "
                                  "on to line %2")
                .arg(reader_.openQuoteLine())
                .arg(reader_.strayQuoteEndLine());
        return QStringLiteral("line %1 opens a quote that is never closed")
            .arg(reader_.openQuoteLine());
    }

    CsvReader reader_;
    QString error_;
    int width_ = 0;
    QHash<QString, int> columns_;
};

} // namespace

CsvPlacement suggestedCsvPlacement(const QByteArray& bytes) {
    CsvList list(bytes);
    if (!list.error().isEmpty()) return {};
    CsvRecord first;
    const bool hasRows = list.nextRow(first);
    // a list the import refuses further down suggests nothing either
    for (CsvRecord rest; list.nextRow(rest);) {
    }
    if (!list.endError().isEmpty()) return {};
    // without a Frequency column it is no channel list either way
    if (!list.has(csvcol::Frequency)) return {};
    if (!list.has(csvcol::Location)) return {true, 1};
    if (!hasRows) return {};
    bool ok = false;
    const int location = RowFields(list.columns(), first.fields).text(csvcol::Location).toInt(&ok);
    return ok && location == 0 ? CsvPlacement{true, 1} : CsvPlacement{};
}

namespace {

// The columns a row is read from, after Location and Frequency: a row that stops before one
// of them the header names is cut short, not a row whose cells are empty.
const char* const kReadColumns[] = {
    csvcol::Duplex,    csvcol::Offset,   csvcol::Tone,         csvcol::RToneFreq,
    csvcol::CToneFreq, csvcol::DtcsCode, csvcol::DtcsPolarity, csvcol::RxDtcsCode,
    csvcol::CrossMode, csvcol::Mode,     csvcol::Skip,         csvcol::Power,
};

// The first column the header names that a row of `fields` fields lacks, among `columns`.
QString firstMissing(const CsvList& list, const QList<const char*>& columns, qsizetype fields) {
    int first = -1;
    QString name;
    for (const char* column : columns) {
        const int at = list.column(column);
        if (at >= fields && (first < 0 || at < first)) {
            first = at;
            name = QLatin1String(column);
        }
    }
    return name;
}

} // namespace

CsvImport importChannelCsv(const Image& image, const QByteArray& bytes, const BandLimits& band,
                           int channelCount, bool replace, const CsvPlacement& placement) {
    CsvImport result;
    CsvList list(bytes);
    result.error = list.error();
    if (!result.ok()) return result;
    for (const char* needed : {csvcol::Location, csvcol::Frequency}) {
        if (placement.inOrder && needed == csvcol::Location) continue;
        if (!list.has(needed)) {
            result.error =
                QStringLiteral("the first line names no %1 column").arg(QLatin1String(needed));
            return result;
        }
    }
    const int lastChannel = qMin(channelCount, addr::MaxChannels);
    const int locationColumn = list.column(csvcol::Location);
    QList<const char*> readColumns{csvcol::Frequency};
    for (const char* column : kReadColumns)
        readColumns << column;
    for (const OwnColumn& own : kOwnColumns)
        readColumns << own.column;
    const QString headerFields = QString::number(list.width());
    const int frequencyColumn = list.column(csvcol::Frequency);

    Image work = image;
    QHash<int, int> lineOfChannel;
    // the rows that decide each channel: the first that names it (a later one is a
    // duplicate, skipped)
    QHash<int, int> rowOfChannel;
    int nextInOrder = qMax(1, placement.first);
    int names = 0;
    int comments = 0;
    bool powerByRule = false;
    CsvRecord rec;
    while (list.nextRow(rec)) {
        const RowFields fields(list.columns(), rec.fields);
        CsvRow row;
        row.line = rec.line;
        row.kind = CsvRow::Skipped;
        const auto cutShort = [&](const QString& column) {
            row.skip = CsvSkip::CutShort;
            row.skipArgs = {QString::number(rec.fields.size()), headerFields, column};
        };
        const QString locationText = fields.text(csvcol::Location);
        bool ok = false;
        const int located = placement.inOrder ? 0 : locationText.toInt(&ok);
        // In file order a row takes a channel only once it is known to be stored (or to
        // empty its channel): the skipped rows of a list of several bands take none.
        const QString missing = firstMissing(list, readColumns, rec.fields.size());
        if (!placement.inOrder && rec.fields.size() <= locationColumn) {
            cutShort(QLatin1String(csvcol::Location));
        } else if (!placement.inOrder && (!ok || located < 1 || located > lastChannel)) {
            row.skip = CsvSkip::Location;
            row.skipArgs = {locationText, QString::number(channelCount)};
        } else if (!placement.inOrder && lineOfChannel.contains(located)) {
            row.location = located;
            row.skip = CsvSkip::Duplicate;
            row.skipArgs = {QString::number(lineOfChannel.value(located))};
        } else {
            if (!placement.inOrder) {
                row.location = located;
                lineOfChannel.insert(located, rec.line);
            }
            // a row that stops before a column it is read from is not one whose cells are
            // empty: more likely the end of a file cut off
            std::optional<Wanted> wanted;
            const bool noFrequency =
                rec.fields.size() > frequencyColumn && fields.text(csvcol::Frequency).isEmpty();
            if (!noFrequency && !missing.isEmpty())
                cutShort(missing);
            else if (!noFrequency && !(wanted = RowReader(fields, band, row).read()))
                row.notes.clear();
            const bool readable = noFrequency || wanted;
            const int n = placement.inOrder ? nextInOrder : located;
            // the rows after the last channel count on, to say which channel each would take
            if (readable && placement.inOrder) ++nextInOrder;
            if (readable && n > lastChannel) {
                row.skip = CsvSkip::PastLast;
                row.skipArgs = {QString::number(n), QString::number(lastChannel)};
                row.notes.clear();
                row.power.clear();
            } else if (readable) {
                row.location = n;
                if (noFrequency) {
                    // a location without a frequency holds no channel, as an empty RX
                    // frequency means everywhere else
                    put(work, clearChannel(work, n));
                    row.kind = CsvRow::Removed;
                } else {
                    store(work, n, *wanted, band);
                    decodeChannel(record(work, n), row.channel);
                    row.kind = CsvRow::Imported;
                    names += !fields.text(csvcol::Name).isEmpty();
                    comments += !fields.text(csvcol::Comment).isEmpty();
                    powerByRule = powerByRule || !row.power.isEmpty();
                }
            }
        }
        if (row.kind == CsvRow::Skipped) row.power.clear();
        // A list may have many more rows than the radio has channels: past the first
        // MaxListedCsvRows only the rows that decide a channel are kept, the rest counted.
        const bool decides = row.location > 0 && row.skip != CsvSkip::Duplicate;
        if (decides) rowOfChannel.insert(row.location, int(result.rows.size()));
        if (decides || result.rows.size() < MaxListedCsvRows)
            result.rows << row;
        else
            ++result.unlisted;
    }
    // what was read before a quote that never closes may hold pieces of other rows
    if (const QString error = list.endError(); !error.isEmpty()) {
        CsvImport refused;
        refused.error = error;
        return refused;
    }
    const auto decided = [&](int n) {
        return rowOfChannel.contains(n) && result.rows[rowOfChannel[n]].kind != CsvRow::Skipped;
    };
    // a channel whose row was skipped is not in the list either: replacing keeps nothing of
    // the old channels
    if (replace)
        for (int n = 1; n <= lastChannel; ++n) {
            if (decided(n) || !channelInUse(work, n)) continue;
            put(work, clearChannel(work, n));
            CsvRow removed;
            removed.kind = CsvRow::Removed;
            removed.location = n;
            result.rows << removed;
        }
    // said once for the list, in the order of CsvNote
    const std::pair<const char*, CsvNote> missingColumns[] = {
        {csvcol::Skip, CsvNote::NoSkipColumn},
        {csvcol::Power, CsvNote::NoPowerColumn},
        {csvcol::Mode, CsvNote::NoModeColumn},
        {csvcol::Tone, CsvNote::NoToneColumn},
    };
    for (const auto& [column, note] : missingColumns)
        if (!list.has(column)) result.notices << CsvNotice{note, {}};
    if (powerByRule)
        result.notices << CsvNotice{CsvNote::PowerRule, {QString::number(HighPowerWatts)}};
    if (names + comments > 0)
        result.notices << CsvNotice{CsvNote::NamesDropped,
                                    {QString::number(names), QString::number(comments)}};
    for (int n = 1; n <= lastChannel; ++n) {
        CsvChannel channel;
        channel.number = n;
        channel.row = rowOfChannel.value(n, -1);
        for (const CsvRow& row : std::as_const(result.rows)) {
            if (row.location != n || row.kind == CsvRow::Skipped) continue;
            channel.outcome =
                row.kind == CsvRow::Imported ? CsvChannel::Imported : CsvChannel::Emptied;
            break;
        }
        channel.inUse = decodeChannel(record(work, n), channel.channel);
        result.channels << channel;
    }
    for (int n = 1; n <= addr::MaxChannels; ++n) {
        const auto before = record(image, n);
        const auto after = record(work, n);
        if (!std::equal(before.begin(), before.end(), after.begin()))
            result.edit.push_back(
                {addr::channelRecord(n),
                 QByteArray(reinterpret_cast<const char*>(after.data()), addr::ChannelRecordSize)});
    }
    return result;
}
