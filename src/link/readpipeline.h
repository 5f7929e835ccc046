#pragma once

#include "linkdriver.h"
#include "linkrunner.h"
#include "linktimings.h"

#include "model/image.h"
#include "model/maclist.h"

class ReadExchange;

// A read of the radio over one port held open: once, or twice with the two images
// compared. A block damaged on the line can still look like a good reply (a header that
// echoes the request and eight wrong bytes); the same damage twice at the same place is
// all but impossible, so two reads that agree can be trusted. Two that differ fail the run
// as ReadsDiffer at the first address that differs, and no image is handed back.
//
// Each Start() is a fresh read; progress counts the blocks of both reads.
class ReadPipeline : public LinkRunner {
    Q_OBJECT
public:
    // `models` (the catalogue's, read-only) must outlive the pipeline.
    ReadPipeline(const MacList& models, const LinkSettings& settings, QObject* parent = nullptr);
    ~ReadPipeline() override;

    // Taken at each Start().
    void SetReadTwice(bool twice) { twice_ = twice; }
    bool ReadsTwice() const { return twice_; }

    bool Open() override { return driver_.Open(); }
    void Start() override;
    void Cancel() override { driver_.Cancel(); }
    void Close() override { driver_.Close(); }
    bool IsRunning() const override { return relaying_ || driver_.IsRunning(); }
    int TotalBlocks() const override;

    // After a completed run: the image as the radio sent it and the model code it reported.
    const Image& ReceivedImage() const;
    const QString& ReportedModelCode() const;

Q_SIGNALS:
    // The bytes just received, for the read's log (HexLogLine()).
    void received(const QByteArray& bytes);
    // A block reply did not echo its request and the block is read again (LinkDriver).
    void reread(int address, const QByteArray& header);

private:
    void startPass(int pass);
    void passFinished(const LinkResult& result);
    const ReadExchange& reader() const;

    const MacList& models_;
    LinkSettings settings_;
    LinkDriver driver_;
    bool twice_ = false;
    bool runTwice_ = false; // the run under way reads twice
    int pass_ = 1;
    Image first_{};
    bool relaying_ = false;
};
