#pragma once

#include "channel.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A channel plan: the frequencies a licence or a customer allows, as a channel list in
// the layout File > Export Channels writes. A row allows its RX frequency and its TX
// frequency (none when it only receives), a width and power no higher than its own, and
// the tones it names. Rows are not tied to a channel, so a plan may hold any number.
struct PlanRow {
    int line = 0; // in the plan file, from 1
    qint64 rx = 0;
    Frequency tx;        // empty: the plan allows no transmitting there
    QString rxTone;      // empty: any RX tone
    QString txTone;      // empty: any TX tone
    bool narrow = false; // only narrow channels (Mode NFM)
    bool lowPower = false;
};

struct ChannelPlan {
    QString error; // the file is not a channel list at all
    QList<PlanRow> rows;
    // Rows that allow nothing, with why, as "line 4: mode "AM" is not FM or NFM".
    QStringList skipped;
    bool ok() const { return error.isEmpty(); }
};

// Reads a plan from the bytes of a channel list file.
ChannelPlan readChannelPlan(const QByteArray& bytes);
