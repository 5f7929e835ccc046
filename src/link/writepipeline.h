#pragma once

#include "linkdriver.h"
#include "linkrunner.h"
#include "linktimings.h"

#include "model/backup.h"
#include "model/radiodata.h"

#include <functional>

class ReadExchange;
class WriteExchange;

// How the user asked a write to go.
struct WriteOptions {
    bool verifyAfter = true; // read the radio back and compare what was sent
    // The data's own serial number goes to the radio instead of the radio's: the factory
    // giving a radio its serial number, in factory mode only.
    bool sendDataSerial = false;
    bool operator==(const WriteOptions&) const = default;
};

// A write to the radio with its reads around it, over one port held open: check (read the
// radio, keep what it held as a backup, ask before writing a radio of another model or
// band), write (the document's image with the radio's own serial number in it), verify
// (read the radio back; the first address that differs fails the run). A radio whose
// backup cannot be kept is not written unless the caller says so (confirmNoBackup). Each
// step reports its progress; finished() gives the outcome of the whole run: the failure of
// the step that failed, with whether the radio was changed, VerifyFailed, or the write's
// own result naming the radio by its serial number. The write window, the command-line
// tool and each port of a fleet run drive it, so that every write keeps the radio's
// identity the same way.
class WritePipeline : public LinkRunner {
    Q_OBJECT
public:
    enum class Step { Check, Write, Verify, Probe };

    // `document` must outlive the pipeline and is only read: each write sends its image as
    // it is when the write starts.
    WritePipeline(const RadioData& document, const LinkSettings& settings,
                  QObject* parent = nullptr);
    ~WritePipeline() override;

    // The options of the next runs; taken at each start(). A run always reads the radio
    // first.
    void setOptions(const WriteOptions& options) { options_ = options; }
    const WriteOptions& options() const { return options_; }

    bool open() override { return driver_.open(); }
    void start() override;
    // Asks whether a radio is on the line, over the same port (ProbeExchange); finished()
    // gives the probe's result.
    void startProbe();
    void cancel() override { driver_.cancel(); }
    void close() override { driver_.close(); }
    bool isRunning() const override;
    int totalBlocks() const override { return driver_.totalBlocks(); }

    // The check read found a radio of another model or band ("K-904(VHF), 134 - 174MHz"
    // and the document's kind): true writes it all the same. Unset, nothing is written.
    std::function<bool(const QString& radioKind, const QString& documentKind)> confirmOtherRadio;

    // The check read failed (`readResult`): true writes the radio all the same, with the
    // serial number of the data (`dataSerial`) in place of its own. Unset, nothing is
    // written and the read's failure ends the run.
    std::function<bool(const LinkResult& readResult, const QString& dataSerial)> confirmUnreadRadio;

    // The check read could not be kept as a backup (`backup.error` names the folder and
    // why): true writes the radio all the same, without one. Unset or false, nothing is
    // written and the run ends as BackupFailed, the radio unchanged.
    std::function<bool(const BackupResult& backup)> confirmNoBackup;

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
    // The write completed and the radio holds `sent`: the document's image with the radio's
    // serial number, stamped with the model identity and the write time. The document
    // itself is left as it was.
    void written(const Image& sent);
    // The user would not write a radio of another kind: nothing was written, and no
    // finished() comes for this run.
    void declined();

private:
    void startStep(Step step);
    void stepFinished(const LinkResult& result);
    bool checked();
    bool checkFailed(const LinkResult& result);
    void writeAs(const Image* radioImage);
    LinkResult writtenResult(LinkResult result) const;
    const ReadExchange& reader() const;

    const RadioData& document_;
    RadioData sending_; // what the write step sends: the document as this radio gets it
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
    QString backupError_;     // the backup could not be kept and the radio was not written
};
Q_DECLARE_METATYPE(WritePipeline::Step)
