#include "linkrun.h"

#include "cliparser.h"
#include "verbs.h"

#include "i18n/language.h"
#include "link/linkdriver.h"
#include "link/readexchange.h"
#include "model/backup.h"

#include <QDir>
#include <QEventLoop>
#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

namespace {

class TProgressView {
public:
    explicit TProgressView(const QString& what) : what_(what), terminal_(isatty(2)) {}

    void Show(int done, int total) {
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

    void End() {
        if (terminal_ && shown_) std::fputc('\n', stderr);
    }

private:
    QString what_;
    bool terminal_;
    bool shown_ = false;
    int lastQuarter_ = 0;
};

} // namespace

TLinkResult RunLinkExchange(std::unique_ptr<TExchange> exchange, const QString& what,
                            const std::function<void(const TExchange&)>& ended) {
    TLinkDriver driver(std::move(exchange));
    TProgressView view(what);
    QEventLoop loop;
    TLinkResult result;
    QObject::connect(&driver, &TLinkDriver::progress, &driver,
                     [&](int done, int total) { view.Show(done, total); });
    QObject::connect(&driver, &TLinkDriver::finished, &driver, [&](const TLinkResult& r) {
        result = r;
        loop.quit();
    });
    if (!driver.Open()) return result;
    driver.Start();
    loop.exec();
    view.End();
    if (ended) ended(driver.Exchange());
    return result;
}

TRadioRead ReadRadio(TCore& core, const QString& what) {
    TRadioRead read;
    read.result = RunLinkExchange(std::make_unique<TReadExchange>(core), what,
                                  [&](const TExchange& exchange) {
                                      const auto& r = static_cast<const TReadExchange&>(exchange);
                                      read.image = r.ReceivedImage();
                                      read.modelCode = r.ReportedModelCode();
                                  });
    return read;
}

bool KeepReadBackup(const TCore& core, const TRadioRead& read, const QDateTime& when) {
    const TBackupResult backup = KeepBackup(core.FrqList, read.image, read.modelCode, when);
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
