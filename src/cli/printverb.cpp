/*
 * Implements the `print` verb: it loads the messages, either from the built-in English file or
 * from a named language file beside the program, then opens the data file, draws either the full
 * printout or the one-page channel sheet as PDF bytes, and writes those bytes to the output. The
 * language is loaded before the data file is opened because errors in opening the file are
 * described in that language.
 */
#include "cliparser.h"
#include "datafileio.h"
#include "verbs.h"

#include "i18n/filetexts.h"
#include "i18n/language.h"
#include "i18n/languagefile.h"
#include "i18n/windowtexts.h"
#include "model/catalogue.h"
#include "model/datafile.h"
#include "report/pdfexport.h"
#include "report/printfill.h"

#include <QDir>
#include <QFileInfo>

int runPrint(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the printout of a data file, as the program prints it, or its channel sheet, to a "
        "PDF file."));
    const QCommandLineOption outputOption =
        makeOutputOption(QStringLiteral("The PDF file to write."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("The language of a language file beside the program, e.g. Chinese "
                       "(Chinese.Ini). English when none is given."),
        QStringLiteral("NAME"));
    const QCommandLineOption sheetOption(
        QStringLiteral("sheet"),
        QStringLiteral("The one-page channel sheet (every channel in use as a table row, and the "
                       "key, optional, VOX, scan and DTMF settings) instead of the printout."));
    parser.addOptions({outputOption, languageOption, sheetOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    const QString syntax = QStringLiteral("print FILE -o OUT.pdf [--language NAME] [--sheet]");
    if (auto stop = parseVerbArguments(parser, args, syntax)) return *stop;
    if (parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("Give exactly one data file."), syntax);
    if (auto stop =
            requireValue(parser, outputOption, QStringLiteral("No output file given."), syntax))
        return *stop;

    RadioData data;
    // without a language the printout speaks the English the program's own printout does
    QString languageFile = builtInEnglishFile();
    Language messages;
    if (parser.isSet(languageOption)) {
        // The named language is turned into a file path inside programDir().
        languageFile = languageFilePath(programDir(), parser.value(languageOption));
        const FileResult read = loadMessages(messages, languageFile);
        // A language file that fails to load is named with native separators, and its failure is
        // described in the default Language(), since the requested messages are not available.
        if (!read.ok()) {
            printError(QStringLiteral("Language file %1: %2")
                           .arg(QDir::toNativeSeparators(languageFile),
                                describeFileResult(read, Language())));
            return exitcode::Failure;
        }
    } else {
        // The result of loading the built-in file is not checked.
        loadMessages(messages, languageFile);
    }

    const QString input = parser.positionalArguments().first();
    // Problems with the data file are described in the chosen language.
    const DataFileResult opened = openDataFile(data, input);
    if (!opened.ok()) {
        printError(QDir::toNativeSeparators(input) + QStringLiteral(": ") +
                   describeDataFileResult(opened, messages));
        return exitcode::Failure;
    }
    // The window labels come from the same language file as the messages, so labels and messages
    // share one language.
    const WindowTexts texts(languageFile);
    QByteArray pdf;
    if (parser.isSet(sheetOption)) {
        // The sheet is given only the input's file name, without its directory.
        pdf = channelSheetPdfBytes(
            buildChannelSheet(data, QFileInfo(input).fileName(), texts, Catalogue::builtIn()),
            QDateTime::currentDateTime());
    } else {
        PrintTables tables;
        fillPrintTables(tables, data, messages, texts);
        pdf = reportPdfBytes(tables, QDateTime::currentDateTime());
    }
    // Empty bytes mean the pages could not be drawn; in that case no output file is written.
    if (pdf.isEmpty()) {
        printError(QStringLiteral("The pages could not be drawn."));
        return exitcode::Failure;
    }
    // Succeeds only if the PDF bytes were written to the output.
    return writeVerbOutput(parser.value(outputOption), pdf) ? exitcode::Ok : exitcode::Failure;
}
