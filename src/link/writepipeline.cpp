#include "writepipeline.h"

#include "probeexchange.h"
#include "readexchange.h"
#include "writeexchange.h"

#include "model/catalogue.h"
#include "model/writecheck.h"

WritePipeline::WritePipeline(const RadioData& document, const LinkSettings& settings,
                             QObject* parent)
    : LinkRunner(parent), document_(document), settings_(settings),
      driver_(std::make_unique<WriteExchange>(document, settings)),
      writer_(static_cast<const WriteExchange*>(&driver_.exchange())) {
    connect(&driver_, &LinkDriver::progress, this, &LinkRunner::progress);
    connect(&driver_, &LinkDriver::finished, this, &WritePipeline::stepFinished);
}

WritePipeline::~WritePipeline() = default;

bool WritePipeline::IsRunning() const {
    // between two steps the driver rests, but the run goes on
    return relaying_ || driver_.IsRunning();
}

void WritePipeline::Start() {
    if (IsRunning()) return;
    startStep(options_.checkBefore ? Step::Check : Step::Write);
}

void WritePipeline::StartProbe() {
    if (IsRunning()) return;
    startStep(Step::Probe);
}

void WritePipeline::startStep(Step step) {
    step_ = step;
    if (step == Step::Write) {
        if (parked_) driver_.SwapExchange(std::move(parked_));
    } else {
        std::unique_ptr<Exchange> next;
        if (step == Step::Probe)
            next = std::make_unique<ProbeExchange>(settings_);
        else
            next = std::make_unique<ReadExchange>(Catalogue::BuiltIn().Models(), settings_);
        auto previous = driver_.SwapExchange(std::move(next));
        if (previous.get() == writer_) parked_ = std::move(previous);
    }
    Q_EMIT stepStarted(step);
    driver_.Start();
}

const ReadExchange& WritePipeline::reader() const {
    return static_cast<const ReadExchange&>(driver_.exchange());
}

void WritePipeline::stepFinished(const LinkResult& result) {
    relaying_ = true;
    const bool goesOn = result.ok() && [&] {
        switch (step_) {
        case Step::Check:
            return checked();
        case Step::Write:
            sent_ = writer_->SentImage();
            Q_EMIT written(sent_);
            if (!options_.verifyAfter) return false;
            writeResult_ = result;
            startStep(Step::Verify);
            return true;
        case Step::Verify:
        case Step::Probe:
            return false;
        }
        return false;
    }();
    relaying_ = false;
    if (goesOn) return;

    LinkResult outcome = result;
    if (std::exchange(notWritten_, false)) outcome = LinkResult{}; // Cancelled, no message
    if (result.ok() && step_ == Step::Verify) {
        // the write's own result, once the radio is known to hold what was sent
        outcome = writeResult_;
        const int address = FirstDifference(sent_, reader().ReceivedImage());
        if (address >= 0) {
            outcome.kind = LinkResult::VerifyFailed;
            outcome.message = &Language::VerifyError;
            outcome.address = address;
        }
    }
    Q_EMIT finished(outcome);
}

bool WritePipeline::checked() {
    const ReadExchange& read = reader();
    Q_EMIT radioIdentified(read.ReportedModelCode(), read.ReceivedImage());
    Q_EMIT backupKept(KeepBackup(Catalogue::BuiltIn().Bands(), read.ReceivedImage(),
                                 read.ReportedModelCode(), QDateTime::currentDateTime()));
    if (!RadioMatchesDocument(document_.model, read.ReportedModelCode(), read.ReceivedImage())) {
        const QString radioKind = RadioKindText(read.ReportedModelCode(), read.ReceivedImage());
        if (!confirmOtherRadio ||
            !confirmOtherRadio(radioKind, DocumentKindText(document_.model))) {
            Q_EMIT declined();
            return true;
        }
    }
    if (beforeWrite && !beforeWrite(read.ReceivedImage(), read.ReportedModelCode())) {
        notWritten_ = true;
        return false;
    }
    startStep(Step::Write);
    return true;
}
