/*
 * Holds the radio data, its edit history and its file name. A byte edit enters through apply and
 * becomes one undo step made of changed ranges; undo and redo write those ranges back through put,
 * which emits bytesChanged for each range. Every change to the history goes through
 * keepingModifiedSignal, so historyChanged always follows it and modifiedChanged follows only when
 * the modified state flips. New images, opened or loaded files, taken data and received radio
 * images all go through replaceWith.
 */
#include "document.h"

#include "catalogue.h"
#include "filelock.h"
#include "imagedefaults.h"

// A fresh document starts with the catalogue's first model; the rest of the data is default-built.
Document::Document(QObject* parent) : QObject(parent) {
    data_.model = Catalogue::builtIn().firstModel();
}

Document::Document(const RadioData& data, QObject* parent) : QObject(parent), data_(data) {}

// isModified is compared before and after the change; historyChanged is emitted every time, even
// when nothing flips.
template <typename F> void Document::keepingModifiedSignal(F&& change) {
    const bool before = isModified();
    change();
    Q_EMIT historyChanged();
    if (isModified() != before) Q_EMIT modifiedChanged(isModified());
}

// Writes without touching the history, so each caller must record or step the history itself.
void Document::put(int address, const QByteArray& bytes) {
    for (int i = 0; i < bytes.size(); ++i)
        dataByte(data_, address + i) = quint8(bytes[i]);
    Q_EMIT bytesChanged(address, int(bytes.size()));
}

// Only writes inside the data range whose bytes really differ become ranges, each keeping its old
// bytes for undo. An edit that changes nothing returns false and emits nothing, so no empty step
// can be undone.
bool Document::apply(const ImageEdit& edit, const QString& what) {
    EditHistory::Step step{what, {}};
    for (const ByteWrite& w : edit) {
        // the spare block after the image takes the settings only the file keeps
        if (!isDataRange(w.address, w.bytes.size())) continue;
        QByteArray before;
        for (int i = 0; i < w.bytes.size(); ++i)
            before += char(dataByte(data_, w.address + i));
        if (before != w.bytes) step.ranges.push_back({w.address, before, w.bytes});
    }
    if (step.ranges.empty()) return false;
    // The bytes are written and the step is pushed inside the wrapper, so modifiedChanged compares
    // the state after both.
    keepingModifiedSignal([&] {
        for (const auto& range : step.ranges)
            put(range.address, range.after);
        history_.push(std::move(step));
    });
    return true;
}

QString Document::undoText() const {
    return canUndo() ? history_.undoStep().what : QString();
}

QString Document::redoText() const {
    return canRedo() ? history_.redoStep().what : QString();
}

void Document::undo() {
    if (!canUndo()) return;
    keepingModifiedSignal([&] {
        const auto& ranges = history_.undoStep().ranges;
        // Ranges are restored last to first, so when two ranges of one step overlap, the oldest
        // before bytes are written last and win.
        for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
            put(it->address, it->before);
        history_.stepBack();
    });
}

void Document::redo() {
    if (!canRedo()) return;
    keepingModifiedSignal([&] {
        for (const auto& range : history_.redoStep().ranges)
            put(range.address, range.after);
        history_.stepForward();
    });
}

void Document::setFileName(const QString& fileName) {
    if (fileName == fileName_) return;
    fileName_ = fileName;
    Q_EMIT fileNameChanged(fileName_);
}

void Document::setPasswords(const Passwords& passwords) {
    if (passwords == data_.passwords) return;
    data_.passwords = passwords;
    Q_EMIT passwordsChanged();
}

void Document::replaceWith(const RadioData& data, bool clean, const QString& fileName) {
    // Both comparisons must happen before data_ is overwritten; after it, the difference would be
    // lost.
    const bool otherModel = data.model != data_.model;
    const bool otherPasswords = data.passwords != data_.passwords;
    data_ = data;
    // Callers pass clean as true for new images, opened and loaded files and taken data, and as
    // false only in takeRadioImage.
    keepingModifiedSignal([&] { history_.clear(clean); });
    setFileName(fileName);
    if (otherModel) Q_EMIT modelChanged();
    if (otherPasswords) Q_EMIT passwordsChanged();
    // Emitted last, so a listener such as the channel selection sees the new model's channel
    // count.
    Q_EMIT replaced();
}

void Document::newImage(const QDateTime& now) {
    // Keeps the current model; the overload below first switches model and band.
    RadioData data = data_;
    buildNewImage(data, now);
    replaceWith(data, true, {});
}

void Document::newImage(const QDateTime& now, const QString& modelCode, quint8 bandCode) {
    RadioData data = data_;
    data.model = Catalogue::builtIn().withModel(data.model, modelCode, bandCode);
    buildNewImage(data, now);
    replaceWith(data, true, {});
}

DataFileResult Document::open(const QString& path) {
    RadioData data = data_;
    const DataFileResult result = openDataFile(data, path);
    // On failure the copy is dropped and the document is left untouched.
    if (result.ok()) replaceWith(data, true, path);
    return result;
}

DataFileResult Document::load(const QByteArray& bytes, const QString& path) {
    RadioData data = data_;
    const DataFileResult result = loadDataFile(data, bytes);
    if (result.ok()) replaceWith(data, true, path);
    return result;
}

DataFileResult Document::save(const QString& path, const QDateTime& now) {
    DataFileResult result;
    {
        // a command-line `set` on the same file finishes before this replaces it
        const FileLock lock(path);
        result = writeDataFile(data_, path, now);
    }
    // When the write fails, the history and the file name stay as they were, so the document stays
    // modified.
    if (!result.ok()) return result;
    keepingModifiedSignal([&] { history_.markClean(); });
    setFileName(path);
    return result;
}

void Document::takeData(const RadioData& data, const QString& fileName) {
    replaceWith(data, true, fileName);
}

void Document::takeRadioImage(const Image& received, const QString& modelCode) {
    RadioData data = data_;
    data.image = received;
    // The band code the radio sent decides the band limits, as it does when a file is loaded.
    data.model = Catalogue::builtIn().withModel(data.model, modelCode, received[addr::BandCode]);
    normaliseImage(data);
    replaceWith(data, false, {});
}
