#pragma once

// A document of a new image, the channel selection and the host the editor windows talk
// to, without a main window.

#include "editors/editorhost.h"
#include "editors/editorwindow.h"
#include "i18n/language.h"
#include "model/addresses.h"
#include "model/channelselection.h"
#include "model/core.h"
#include "model/document.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

class TestHost : public TEditorHost {
public:
    TestHost() {
        core.StartUp(QStringLiteral("/nonexistent/"));
        core.ApplyFirstModel();
        document.NewImage(QDateTime(QDate(2024, 5, 1), QTime(12, 30, 0)));
    }
    TCore& Core() override { return core; }
    TDocument& Document() override { return document; }
    const TLanguage& Messages() const override { return messages; }
    QString LanguageFile() const override { return languageFile; }
    TChannelSelection& Selection() override { return selection; }
    void ShowStatusNote(const QString& text) override { notes << text; }

    // A language used from now on: windows created afterwards translate themselves.
    void UseLanguage(const QString& file) {
        languageFile = file;
        core.All.LanguageIndex = 1;
    }

    quint8 byte(int address) const { return document.image()[address]; }
    QByteArray bytes(int address, int size) const {
        return QByteArray(reinterpret_cast<const char*>(document.image().data()) + address, size);
    }
    QByteArray record(int channel) const {
        return bytes(addr::channel(channel), addr::ChannelRecordSize);
    }
    // Puts bytes into the image as a file or a read would have brought them.
    void poke(int address, const QByteArray& value) {
        std::copy(value.begin(), value.end(), core.All.image.begin() + address);
    }

    TCore core;
    TDocument document{core};
    TChannelSelection selection{document};
    TLanguage messages;
    QString languageFile;
    QStringList notes;
};
