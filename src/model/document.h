#pragma once

#include "datafile.h"
#include "edithistory.h"

#include <QDateTime>
#include <QObject>

// The radio image being edited, with its model, band, spare block, password and file
// name. Every
// change to the image bytes goes through Apply (or Write), which records an undo step,
// makes the document modified and says which bytes changed; the views listen instead of
// refreshing each other. New, Open and a completed read replace the whole image with one
// replaced() signal and start a fresh history.
//
// "Modified" is the changed flag the user is asked about before the edits could be lost:
// the history is not at the step last saved.
class Document : public QObject {
    Q_OBJECT
public:
    // The first model of the catalogue with an image of zeros, until New or Open.
    explicit Document(QObject* parent = nullptr);
    // A document that starts from `data`: clean, with no file name and no history.
    explicit Document(const RadioData& data, QObject* parent = nullptr);

    // Read freely; change only through this object.
    const RadioData& data() const { return data_; }
    const Image& image() const { return data_.image; }
    // Model, band, band limits and channel count.
    const ModelIdentity& model() const { return data_.model; }
    const Passwords& passwords() const { return data_.passwords; }

    // The password window's fields; not part of the image, so no undo step and no change
    // to the modified state.
    void setPasswords(const Passwords& passwords);

    // One user action: writes the ranges as one undo step named `what`. Ranges that hold
    // those bytes already are left out; false (and no step) when nothing changes. An
    // address from addr::SpareBlock on is a byte of the spare block.
    bool apply(const ImageEdit& edit, const QString& what);
    bool write(int address, const QByteArray& bytes, const QString& what) {
        return apply({{address, bytes}}, what);
    }

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // The name of the step Undo / Redo would take; empty when there is none.
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();

    bool isModified() const { return !history_.isClean(); }
    const QString& fileName() const { return fileName_; }

    // A new image of the current model and band, or of another one when `modelCode` is
    // given; no file name, not modified.
    void newImage(const QDateTime& now);
    void newImage(const QDateTime& now, const QString& modelCode, quint8 bandCode);
    // Reads a data file. A failure changes nothing, the file name included.
    DataFileResult open(const QString& path);
    // Takes the bytes of a data file already read (a file dropped or restored); the file
    // name becomes `path`.
    DataFileResult load(const QByteArray& bytes, const QString& path);
    // Writes the data file; on success the file name becomes `path` and the document is
    // clean. On failure nothing changes.
    DataFileResult save(const QString& path, const QDateTime& now);
    // The whole document from data prepared elsewhere, taken as it is (not normalised):
    // clean, with no history; the file name becomes `fileName`.
    void takeData(const RadioData& data, const QString& fileName = {});
    // The 432 bytes a complete read brought, with the model code the radio reported: the
    // model and band follow the radio, the image is normalised, there is no file name and
    // the document is modified until saved.
    void takeRadioImage(const Image& received, const QString& modelCode);

Q_SIGNALS:
    // Bytes [address, address + size) of the image (or of the spare block after it) were
    // changed by an edit, an undo or a redo.
    void bytesChanged(int address, int size);
    // The whole image, and possibly model and band, were replaced.
    void replaced();
    void modifiedChanged(bool modified);
    // What Undo and Redo can do has changed.
    void historyChanged();
    void fileNameChanged(const QString& fileName);
    // Another model or band came with a replace; replaced() follows.
    void modelChanged();
    void passwordsChanged();

private:
    void put(int address, const QByteArray& bytes);
    void setFileName(const QString& fileName);
    // Takes `data` as the whole document, then says what changed.
    void replaceWith(const RadioData& data, bool clean, const QString& fileName);
    template <typename F> void keepingModifiedSignal(F&& change);

    RadioData data_;
    EditHistory history_;
    QString fileName_;
};
