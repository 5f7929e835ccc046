/*
 * Runs one or two read passes over one LinkDriver, swapping a fresh ReadExchange in for each pass.
 * The driver's signals are passed on, with progress offset by the pass so that both reads share
 * one total. passFinished starts pass two after a good first pass, keeping its image in first_,
 * then compares the two images and turns any difference into ReadsDiffer.
 */
#include "readpipeline.h"

#include "readexchange.h"

#include "model/writecheck.h"

ReadPipeline::ReadPipeline(const RadioModelList& models, const LinkSettings& settings,
                           QObject* parent)
    : LinkRunner(parent), models_(models), settings_(settings),
      driver_(std::make_unique<ReadExchange>(models, settings)) {
    connect(&driver_, &LinkDriver::progress, this, [this](int done, int total) {
        // With 54 blocks a pass, block 5 of pass 2 reports 59 of 108.
        Q_EMIT progress((pass_ - 1) * total + done, totalBlocks());
    });
    connect(&driver_, &LinkDriver::received, this, &ReadPipeline::received);
    connect(&driver_, &LinkDriver::reread, this, &ReadPipeline::reread);
    connect(&driver_, &LinkDriver::finished, this, &ReadPipeline::passFinished);
}

ReadPipeline::~ReadPipeline() = default;

int ReadPipeline::totalBlocks() const {
    // While running, the choice taken at start() is used, so setReadTwice cannot change a run's
    // total.
    const bool twice = isRunning() ? runTwice_ : twice_;
    return driver_.totalBlocks() * (twice ? 2 : 1);
}

const ReadExchange& ReadPipeline::reader() const {
    // The driver only ever holds ReadExchanges, from the constructor and from startPass.
    return static_cast<const ReadExchange&>(driver_.exchange());
}

const Image& ReadPipeline::receivedImage() const {
    return reader().receivedImage();
}

const QString& ReadPipeline::reportedModelCode() const {
    return reader().reportedModelCode();
}

void ReadPipeline::start() {
    if (isRunning()) return;
    runTwice_ = twice_;
    startPass(1);
}

void ReadPipeline::startPass(int pass) {
    pass_ = pass;
    // a read exchange runs once: each pass has one of its own
    driver_.swapExchange(std::make_unique<ReadExchange>(models_, settings_));
    driver_.start();
}

void ReadPipeline::passFinished(const LinkResult& result) {
    if (result.ok() && runTwice_ && pass_ == 1) {
        first_ = reader().receivedImage();
        // Keeps isRunning true between the end of pass one and the start of pass two.
        relaying_ = true;
        startPass(2);
        relaying_ = false;
        return;
    }
    LinkResult outcome = result;
    if (result.ok() && runTwice_) {
        // A negative address means the two images agree.
        const int address = firstDifference(first_, reader().receivedImage(), addr::ImageSize);
        if (address >= 0) {
            outcome.kind = LinkResult::ReadsDiffer;
            outcome.message = &Language::readsDiffer;
            outcome.address = address;
            // the radio is as it was: the user may try again at once
            outcome.after = LinkResult::ReadyAgain;
        }
    }
    // A failed pass or a single read is passed on unchanged.
    Q_EMIT finished(outcome);
}
