#pragma once

#include "exchange.h"
#include "linkrunner.h"
#include "linkline.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

// Runs a read or write exchange over the serial line: feeds it the line's bytes, drain
// notices and errors and the firing of its timers, and carries out what it answers. The
// read and write windows and the command-line tool each sit on one driver:
//
//   LinkDriver driver(std::make_unique<ReadExchange>(models, settings));
//   connect(&driver, &LinkDriver::progress, ...);   // blocks done of total
//   connect(&driver, &LinkDriver::received, ...);   // the read's log, hexLogLine()
//   connect(&driver, &LinkDriver::finished, ...);   // linkResultText(), result.after
//   if (driver.open()) ...                           // else finished(PortFailed) came
//   driver.start();                                  // the window's Ok button
//
// finished() comes once per run, after the driver has handled the event that ended it, so
// its slot may show a modal message or call start() again; delete the driver only later
// (deleteLater). The port is open from open() until close() or the driver's end.
class LinkDriver : public LinkRunner {
    Q_OBJECT
public:
    explicit LinkDriver(std::unique_ptr<Exchange> exchange, QObject* parent = nullptr);
    ~LinkDriver() override;

    // Opens the exchange's port.
    bool open() override;
    void start() override;
    void cancel() override;
    void close() override;
    bool isRunning() const override { return exchange_->isRunning(); }
    int totalBlocks() const override { return exchange_->totalBlocks(); }

    // Gives the driver another exchange for its next run and hands back the one it had, so
    // that one window can read and write over the port it holds open. Only between runs.
    std::unique_ptr<Exchange> swapExchange(std::unique_ptr<Exchange> exchange);

    bool isOpen() const { return line_->isOpen(); }
    const Exchange& exchange() const { return *exchange_; }

Q_SIGNALS:
    // The bytes just received, for the read's log (hexLogLine()).
    void received(const QByteArray& bytes);
    // The reply for the block at `address` began with `header` instead of echoing the
    // request; the block is being read again.
    void reread(int address, const QByteArray& header);

private:
    using Event = std::function<LinkActions(Exchange&)>;
    // Events that come in while actions are being carried out wait their turn, so the
    // exchange sees them one at a time and in order.
    void post(Event event);
    void carryOut(const LinkAction& action);
    void flushBuffers();

    std::unique_ptr<Exchange> exchange_;
    std::unique_ptr<LinkLine> line_;
    std::array<QTimer, LinkTimerCount> timers_;
    std::deque<Event> pending_;
    bool busy_ = false;
    std::optional<LinkResult> result_;
};
