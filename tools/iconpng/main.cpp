// Renders the program's icon into the PNG sizes of the hicolor icon theme, for desktops
// and menus that do not draw SVG icons themselves:
//   k904-iconpng ICON.svg OUTDIR NAME SIZE...   writes OUTDIR/SIZExSIZE/apps/NAME.png

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char* argv[]) {
    // no screen is needed to draw into an image
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: k904-iconpng ICON.svg OUTDIR NAME SIZE...\n");
        return 2;
    }
    for (qsizetype i = 4; i < args.size(); ++i) {
        const int size = args[i].toInt();
        QImageReader reader(args[1]);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        const QString out = dir + u'/' + args[3] + QStringLiteral(".png");
        if (image.isNull() || !QDir().mkpath(dir) || !image.save(out)) {
            std::fprintf(stderr, "k904-iconpng: cannot make %s: %s\n", qPrintable(out),
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
