#pragma once

#include "model/channelcsv.h"

#include <QString>
#include <optional>

class Catalogue;
class CurrentLanguage;
class ChannelSelection;
class Document;
class Language;

// What an editor window needs from the program: the document, the current channel, the
// message texts and the language to translate itself into. Windows follow the
// document and the selection by listening to them; none refreshes another.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    // The models, bands and start-up switches.
    virtual const Catalogue& catalogue() const = 0;
    // The image being edited: windows read it and change it only through it.
    virtual Document& document() = 0;
    // The channel the channel windows and the navigation tree show.
    virtual ChannelSelection& selection() = 0;
    virtual const Language& messages() const = 0;
    // The language the program speaks: windows translate themselves from its texts, and
    // again where they stand when it changes.
    virtual const CurrentLanguage& language() const = 0;
    // A short note in the status bar, for what a store did that needs no box ("446.007 MHz
    // is off the raster; 446.00625 MHz stored").
    virtual void showStatusNote(const QString& text) = 0;
    // A paste into the channel table that skips a row or changes a value on the way: the
    // program shows the import's preview of `list` placed in file order from channel
    // `first` on, and hands back the import the user accepted, or nothing when cancelled.
    // Without a preview to show, the paste goes in as read.
    virtual std::optional<CsvImport> previewPaste(const QByteArray& list, int first,
                                                  const CsvImport& import) {
        Q_UNUSED(list);
        Q_UNUSED(first);
        return import;
    }
};
