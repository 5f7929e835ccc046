#include "document.h"

#include "imagedefaults.h"

TDocument::TDocument(TCore& core, QObject* parent) : QObject(parent), core_(core) {}

template <typename F> void TDocument::keepingModifiedSignal(F&& change) {
    const bool before = IsModified();
    change();
    Q_EMIT historyChanged();
    if (IsModified() != before) Q_EMIT modifiedChanged(IsModified());
}

void TDocument::put(int address, const QByteArray& bytes) {
    std::copy(bytes.begin(), bytes.end(), core_.All.image.begin() + address);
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

void TDocument::afterReplace(bool clean, const QString& fileName) {
    keepingModifiedSignal([&] { history_.Clear(clean); });
    setFileName(fileName);
    Q_EMIT replaced();
}

void TDocument::NewImage(const QDateTime& now) {
    BuildNewImage(core_, now);
    afterReplace(true, {});
}

void TDocument::NewImage(const QDateTime& now, const QString& modelCode, quint8 bandCode) {
    core_.ApplyModel(modelCode, bandCode, true);
    NewImage(now);
}

DataFileResult TDocument::Open(const QString& path) {
    const DataFileResult result = OpenDataFile(core_, path);
    if (result.ok()) afterReplace(true, path);
    return result;
}

DataFileResult TDocument::Load(const QByteArray& bytes, const QString& path) {
    const DataFileResult result = LoadDataFile(core_, bytes);
    if (result.ok()) afterReplace(true, path);
    return result;
}

DataFileResult TDocument::Save(const QString& path, const QDateTime& now) {
    const DataFileResult result = WriteDataFile(core_, path, now);
    if (!result.ok()) return result;
    keepingModifiedSignal([&] { history_.MarkClean(); });
    setFileName(path);
    return result;
}

void TDocument::TakeRadioImage(const Image& received, const QString& modelCode) {
    core_.All.image = received;
    core_.ApplyModel(modelCode, received[addr::BandCode], true);
    NormaliseImage(core_);
    afterReplace(false, {});
}
