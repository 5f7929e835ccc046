#pragma once

#include "linkdriver.h"
#include "linkrunner.h"
#include "linktimings.h"

#include "model/backup.h"
#include "model/radiodata.h"

#include <functional>

class ReadExchange;
class WriteExchange;

// The reads a write may have around it, as the user asked for them.
struct WriteOptions {
    bool checkBefore = false; // read the radio first, keep its backup, compare model and band
    bool verifyAfter = false; // read the radio back and compare what was sent
    bool operator==(const WriteOptions&) const = default;
};

// A write to the radio with its checks, over one port held open: check (read the radio,
// keep what it held as a backup, ask before writing a radio of another model or band),
// write, verify (read the radio back; the first address that differs fails the run).
// Each step reports its progress; finished() gives the outcome of the whole run: the
// failure of the step that failed, VerifyFailed, or the write's own result. The write
// window and the command-line tool both drive it.
//
// With both options off the radio sees exactly a plain write.
class WritePipeline : public LinkRunner {
    Q_OBJECT
public:
    enum class Step { Check, Write, Verify, Probe };

    // `document` must outlive the pipeline and is only read: each write sends its image as
    // it is when the write starts.
    WritePipeline(const RadioData& document, const LinkSettings& settings,
                  QObject* parent = nullptr);
    ~WritePipeline() override;

    // The options of the next runs; taken at each Start().
    void SetOptions(const WriteOptions& options) { options_ = options; }
    const WriteOptions& Options() const { return options_; }

    bool Open() override { return driver_.Open(); }
    void Start() override;
    // Asks whether a radio is on the line, over the same port (ProbeExchange); finished()
    // gives the probe's result.
    void StartProbe();
    void Cancel() override { driver_.Cancel(); }
    void Close() override { driver_.Close(); }
    bool IsRunning() const override;
    int TotalBlocks() const override { return driver_.TotalBlocks(); }

    // The check read found a radio of another model or band ("K-904(VHF), 134 - 174MHz"
    // and the document's kind): true writes it all the same. Unset, nothing is written.
    std::function<bool(const QString& radioKind, const QString& documentKind)> confirmOtherRadio;

    // After the check, before the write of a radio that passed it (`radioImage` as the
    // radio sent it): the caller may put what this radio is to receive into the document.
    // False writes nothing: the run ends as Cancelled. Unset, the write goes on.
    std::function<bool(const Image& radioImage, const QString& radioModelCode)> beforeWrite;

Q_SIGNALS:
    void stepStarted(WritePipeline::Step step);
    // The check read completed: the radio's model code and its image as it sent it.
    void radioIdentified(const QString& modelCode, const Image& image);
    // The check read's bytes were kept as a backup, or could not be (`backup.error`).
    void backupKept(const BackupResult& backup);
    // The write completed and the radio holds `sent`, stamped with the model identity and
    // the write time; the caller puts the stamp into the document.
    void written(const Image& sent);
    // The user would not write a radio of another kind: nothing was written, and no
    // finished() comes for this run.
    void declined();

private:
    void startStep(Step step);
    void stepFinished(const LinkResult& result);
    bool checked();
    const ReadExchange& reader() const;

    const RadioData& document_;
    LinkSettings settings_;
    LinkDriver driver_;
    const WriteExchange* writer_;
    // the write exchange while the driver reads, so the next radio is written by the same one
    std::unique_ptr<Exchange> parked_;
    WriteOptions options_;
    Step step_ = Step::Write;
    LinkResult writeResult_;
    Image sent_{};
    bool relaying_ = false;
    bool notWritten_ = false; // beforeWrite said no
};
Q_DECLARE_METATYPE(WritePipeline::Step)
