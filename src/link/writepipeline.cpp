#include "writepipeline.h"

#include "probeexchange.h"
#include "readexchange.h"
#include "writeexchange.h"

#include "model/catalogue.h"
#include "model/fleetimage.h"
#include "model/settings.h"
#include "model/writecheck.h"

namespace {

QString serialOf(const Image& image) {
    return settingText(image, *findSetting(setting::Serial)).trimmed();
}

} // namespace

WritePipeline::WritePipeline(const RadioData& document, const LinkSettings& settings,
                             QObject* parent)
    : LinkRunner(parent), document_(document), sending_(document), settings_(settings),
      driver_(std::make_unique<WriteExchange>(sending_, settings)),
      writer_(static_cast<const WriteExchange*>(&driver_.exchange())) {
    connect(&driver_, &LinkDriver::progress, this, &LinkRunner::progress);
    connect(&driver_, &LinkDriver::finished, this, &WritePipeline::stepFinished);
}

WritePipeline::~WritePipeline() = default;

bool WritePipeline::isRunning() const {
    // between two steps the driver rests, but the run goes on
    return relaying_ || driver_.isRunning();
}

void WritePipeline::start() {
    if (isRunning()) return;
    // a port that went away under the last run (radio or cable gone) is opened again; if it
    // cannot be, the driver gives that result, as the check's: nothing was written
    step_ = Step::Check;
    if (!driver_.isOpen() && !driver_.open()) return;
    startStep(Step::Check);
}

void WritePipeline::startProbe() {
    if (isRunning()) return;
    startStep(Step::Probe);
}

void WritePipeline::startStep(Step step) {
    step_ = step;
    if (step == Step::Write) {
        if (parked_) driver_.swapExchange(std::move(parked_));
    } else {
        std::unique_ptr<Exchange> next;
        if (step == Step::Probe)
            next = std::make_unique<ProbeExchange>(settings_);
        else
            next = std::make_unique<ReadExchange>(Catalogue::builtIn().models(), settings_);
        auto previous = driver_.swapExchange(std::move(next));
        if (previous.get() == writer_) parked_ = std::move(previous);
    }
    Q_EMIT stepStarted(step);
    driver_.start();
}

const ReadExchange& WritePipeline::reader() const {
    return static_cast<const ReadExchange&>(driver_.exchange());
}

void WritePipeline::stepFinished(const LinkResult& result) {
    relaying_ = true;
    const bool goesOn = [&] {
        switch (step_) {
        case Step::Check:
            return result.ok() ? checked() : checkFailed(result);
        case Step::Write:
            if (!result.ok()) return false;
            sent_ = writer_->sentImage();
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
    switch (step_) {
    case Step::Check:
        if (const QString error = std::exchange(backupError_, {}); !error.isEmpty()) {
            outcome = LinkResult{};
            outcome.kind = LinkResult::BackupFailed;
            outcome.message = &Language::backupFailed;
            outcome.detail = error;
            // the user may free the folder and write the radio again
            outcome.after = LinkResult::ReadyAgain;
        }
        // nothing has been sent to the radio's memory yet
        if (!outcome.ok() && outcome.kind != LinkResult::Cancelled)
            outcome.written = LinkResult::Unchanged;
        break;
    case Step::Write:
        outcome = writtenResult(outcome);
        break;
    case Step::Verify:
        if (result.ok()) {
            // the write's own result, once the radio is known to hold what was sent
            outcome = writtenResult(writeResult_);
            const int address = firstDifference(sent_, reader().receivedImage());
            if (address >= 0) {
                outcome.kind = LinkResult::VerifyFailed;
                outcome.message = &Language::verifyFailed;
                outcome.address = address;
            }
        }
        break;
    case Step::Probe:
        break;
    }
    Q_EMIT finished(outcome);
}

LinkResult WritePipeline::writtenResult(LinkResult result) const {
    if (result.ok()) {
        result.serial = serialOf(sent_);
        const bool verified = options_.verifyAfter;
        if (result.serial.isEmpty())
            result.message = verified ? &Language::writeVerified : &Language::writeComplete;
        else
            result.message = verified ? &Language::serialVerified : &Language::serialWritten;
    } else if (result.kind != LinkResult::Cancelled) {
        // a frame that left may have been stored, acknowledged or not
        if (writer_->framesSent() > 0) {
            result.written = LinkResult::HalfWritten;
            // the radio must be written again: the window stays ready for it
            result.after = LinkResult::ReadyAgain;
        } else {
            result.written = LinkResult::Unchanged;
        }
    }
    return result;
}

bool WritePipeline::checked() {
    const ReadExchange& read = reader();
    const Image radioImage = read.receivedImage();
    const QString radioCode = read.reportedModelCode();
    Q_EMIT radioIdentified(radioCode, radioImage);
    const BackupResult backup = keepBackup(Catalogue::builtIn().bands(), radioImage, radioCode,
                                           QDateTime::currentDateTime());
    Q_EMIT backupKept(backup);
    // what the radio held could not be got back after the write: only the user may choose
    // to lose it
    if (!backup.ok() && !(confirmNoBackup && confirmNoBackup(backup))) {
        backupError_ = backup.error;
        return false;
    }
    if (!radioMatchesDocument(document_.model, radioCode, radioImage)) {
        const QString radioKind = radioKindText(radioCode, radioImage);
        if (!confirmOtherRadio ||
            !confirmOtherRadio(radioKind, documentKindText(document_.model))) {
            Q_EMIT declined();
            return true;
        }
    }
    if (beforeWrite && !beforeWrite(radioImage, radioCode)) {
        notWritten_ = true;
        return false;
    }
    writeAs(&radioImage);
    return true;
}

bool WritePipeline::checkFailed(const LinkResult& result) {
    // with the port itself gone there is nothing to write to
    if (result.kind == LinkResult::Cancelled || result.kind == LinkResult::PortFailed ||
        result.kind == LinkResult::DeviceGone || !confirmUnreadRadio)
        return false;
    if (!confirmUnreadRadio(result, serialOf(document_.image))) return false;
    writeAs(nullptr);
    return true;
}

void WritePipeline::writeAs(const Image* radioImage) {
    // the document as it is now; the radio keeps its own serial number unless the factory
    // gives it one, or the radio could not be read
    sending_ = document_;
    if (radioImage && !options_.sendDataSerial) keepRadioSerial(sending_.image, *radioImage);
    startStep(Step::Write);
}
