#pragma once

// A document of a new image, the channel selection and the host the editor windows talk
// to, without a main window.

#include "editors/editorhost.h"
#include "editors/editorwindow.h"
#include "i18n/language.h"
#include "model/addresses.h"
#include "model/channelselection.h"
#include "model/catalogue.h"
#include "model/document.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

class TestHost : public TEditorHost {
public:
    TestHost() { document.NewImage(QDateTime(QDate(2024, 5, 1), QTime(12, 30, 0))); }
    const TCatalogue& Catalogue() const override { return catalogue; }
    TDocument& Document() override { return document; }
    const TLanguage& Messages() const override { return messages; }
    QString LanguageFile() const override { return languageFile; }
    bool Translating() const override { return translating; }
    TChannelSelection& Selection() override { return selection; }
    void ShowStatusNote(const QString& text) override { notes << text; }

    // A language used from now on: windows created afterwards translate themselves.
    void UseLanguage(const QString& file) {
        languageFile = file;
        translating = true;
    }

    quint8 byte(int address) const { return document.image()[address]; }
    QByteArray bytes(int address, int size) const {
        return QByteArray(reinterpret_cast<const char*>(document.image().data()) + address, size);
    }
    QByteArray record(int channel) const {
        return bytes(addr::channel(channel), addr::ChannelRecordSize);
    }
    // Puts bytes into the image as a file would have brought them: no undo step, not
    // modified.
    void poke(int address, const QByteArray& value) {
        TRadioData data = document.Data();
        std::copy(value.begin(), value.end(), data.image.begin() + address);
        document.TakeData(data, document.FileName());
    }

    // The start-up switches; a test may give the windows other ones.
    TCatalogue catalogue;
    TDocument document;
    TChannelSelection selection{document};
    TLanguage messages;
    QString languageFile;
    bool translating = false;
    QStringList notes;
};
