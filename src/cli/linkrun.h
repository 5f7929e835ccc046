#pragma once

#include "link/linkresult.h"
#include "link/linkrunner.h"
#include "link/linktimings.h"
#include "model/backup.h"
#include "model/radiomodellist.h"

#include <QDateTime>
#include <QEventLoop>
#include <QString>
#include <optional>

// Progress of a transfer on standard error: a bar on a terminal, a line per quarter
// otherwise. begin() names the transfer ("Reading", "Writing"); end() closes its line.
class LinkProgress {
public:
    LinkProgress();
    void begin(const QString& what);
    void show(int done, int total);
    void end();
    // A line of its own on standard error, the bar continuing under it.
    void note(const QString& text);

private:
    QString what_;
    bool terminal_;
    bool shown_ = false;
    int lastQuarter_ = 0;
};

// The waits of the link for this run of the tool: the radio's own, unless
// K904_LINK_TIMING_SCALE holds a number above 0 and below 1, by which the tool's own tests
// shorten every wait against the virtual radio. Anything else there is ignored, so that a
// stray value never gives a real radio less time than it needs.
LinkTimings toolLinkTimings();

// Opens `runner` and runs it once on `loop` until it gives its result, showing its
// progress. Empty when the loop was ended otherwise (the caller quit it).
std::optional<LinkResult> runOnEventLoop(LinkRunner& runner, LinkProgress& progress,
                                         QEventLoop& loop);

// A whole read of the radio: how it ended and, when it completed, the bytes as the radio
// sent them and the model code it reported. `what` names the transfer for the progress.
// `twice` reads the radio a second time and fails the read (ReadsDiffer) unless both agree.
// A block read again because its reply did not echo the request is noted on standard error.
struct RadioRead {
    LinkResult result;
    Image image{};
    QString modelCode;
};
RadioRead readRadio(const RadioModelList& models, const LinkSettings& settings, const QString& what,
                    bool twice = false);

// Says where a read was kept as a backup on standard output, or why not on standard
// error. False when no backup could be written.
bool reportBackup(const BackupResult& backup);

// Prints the result's message: on standard output when it succeeded, on standard error
// otherwise. Returns the exit code.
int reportLinkResult(const LinkResult& result);
