// The import preview of a channel list, opened and drawn once: run it under
// `/usr/bin/time -v` to see what a long list costs in memory (peak resident size) and
// time. A program to run by hand, not a test.
//
//   k904-import-bench LIST.csv
#include "app/importpreview.h"
#include "model/catalogue.h"
#include "model/imagedefaults.h"
#include "model/radiodata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: k904-import-bench LIST.csv\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const QByteArray csv = file.readAll();
    RadioData data;
    data.model = Catalogue::builtIn().firstModel();
    buildNewImage(data, QDateTime::currentDateTime());

    QElapsedTimer timer;
    timer.start();
    ImportPreviewDialog preview(data.image, data.model.band, data.model.channelCount, csv,
                                WindowTexts());
    preview.show();
    QApplication::processEvents();
    const auto* table = preview.findChild<QTableWidget*>(QStringLiteral("sgPreview"));
    const auto* summary = preview.findChild<QLabel*>(QStringLiteral("lSummary"));
    std::printf("%d table rows, %lld ms: %s\n", table ? table->rowCount() : -1,
                qint64(timer.elapsed()), qPrintable(summary ? summary->text() : QString()));
    return 0;
}
