#include "cliparser.h"
#include "verbs.h"

#include "i18n/language.h"
#include "i18n/languagefile.h"
#include "model/datafile.h"
#include "print/pdfexport.h"
#include "print/printfill.h"

#include <QDir>
#include <QFileInfo>

int RunPrint(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the printout of a data file, as the program prints it, to a PDF file."));
    const QCommandLineOption outputOption = OutputOption(QStringLiteral("The PDF file to write."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("The language of a language file beside the program, e.g. Chinese "
                       "(Chinese.Ini). English when none is given."),
        QStringLiteral("NAME"));
    parser.addOptions({outputOption, languageOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file (*.dat)."));
    const QString syntax = QStringLiteral("print FILE -o OUT.pdf [--language NAME]");
    if (auto stop = ParseVerbArguments(parser, args, syntax)) return *stop;
    if (parser.positionalArguments().size() != 1)
        return UsageError(QStringLiteral("Give exactly one data file."), syntax);
    if (!parser.isSet(outputOption))
        return UsageError(QStringLiteral("No output file given."), syntax);

    TCore core;
    StartUpCore(core);
    QString languageFile;
    if (parser.isSet(languageOption)) {
        languageFile = LanguageFilePath(core.All.ProgramDir, parser.value(languageOption));
        if (!QFileInfo::exists(languageFile)) {
            PrintError(
                QStringLiteral("No language file %1").arg(QDir::toNativeSeparators(languageFile)));
            return exitcode::Failure;
        }
    }
    TLanguage messages;
    if (!languageFile.isEmpty()) LoadMessages(messages, languageFile);

    const QString input = parser.positionalArguments().first();
    const DataFileResult opened = OpenDataFile(core, input);
    if (!opened.ok()) {
        PrintError(QDir::toNativeSeparators(input) + QStringLiteral(": ") +
                   DescribeDataFileResult(opened, messages));
        return exitcode::Failure;
    }
    TPrintTables tables;
    FillPrintTables(tables, core.All, messages, TWindowTexts(languageFile));
    const QString output = parser.value(outputOption);
    QString error;
    if (!ExportReportPdf(output, tables, QDateTime::currentDateTime(), &error)) {
        PrintError(QDir::toNativeSeparators(output) + QStringLiteral(": ") + error);
        return exitcode::Failure;
    }
    return exitcode::Ok;
}
