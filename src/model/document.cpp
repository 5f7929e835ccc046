#include "document.h"

#include "catalogue.h"
#include "filelock.h"
#include "imagedefaults.h"

Document::Document(QObject* parent) : QObject(parent) {
    data_.model = Catalogue::BuiltIn().FirstModel();
}

Document::Document(const RadioData& data, QObject* parent) : QObject(parent), data_(data) {}

template <typename F> void Document::keepingModifiedSignal(F&& change) {
    const bool before = IsModified();
    change();
    Q_EMIT historyChanged();
    if (IsModified() != before) Q_EMIT modifiedChanged(IsModified());
}

void Document::put(int address, const QByteArray& bytes) {
    for (int i = 0; i < bytes.size(); ++i)
        DataByte(data_, address + i) = quint8(bytes[i]);
    Q_EMIT bytesChanged(address, int(bytes.size()));
}

bool Document::Apply(const ImageEdit& edit, const QString& what) {
    EditHistory::Step step{what, {}};
    for (const ByteWrite& w : edit) {
        // the spare block after the image takes the settings only the file keeps
        if (!IsDataRange(w.address, w.bytes.size())) continue;
        QByteArray before;
        for (int i = 0; i < w.bytes.size(); ++i)
            before += char(DataByte(data_, w.address + i));
        if (before != w.bytes) step.ranges.push_back({w.address, before, w.bytes});
    }
    if (step.ranges.empty()) return false;
    keepingModifiedSignal([&] {
        for (const auto& range : step.ranges)
            put(range.address, range.after);
        history_.Push(std::move(step));
    });
    return true;
}

QString Document::UndoText() const {
    return CanUndo() ? history_.UndoStep().what : QString();
}

QString Document::RedoText() const {
    return CanRedo() ? history_.RedoStep().what : QString();
}

void Document::Undo() {
    if (!CanUndo()) return;
    keepingModifiedSignal([&] {
        const auto& ranges = history_.UndoStep().ranges;
        for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
            put(it->address, it->before);
        history_.StepBack();
    });
}

void Document::Redo() {
    if (!CanRedo()) return;
    keepingModifiedSignal([&] {
        for (const auto& range : history_.RedoStep().ranges)
            put(range.address, range.after);
        history_.StepForward();
    });
}

void Document::setFileName(const QString& fileName) {
    if (fileName == fileName_) return;
    fileName_ = fileName;
    Q_EMIT fileNameChanged(fileName_);
}

void Document::SetPasswords(const Passwords& passwords) {
    if (passwords == data_.passwords) return;
    data_.passwords = passwords;
    Q_EMIT passwordsChanged();
}

void Document::replaceWith(const RadioData& data, bool clean, const QString& fileName) {
    const bool otherModel = data.model != data_.model;
    const bool otherPasswords = data.passwords != data_.passwords;
    data_ = data;
    keepingModifiedSignal([&] { history_.Clear(clean); });
    setFileName(fileName);
    if (otherModel) Q_EMIT modelChanged();
    if (otherPasswords) Q_EMIT passwordsChanged();
    Q_EMIT replaced();
}

void Document::NewImage(const QDateTime& now) {
    RadioData data = data_;
    BuildNewImage(data, now);
    replaceWith(data, true, {});
}

void Document::NewImage(const QDateTime& now, const QString& modelCode, quint8 bandCode) {
    RadioData data = data_;
    data.model = Catalogue::BuiltIn().WithModel(data.model, modelCode, bandCode);
    BuildNewImage(data, now);
    replaceWith(data, true, {});
}

DataFileResult Document::Open(const QString& path) {
    RadioData data = data_;
    const DataFileResult result = OpenDataFile(data, path);
    if (result.ok()) replaceWith(data, true, path);
    return result;
}

DataFileResult Document::Load(const QByteArray& bytes, const QString& path) {
    RadioData data = data_;
    const DataFileResult result = LoadDataFile(data, bytes);
    if (result.ok()) replaceWith(data, true, path);
    return result;
}

DataFileResult Document::Save(const QString& path, const QDateTime& now) {
    DataFileResult result;
    {
        // a command-line `set` on the same file finishes before this replaces it
        const FileLock lock(path);
        result = WriteDataFile(data_, path, now);
    }
    if (!result.ok()) return result;
    keepingModifiedSignal([&] { history_.MarkClean(); });
    setFileName(path);
    return result;
}

void Document::TakeData(const RadioData& data, const QString& fileName) {
    replaceWith(data, true, fileName);
}

void Document::TakeRadioImage(const Image& received, const QString& modelCode) {
    RadioData data = data_;
    data.image = received;
    data.model = Catalogue::BuiltIn().WithModel(data.model, modelCode, received[addr::BandCode]);
    NormaliseImage(data);
    replaceWith(data, false, {});
}
