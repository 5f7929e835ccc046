#pragma once

// A document of a new image, the channel selection and the host the editor windows talk
// to, without a main window.

#include "editors/editorhost.h"
#include "editors/editorwindow.h"
#include "i18n/currentlanguage.h"
#include "i18n/language.h"
#include "model/addresses.h"
#include "model/catalogue.h"
#include "model/channelselection.h"
#include "model/document.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

class TestHost : public EditorHost {
public:
    TestHost() { document_.NewImage(QDateTime(QDate(2024, 5, 1), QTime(12, 30, 0))); }
    const Catalogue& catalogue() const override { return catalogue_; }
    Document& document() override { return document_; }
    const Language& Messages() const override { return messages; }
    const CurrentLanguage& language() const override { return currentLanguage; }
    ChannelSelection& Selection() override { return selection; }
    void ShowStatusNote(const QString& text) override { notes << text; }

    // The start-up switches from now on; a test may give the windows other ones.
    void UseCatalogue(Catalogue catalogue) { catalogue_ = std::move(catalogue); }

    // A language of the shipped files ("Chinese") used from now on: open windows translate
    // themselves again, windows created afterwards translate themselves.
    void UseLanguage(const QString& name, int index = 1) { currentLanguage.choose({name, index}); }

    quint8 byte(int address) const { return document_.image()[address]; }
    QByteArray bytes(int address, int size) const {
        return QByteArray(reinterpret_cast<const char*>(document_.image().data()) + address, size);
    }
    QByteArray record(int channel) const {
        return bytes(addr::ChannelRecord(channel), addr::ChannelRecordSize);
    }
    // Puts bytes into the image as a file would have brought them: no undo step, not
    // modified.
    void poke(int address, const QByteArray& value) {
        RadioData data = document_.Data();
        std::copy(value.begin(), value.end(), data.image.begin() + address);
        document_.TakeData(data, document_.FileName());
    }

    Catalogue catalogue_;
    Document document_;
    ChannelSelection selection{document_};
    Language messages;
    CurrentLanguage currentLanguage{QStringLiteral(K904_RESOURCES "/")};
    QStringList notes;
};
