#include "linkrun.h"

#include "cliparser.h"
#include "verbs.h"

#include "i18n/language.h"
#include "link/linkdriver.h"
#include "link/readexchange.h"

#include <QDir>
#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

TLinkProgress::TLinkProgress() : terminal_(isatty(2)) {}

void TLinkProgress::Begin(const QString& what) {
    End();
    what_ = what;
    shown_ = false;
    lastQuarter_ = 0;
}

void TLinkProgress::Show(int done, int total) {
    if (total <= 0) return;
    if (terminal_) {
        constexpr int width = 40;
        const int filled = done * width / total;
        std::fprintf(stderr, "\r%s [%s%s] %d/%d", qPrintable(what_),
                     QByteArray(filled, '#').constData(),
                     QByteArray(width - filled, '.').constData(), done, total);
        shown_ = true;
    } else {
        const int quarter = done * 4 / total;
        if (done > 0 && quarter > lastQuarter_) {
            std::fprintf(stderr, "%s: %d%%\n", qPrintable(what_), quarter * 25);
            lastQuarter_ = quarter;
        }
    }
    std::fflush(stderr);
}

void TLinkProgress::End() {
    if (terminal_ && shown_) std::fputc('\n', stderr);
    shown_ = false;
}

TLinkTimings ToolLinkTimings() {
    static const TLinkTimings timings = [] {
        bool number = false;
        const double scale =
            qEnvironmentVariable("K904_LINK_TIMING_SCALE").trimmed().toDouble(&number);
        return number && scale > 0 && scale < 1 ? TLinkTimings().Scaled(scale) : TLinkTimings();
    }();
    return timings;
}

std::optional<TLinkResult> RunOnEventLoop(TLinkRunner& runner, TLinkProgress& progress,
                                          QEventLoop& loop) {
    std::optional<TLinkResult> result;
    const QMetaObject::Connection shown =
        QObject::connect(&runner, &TLinkRunner::progress, &loop,
                         [&](int done, int total) { progress.Show(done, total); });
    const QMetaObject::Connection ended =
        QObject::connect(&runner, &TLinkRunner::finished, &loop, [&](const TLinkResult& r) {
            result = r;
            loop.quit();
        });
    if (runner.Open()) {
        runner.Start();
        // a result that came at once (the port failed under the start) needs no loop
        if (!result) loop.exec();
    }
    progress.End();
    QObject::disconnect(shown);
    QObject::disconnect(ended);
    return result;
}

TRadioRead ReadRadio(const TMacList& models, const TLinkSettings& settings, const QString& what) {
    TRadioRead read;
    TLinkDriver driver(std::make_unique<TReadExchange>(models, settings));
    TLinkProgress progress;
    progress.Begin(what);
    QEventLoop loop;
    read.result = RunOnEventLoop(driver, progress, loop).value_or(TLinkResult{});
    const auto& exchange = static_cast<const TReadExchange&>(driver.Exchange());
    read.image = exchange.ReceivedImage();
    read.modelCode = exchange.ReportedModelCode();
    return read;
}

bool ReportBackup(const TBackupResult& backup) {
    if (!backup.ok()) {
        PrintError(TLanguage().BackupError.arg(backup.error));
        return false;
    }
    std::printf("Backup: %s\n", qPrintable(QDir::toNativeSeparators(backup.path)));
    return true;
}

int ReportLinkResult(const TLinkResult& result) {
    const QString text = LinkResultText(TLanguage(), result);
    if (result.ok()) {
        std::printf("%s\n", qPrintable(text));
        return exitcode::Ok;
    }
    if (!text.isEmpty()) PrintError(text);
    return exitcode::Failure;
}
