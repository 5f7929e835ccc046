#pragma once

// Reads a PDF back with poppler's command-line tools (poppler-utils).

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

struct PdfWord {
    QString text;
    QRectF box; // points from the page's top-left corner
};

struct PdfPage {
    QSizeF size; // points
    QList<PdfWord> words;
};

// The tools are Linux programs: the Windows build's tests cannot read their PDF files back
// with them, and `make test-windows` reads the Windows tool's printout with them instead.
#ifdef Q_OS_WIN
#define K904_SKIP_WITHOUT_PDF_TOOLS() \
    QSKIP("the pages are read back with poppler's Linux tools, which a Windows program lacks")
#else
#define K904_SKIP_WITHOUT_PDF_TOOLS() \
    do {                             \
    } while (false)
#endif

// Standard output of one of the tools; empty when it is missing or fails.
inline QString runPdfTool(const char* tool, const QStringList& args) {
    const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
    if (path.isEmpty()) return {};
    QProcess p;
    p.start(path, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfPageCount(const QString& file) {
    const QRegularExpression pages(QStringLiteral(R"(^Pages:\s+(\d+))"),
                                   QRegularExpression::MultilineOption);
    const auto m = pages.match(runPdfTool("pdfinfo", {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of one page (from 1) or of all pages (0), laid out as printed.
inline QString pdfText(const QString& file, int page = 0) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    return runPdfTool("pdftotext", args << file << QStringLiteral("-"));
}

// Every word with its box, page by page.
inline QList<PdfPage> pdfWords(const QString& file) {
    const QString html =
        runPdfTool("pdftotext", {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression tag(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfPage> pages;
    for (const auto& m : tag.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            pages.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        } else if (!pages.isEmpty()) {
            const QPointF from(m.captured(3).toDouble(), m.captured(4).toDouble());
            const QPointF to(m.captured(5).toDouble(), m.captured(6).toDouble());
            QString text = m.captured(7);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            pages.last().words.append({text, QRectF(from, to)});
        }
    }
    return pages;
}

inline bool pdfToolsPresent() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

constexpr double kPointsPerMm = 72.0 / 25.4;
