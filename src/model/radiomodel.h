#pragma once

#include <QString>
#include <QStringList>

// One radio model the program can program.
class RadioModel {
public:
    RadioModel(const QString& code, const QString& name, qint32 channelCount, qint32 attribute)
        : code(code), name(name), channelCount(channelCount), attribute(attribute) {}

    void addBand(const QString& text) { bands.append(text); }
    void setDefaultBand(const QString& text) { defaultBand = text; }

    QString code; // four characters, as the radio reports it
    QString name;
    qint32 channelCount = 0;
    qint32 attribute = 0; // carried along; nothing uses it
    QStringList bands;
    QString defaultBand;
};
