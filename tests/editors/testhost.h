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
    TestHost() { document_.newImage(QDateTime(QDate(2024, 5, 1), QTime(12, 30, 0))); }
    const Catalogue& catalogue() const override { return catalogue_; }
    Document& document() override { return document_; }
    const Language& messages() const override { return messages_; }
    const CurrentLanguage& language() const override { return currentLanguage; }
    ChannelSelection& selection() override { return selection_; }
    void showStatusNote(const QString& text) override { notes << text; }

    // The start-up switches from now on; a test may give the windows other ones.
    void useCatalogue(Catalogue catalogue) { catalogue_ = std::move(catalogue); }

    // A language of the shipped files ("Chinese") used from now on: open windows translate
    // themselves again, windows created afterwards translate themselves.
    void useLanguage(const QString& name, int index = 1) { currentLanguage.choose({name, index}); }

    quint8 byte(int address) const { return document_.image()[address]; }
    QByteArray bytes(int address, int size) const {
        return QByteArray(reinterpret_cast<const char*>(document_.image().data()) + address, size);
    }
    QByteArray record(int channel) const {
        return bytes(addr::channelRecord(channel), addr::ChannelRecordSize);
    }
    // Puts bytes into the image as a file would have brought them: no undo step, not
    // modified.
    void poke(int address, const QByteArray& value) {
        RadioData data = document_.data();
        std::copy(value.begin(), value.end(), data.image.begin() + address);
        document_.takeData(data, document_.fileName());
    }

    Catalogue catalogue_;
    Document document_;
    ChannelSelection selection_{document_};
    Language messages_;
    CurrentLanguage currentLanguage{QStringLiteral(K904_RESOURCES "/")};
    QStringList notes;
};
