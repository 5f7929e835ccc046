#include "readpipeline.h"

#include "readexchange.h"

#include "model/writecheck.h"

ReadPipeline::ReadPipeline(const MacList& models, const LinkSettings& settings, QObject* parent)
    : LinkRunner(parent), models_(models), settings_(settings),
      driver_(std::make_unique<ReadExchange>(models, settings)) {
    connect(&driver_, &LinkDriver::progress, this, [this](int done, int total) {
        Q_EMIT progress((pass_ - 1) * total + done, TotalBlocks());
    });
    connect(&driver_, &LinkDriver::received, this, &ReadPipeline::received);
    connect(&driver_, &LinkDriver::reread, this, &ReadPipeline::reread);
    connect(&driver_, &LinkDriver::finished, this, &ReadPipeline::passFinished);
}

ReadPipeline::~ReadPipeline() = default;

int ReadPipeline::TotalBlocks() const {
    const bool twice = IsRunning() ? runTwice_ : twice_;
    return driver_.TotalBlocks() * (twice ? 2 : 1);
}

const ReadExchange& ReadPipeline::reader() const {
    return static_cast<const ReadExchange&>(driver_.exchange());
}

const Image& ReadPipeline::ReceivedImage() const {
    return reader().ReceivedImage();
}

const QString& ReadPipeline::ReportedModelCode() const {
    return reader().ReportedModelCode();
}

void ReadPipeline::Start() {
    if (IsRunning()) return;
    runTwice_ = twice_;
    startPass(1);
}

void ReadPipeline::startPass(int pass) {
    pass_ = pass;
    // a read exchange runs once: each pass has one of its own
    driver_.SwapExchange(std::make_unique<ReadExchange>(models_, settings_));
    driver_.Start();
}

void ReadPipeline::passFinished(const LinkResult& result) {
    if (result.ok() && runTwice_ && pass_ == 1) {
        first_ = reader().ReceivedImage();
        relaying_ = true;
        startPass(2);
        relaying_ = false;
        return;
    }
    LinkResult outcome = result;
    if (result.ok() && runTwice_) {
        const int address = FirstDifference(first_, reader().ReceivedImage(), addr::ImageSize);
        if (address >= 0) {
            outcome.kind = LinkResult::ReadsDiffer;
            outcome.message = &Language::readsDiffer;
            outcome.address = address;
            // the radio is as it was: the user may try again at once
            outcome.after = LinkResult::ReadyAgain;
        }
    }
    Q_EMIT finished(outcome);
}
