#pragma once

#include "linkdriver.h"
#include "linkrunner.h"
#include "linktimings.h"

#include "model/image.h"
#include "model/radiomodellist.h"

class ReadExchange;

// A read of the radio over one port held open: once, or twice with the two images
// compared. A block damaged on the line can still look like a good reply (a header that
// echoes the request and eight wrong bytes); the same damage twice at the same place is
// all but impossible, so two reads that agree can be trusted. Two that differ fail the run
// as ReadsDiffer at the first address that differs, and no image is handed back.
//
// Each start() is a fresh read; progress counts the blocks of both reads.
class ReadPipeline : public LinkRunner {
    Q_OBJECT
public:
    // `models` (the catalogue's, read-only) must outlive the pipeline.
    ReadPipeline(const RadioModelList& models, const LinkSettings& settings,
                 QObject* parent = nullptr);
    ~ReadPipeline() override;

    // Taken at each start().
    void setReadTwice(bool twice) { twice_ = twice; }
    bool readsTwice() const { return twice_; }

    bool open() override { return driver_.open(); }
    void start() override;
    void cancel() override { driver_.cancel(); }
    void close() override { driver_.close(); }
    bool isRunning() const override { return relaying_ || driver_.isRunning(); }
    int totalBlocks() const override;

    // After a completed run: the image as the radio sent it and the model code it reported.
    const Image& receivedImage() const;
    const QString& reportedModelCode() const;

Q_SIGNALS:
    // The bytes just received, for the read's log (hexLogLine()).
    void received(const QByteArray& bytes);
    // A block reply did not echo its request and the block is read again (LinkDriver).
    void reread(int address, const QByteArray& header);

private:
    void startPass(int pass);
    void passFinished(const LinkResult& result);
    const ReadExchange& reader() const;

    const RadioModelList& models_;
    LinkSettings settings_;
    LinkDriver driver_;
    bool twice_ = false;
    bool runTwice_ = false; // the run under way reads twice
    int pass_ = 1;
    Image first_{};
    bool relaying_ = false;
};
