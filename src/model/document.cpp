#include "document.h"

#include "catalogue.h"
#include "imagedefaults.h"

TDocument::TDocument(QObject* parent) : QObject(parent) {
    data_.model = TCatalogue::BuiltIn().FirstModel();
}

TDocument::TDocument(const TRadioData& data, QObject* parent) : QObject(parent), data_(data) {}

template <typename F> void TDocument::keepingModifiedSignal(F&& change) {
    const bool before = IsModified();
    change();
    Q_EMIT historyChanged();
    if (IsModified() != before) Q_EMIT modifiedChanged(IsModified());
}

void TDocument::put(int address, const QByteArray& bytes) {
    std::copy(bytes.begin(), bytes.end(), data_.image.begin() + address);
    Q_EMIT bytesChanged(address, int(bytes.size()));
}

bool TDocument::Apply(const TImageEdit& edit, const QString& what) {
    TEditHistory::Step step{what, {}};
    for (const TByteWrite& w : edit) {
        if (w.address < 0 || w.bytes.isEmpty() || w.address + w.bytes.size() > addr::ImageSize)
            continue;
        QByteArray before(reinterpret_cast<const char*>(image().data()) + w.address,
                          w.bytes.size());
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

QString TDocument::UndoText() const {
    return CanUndo() ? history_.UndoStep().what : QString();
}

QString TDocument::RedoText() const {
    return CanRedo() ? history_.RedoStep().what : QString();
}

void TDocument::Undo() {
    if (!CanUndo()) return;
    keepingModifiedSignal([&] {
        const auto& ranges = history_.UndoStep().ranges;
        for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
            put(it->address, it->before);
        history_.StepBack();
    });
}

void TDocument::Redo() {
    if (!CanRedo()) return;
    keepingModifiedSignal([&] {
        for (const auto& range : history_.RedoStep().ranges)
            put(range.address, range.after);
        history_.StepForward();
    });
}

void TDocument::setFileName(const QString& fileName) {
    if (fileName == fileName_) return;
    fileName_ = fileName;
    Q_EMIT fileNameChanged(fileName_);
}

void TDocument::SetPasswords(const TPasswords& passwords) {
    if (passwords == data_.passwords) return;
    data_.passwords = passwords;
    Q_EMIT passwordsChanged();
}

void TDocument::replaceWith(const TRadioData& data, bool clean, const QString& fileName) {
    const bool otherModel = data.model != data_.model;
    const bool otherPasswords = data.passwords != data_.passwords;
    data_ = data;
    keepingModifiedSignal([&] { history_.Clear(clean); });
    setFileName(fileName);
    if (otherModel) Q_EMIT modelChanged();
    if (otherPasswords) Q_EMIT passwordsChanged();
    Q_EMIT replaced();
}

void TDocument::NewImage(const QDateTime& now) {
    TRadioData data = data_;
    BuildNewImage(data, now);
    replaceWith(data, true, {});
}

void TDocument::NewImage(const QDateTime& now, const QString& modelCode, quint8 bandCode) {
    TRadioData data = data_;
    data.model = TCatalogue::BuiltIn().WithModel(data.model, modelCode, bandCode);
    BuildNewImage(data, now);
    replaceWith(data, true, {});
}

DataFileResult TDocument::Open(const QString& path) {
    TRadioData data = data_;
    const DataFileResult result = OpenDataFile(data, path);
    if (result.ok()) replaceWith(data, true, path);
    return result;
}

DataFileResult TDocument::Load(const QByteArray& bytes, const QString& path) {
    TRadioData data = data_;
    const DataFileResult result = LoadDataFile(data, bytes);
    if (result.ok()) replaceWith(data, true, path);
    return result;
}

DataFileResult TDocument::Save(const QString& path, const QDateTime& now) {
    const DataFileResult result = WriteDataFile(data_, path, now);
    if (!result.ok()) return result;
    keepingModifiedSignal([&] { history_.MarkClean(); });
    setFileName(path);
    return result;
}

void TDocument::TakeData(const TRadioData& data, const QString& fileName) {
    replaceWith(data, true, fileName);
}

void TDocument::TakeRadioImage(const Image& received, const QString& modelCode) {
    TRadioData data = data_;
    data.image = received;
    data.model = TCatalogue::BuiltIn().WithModel(data.model, modelCode, received[addr::BandCode]);
    NormaliseImage(data);
    replaceWith(data, false, {});
}
