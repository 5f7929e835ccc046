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

int RunPrint(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the printout of a data file, as the program prints it, or its channel sheet, to a "
        "PDF file."));
    const QCommandLineOption outputOption = OutputOption(QStringLiteral("The PDF file to write."));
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
    if (auto stop = ParseVerbArguments(parser, args, syntax)) return *stop;
    if (parser.positionalArguments().size() != 1)
        return UsageError(QStringLiteral("Give exactly one data file."), syntax);
    if (auto stop =
            RequireValue(parser, outputOption, QStringLiteral("No output file given."), syntax))
        return *stop;

    RadioData data;
    // without a language the printout speaks the English the program's own printout does
    QString languageFile = BuiltInEnglishFile();
    Language messages;
    if (parser.isSet(languageOption)) {
        languageFile = LanguageFilePath(ProgramDir(), parser.value(languageOption));
        const FileResult read = LoadMessages(messages, languageFile);
        if (!read.ok()) {
            PrintError(QStringLiteral("Language file %1: %2")
                           .arg(QDir::toNativeSeparators(languageFile),
                                DescribeFileResult(read, Language())));
            return exitcode::Failure;
        }
    } else {
        LoadMessages(messages, languageFile);
    }

    const QString input = parser.positionalArguments().first();
    const DataFileResult opened = OpenDataFile(data, input);
    if (!opened.ok()) {
        PrintError(QDir::toNativeSeparators(input) + QStringLiteral(": ") +
                   DescribeDataFileResult(opened, messages));
        return exitcode::Failure;
    }
    const WindowTexts texts(languageFile);
    QByteArray pdf;
    if (parser.isSet(sheetOption)) {
        pdf = ChannelSheetPdfBytes(
            BuildChannelSheet(data, QFileInfo(input).fileName(), texts, Catalogue::BuiltIn()),
            QDateTime::currentDateTime());
    } else {
        PrintTables tables;
        FillPrintTables(tables, data, messages, texts);
        pdf = ReportPdfBytes(tables, QDateTime::currentDateTime());
    }
    if (pdf.isEmpty()) {
        PrintError(QStringLiteral("The pages could not be drawn."));
        return exitcode::Failure;
    }
    return WriteVerbOutput(parser.value(outputOption), pdf) ? exitcode::Ok : exitcode::Failure;
}
