/*
 * Drives radio transfers for the command-line verbs and reports on them. LinkProgress draws
 * progress on standard error, runOnEventLoop runs a LinkRunner on a QEventLoop until its finished
 * signal, and readRadio builds a ReadPipeline and runs it that way. reportBackup and
 * reportLinkResult print the outcomes. Call begin() before show(); end() or note() closes an open
 * bar line so that other output starts on a fresh line.
 */
#include "linkrun.h"

#include "cliparser.h"
#include "verbs.h"

#include "i18n/language.h"
#include "link/protocol.h"
#include "link/readpipeline.h"

#include <QDir>
#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
// The Windows runtime spells it _isatty, so the constructor can use one name on every platform.
#define isatty _isatty
#else
#include <unistd.h>
#endif

// Whether standard error (descriptor 2) is a terminal is checked once; it chooses between a
// redrawn bar and one line per quarter.
LinkProgress::LinkProgress() : terminal_(isatty(2)) {}

void LinkProgress::begin(const QString& what) {
    // Closes the previous transfer's bar line and resets the quarter count, so the quarters of the
    // new transfer are printed again.
    end();
    what_ = what;
    shown_ = false;
    lastQuarter_ = 0;
}

void LinkProgress::show(int done, int total) {
    // A zero or negative total shows nothing, which also avoids dividing by zero.
    if (total <= 0) return;
    if (terminal_) {
        constexpr int width = 40;
        // Integer division: 30 done of 120 fills 10 of the 40 cells. The leading carriage return
        // redraws the same line.
        const int filled = done * width / total;
        std::fprintf(stderr, "\r%s [%s%s] %d/%d", qPrintable(what_),
                     QByteArray(filled, '#').constData(),
                     QByteArray(width - filled, '.').constData(), done, total);
        shown_ = true;
    } else {
        // For example, 60 of 120 gives quarter 2 and prints 50%. A line is printed only when the
        // quarter rises, so each quarter appears at most once, and 0 done prints nothing.
        const int quarter = done * 4 / total;
        if (done > 0 && quarter > lastQuarter_) {
            std::fprintf(stderr, "%s: %d%%\n", qPrintable(what_), quarter * 25);
            lastQuarter_ = quarter;
        }
    }
    std::fflush(stderr);
}

void LinkProgress::end() {
    // A bar line has no newline of its own, so one is added only after a bar was drawn.
    if (terminal_ && shown_) std::fputc('\n', stderr);
    shown_ = false;
}

void LinkProgress::note(const QString& text) {
    // The bar line is ended first so the note does not run into it; the next show() redraws the
    // bar below the note.
    end();
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

LinkTimings toolLinkTimings() {
    bool number = false;
    const double scale =
        qEnvironmentVariable("K904_LINK_TIMING_SCALE").trimmed().toDouble(&number);
    return number && scale > 0 && scale < 1 ? LinkTimings().scaled(scale) : LinkTimings();
}

std::optional<LinkResult> runOnEventLoop(LinkRunner& runner, LinkProgress& progress,
                                         QEventLoop& loop) {
    std::optional<LinkResult> result;
    // Both lambdas capture this function's locals by reference.
    const QMetaObject::Connection shown =
        QObject::connect(&runner, &LinkRunner::progress, &loop,
                         [&](int done, int total) { progress.show(done, total); });
    const QMetaObject::Connection ended =
        QObject::connect(&runner, &LinkRunner::finished, &loop, [&](const LinkResult& r) {
            // The result is stored before quit(), so exec() returns with it already set.
            result = r;
            loop.quit();
        });
    // When open() fails, nothing is started, and the result stays empty unless finished had
    // already delivered one.
    if (runner.open()) {
        runner.start();
        // a result that came at once (the port failed under the start) needs no loop
        if (!result) loop.exec();
    }
    progress.end();
    // Both connections are removed before returning because their lambdas refer to locals that
    // stop existing when this function returns.
    QObject::disconnect(shown);
    QObject::disconnect(ended);
    return result;
}

RadioRead readRadio(const RadioModelList& models, const LinkSettings& settings, const QString& what,
                    bool twice) {
    RadioRead read;
    ReadPipeline reader(models, settings);
    reader.setReadTwice(twice);
    LinkProgress progress;
    progress.begin(what);
    // Each block that is read again is noted through note(), which ends the bar line first.
    QObject::connect(&reader, &ReadPipeline::reread, &reader,
                     [&](int address, const QByteArray& header) {
                         progress.note(Language().blockReadAgain.arg(
                             wire::addressText(address), wire::hexLogLine(header).trimmed()));
                     });
    QEventLoop loop;
    // An empty optional becomes a default-constructed LinkResult.
    read.result = runOnEventLoop(reader, progress, loop).value_or(LinkResult{});
    // The image and model code are taken whatever the result; callers check the result before
    // using them.
    read.image = reader.receivedImage();
    read.modelCode = reader.reportedModelCode();
    return read;
}

bool reportBackup(const BackupResult& backup) {
    if (!backup.ok()) {
        printError(Language().backupFailed.arg(backup.error));
        return false;
    }
    // The path is printed with native separators, so it shows backslashes on Windows.
    std::printf("Backup: %s\n", qPrintable(QDir::toNativeSeparators(backup.path)));
    return true;
}

int reportLinkResult(const LinkResult& result) {
    // On failure with an empty text nothing is printed, but the failure code is still returned.
    const QString text = linkResultText(Language(), result);
    if (result.ok()) {
        std::printf("%s\n", qPrintable(text));
        return exitcode::Ok;
    }
    if (!text.isEmpty()) printError(text);
    return exitcode::Failure;
}
