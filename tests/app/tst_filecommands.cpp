/*
 * Checks the main window's file commands, Save, Save As, Open, New, reading from the radio,
 * changing the model and Exit, through ShellFixture, whose desktop answers file dialogs from
 * saveNames and openNames and whose message boxes take replies from answers and record their
 * texts. Each test triggers a command or runs it by name, then compares the bytes on disk, the
 * document's file name, the caption, the modified flag and the dialogs in the log. Snapshot holds
 * everything a failed Open must leave unchanged. On Unix, NoRoomForFiles and runUnderNoRoom lower
 * the file size limit to 0, so that writes fail as on a full disk, in this process and in a child
 * program respectively.
 */
#include "shellfixture.h"

#include "app/editorkind.h"
#include "app/statuspanels.h"
#include "i18n/languagekeys.h"
#include "model/addresses.h"
#include "model/datafile.h"
#include "model/filesizelimit.h"

#include <QtTest>
#include <QtWidgets>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// A file that cannot be opened reads as an empty array, the same result an empty file gives.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Everything of the document a failed Open must leave as it was.
struct Snapshot {
    Image image;
    SpareBlock spare;
    QString model, band, file, caption;
    bool changed;
    // Copies the image, the spare block, the model name, the band text, the file name, the caption
    // and the modified flag at construction.
    Snapshot(ShellFixture& f)
        : image(f.document().image()), spare(f.document().data().spare), model(f.model().name),
          band(f.model().bandText), file(f.frame->files().fileName()),
          caption(f.frame->windowTitle()), changed(f.modified()) {}
    // The defaulted comparison checks every member, so a change to any single one makes two
    // snapshots differ.
    bool operator==(const Snapshot&) const = default;
};

#ifdef Q_OS_UNIX
// While it lives, no file of this process may grow (ulimit -f 0): every write fails as on
// a full disk, "File too large". The signal such a write raises is left as the program's
// own start-up set it (see initTestCase); the test does not ignore it for the program.
class NoRoomForFiles {
public:
    NoRoomForFiles() {
        // The old limits are saved so that the destructor can restore them; only the soft limit
        // rlim_cur is lowered, and the hard limit stays.
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit none = before_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // Restoring on destruction ends the limit at the scope's close, before the test reads files
    // again.
    ~NoRoomForFiles() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

// Runs the desktop program with a file size limit of 0 and the signal at the disposition a
// shell leaves it, its standard output going to a file; how it ended.
QString runUnderNoRoom(const QString& program, const QStringList& args, const QString& out) {
    QProcess p;
    p.setStandardOutputFile(out);
    // The modifier runs in the child before the program starts, so the limit and the signal
    // disposition apply to that program and not to the test process.
    p.setChildProcessModifier([] {
        rlimit none{};
        getrlimit(RLIMIT_FSIZE, &none);
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        // With the default disposition, a write past the limit ends the child by SIGXFSZ unless
        // the program itself ignores that signal.
        std::signal(SIGXFSZ, SIG_DFL);
    });
    p.start(program, args);
    // A child that is still running after 20 seconds is reported as such instead of being waited
    // on further.
    if (!p.waitForFinished(20000)) return QStringLiteral("still running");
    // A child ended by a signal does not exit normally and is reported as killed.
    if (p.exitStatus() != QProcess::NormalExit) return QStringLiteral("killed");
    return QStringLiteral("exit %1").arg(p.exitCode());
}
#endif

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void programOutlivesAFileSizeLimit();
    void saveNamesTheDocument();
    void dialogsSuggestAName();
    void saveAsKeepsTheFileUnlessWritten_data();
    void saveAsKeepsTheFileUnlessWritten();
    void failedSaveKeepsTheEditsUnsaved();
    void saveOntoAFullTargetKeepsTheOldFile_data();
    void saveOntoAFullTargetKeepsTheOldFile();
    void openTakesModelBandAndRebuildsTheViews();
    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();
    void unsavedEditsAreOfferedForSaving_data();
    void unsavedEditsAreOfferedForSaving();
    void editsStayWhenSavingStops_data();
    void editsStayWhenSavingStops();
};

void FileCommandsTest::initTestCase() {
    // what the program's main does first
    ignoreFileSizeSignal();
}

void FileCommandsTest::programOutlivesAFileSizeLimit() {
#ifdef Q_OS_UNIX
    // the program's first output, before any window, goes past the limit: it must end with
    // a failure of its own, not be ended by the signal
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("version.txt"));
    // --version writes to standard output before any window exists; under the limit that write
    // fails, and the program must end with status 1.
    QCOMPARE(runUnderNoRoom(QStringLiteral(K904_BIN_DIR "/k904"), {"--version"}, out),
             QStringLiteral("exit 1"));
    // Size 0 shows that none of the version text got through.
    QCOMPARE(QFileInfo(out).size(), 0);
#else
    QSKIP("no file size limit here");
#endif
}

void FileCommandsTest::saveNamesTheDocument() {
    ShellFixture f;
    f.edit();
    // The name is typed without an extension.
    const QString typed = f.dir.filePath(QStringLiteral("repeater"));
    f.desktop.saveNames = {typed};
    f.frame->action(command::Save)->trigger();
    // Save adds ".dat" to a name that has no extension.
    const QString path = typed + QStringLiteral(".dat");
    QCOMPARE(f.desktop.lastFilter, QStringLiteral("Data File(*.dat)"));
    // The written file has exactly the data-file size.
    QCOMPARE(readAll(path).size(), datafile::FileSize);
    QCOMPARE(f.frame->files().fileName(), path);
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904 [%1]").arg(path));
    QVERIFY(!f.modified());

    // a second Save writes the same file without asking
    f.log.clear();
    f.edit(addr::SquelchLevel, 3);
    f.frame->action(command::Save)->trigger();
    QVERIFY(!f.log.contains(QStringLiteral("save-dialog")));
    // The image starts HeaderSize bytes into the file, so the squelch byte sits at HeaderSize plus
    // its image address.
    QCOMPARE(quint8(readAll(path)[datafile::HeaderSize + addr::SquelchLevel]), quint8(3));

    // A name with another extension is kept as typed; a name ending in a dot only gets "dat" after
    // it, giving radio.dat rather than radio..dat.
    QCOMPARE(FileCommands::withDataExtension(QStringLiteral("/x/radio.backup")),
             QStringLiteral("/x/radio.backup"));
    QCOMPARE(FileCommands::withDataExtension(QStringLiteral("/x/radio.")),
             QStringLiteral("/x/radio.dat"));
}

void FileCommandsTest::saveAsKeepsTheFileUnlessWritten_data() {
    QTest::addColumn<QString>("typed"); // "": the save dialog is cancelled
    QTest::addColumn<bool>("written");
    QTest::newRow("dialog cancelled") << "" << false;
    // The folder "missing" does not exist, so writing second.dat there fails.
    QTest::newRow("folder missing") << "missing/second.dat" << false;
    QTest::newRow("written") << "second" << true;
}

void FileCommandsTest::saveAsKeepsTheFileUnlessWritten() {
    QFETCH(QString, typed);
    QFETCH(bool, written);
    ShellFixture f;
    const QString first = f.dir.filePath(QStringLiteral("first.dat"));
    f.desktop.saveNames = {first};
    f.frame->action(command::Save)->trigger();
    f.edit();

    // An empty typed name becomes an empty save name, which the desktop treats as a cancelled
    // dialog.
    f.desktop.saveNames = {typed.isEmpty() ? QString() : f.dir.filePath(typed)};
    f.log.clear();
    f.frame->action(command::SaveAs)->trigger();
    // Save As always asks, even though the document already has a file.
    QCOMPARE(f.log.filter(QStringLiteral("-dialog")), QStringList{"save-dialog"});
    const QString second = f.dir.filePath(QStringLiteral("second.dat"));
    const QString expected = written ? second : first;
    QCOMPARE(f.frame->files().fileName(), expected);
    // Only a written file clears the "*"; otherwise the old name and the mark stay.
    QCOMPARE(f.frame->windowTitle(),
             QStringLiteral("K-904 [%1]%2").arg(expected, written ? "" : "*"));
    QCOMPARE(f.modified(), !written);

    // the next Save writes the file the title names, without asking
    f.log.clear();
    f.edit(addr::SquelchLevel, 3);
    f.frame->action(command::Save)->trigger();
    QVERIFY(!f.log.contains(QStringLiteral("save-dialog")));
    QCOMPARE(quint8(readAll(expected)[datafile::HeaderSize + addr::SquelchLevel]), quint8(3));
    QVERIFY(!f.modified());
}

void FileCommandsTest::failedSaveKeepsTheEditsUnsaved() {
    ShellFixture f;
    f.edit();
    // The folder "missing" does not exist, so the write fails.
    const QString path = f.dir.filePath(QStringLiteral("missing/radio.dat"));
    f.desktop.saveNames = {path};
    f.frame->action(command::Save)->trigger();
    QVERIFY(f.modified());
    // the name of a file that was never written does not become the document's
    QCOMPARE(f.frame->files().fileName(), QString());
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904*"));
    QCOMPARE(f.messages.texts.size(), 1);
    const QString first =
        QStringLiteral("The file %1 cannot be saved.\n").arg(QDir::toNativeSeparators(path));
    QVERIFY2(f.messages.texts[0].startsWith(first), qPrintable(f.messages.texts[0]));
    QVERIFY(f.messages.texts[0].size() > first.size()); // the system's reason follows
    // The failure is shown in a box titled "Error".
    QCOMPARE(f.messages.titles[0], QStringLiteral("Error"));
}

void FileCommandsTest::saveOntoAFullTargetKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
#ifdef Q_OS_UNIX
    // Only Unix can limit file sizes, so this row exists there alone.
    QTest::newRow("no room for the file") << "room"
                                          << "File too large";
#endif
    QTest::newRow("a folder of that name") << "folder"
                                           << "Not a file: it is a folder.";
}

void FileCommandsTest::saveOntoAFullTargetKeepsTheOldFile() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    ShellFixture f;
    const QString path = f.dir.filePath(QStringLiteral("repeater.dat"));
    if (target == QLatin1String("folder")) {
        // A folder takes the file's name, so there is no old file, and the save target is a
        // directory.
        QVERIFY(QDir().mkdir(path));
    } else {
        f.desktop.saveNames = {path};
        f.frame->action(command::Save)->trigger();
        // The first save writes the old content that the failed save must keep.
        QVERIFY(!f.modified());
    }
    const QByteArray before = readAll(path);
    f.edit(addr::SquelchLevel, 2);
    f.desktop.saveNames = {path};
    {
#ifdef Q_OS_UNIX
        // The limit is held in an optional, so it applies only to the room row and ends at the
        // closing brace, before the checks read the file.
        std::optional<NoRoomForFiles> full;
        if (target == QLatin1String("room")) full.emplace();
#endif
        // The folder row runs Save As and the room row runs Save onto the file the document
        // already names.
        f.run(QLatin1String(target == QLatin1String("folder") ? command::SaveAs : command::Save));
    }
    QVERIFY(f.modified());
    QVERIFY(f.frame->windowTitle().endsWith(u'*'));
    // The old bytes are unchanged, so a failed save never overwrites the target in place.
    QCOMPARE(readAll(path), before);
    QCOMPARE(QFileInfo(path).isDir(), target == QLatin1String("folder"));
    QCOMPARE(f.messages.texts.size(), 1);
    const QString& text = f.messages.texts[0];
    QVERIFY2(
        text.startsWith(
            QStringLiteral("The file %1 cannot be saved.\n").arg(QDir::toNativeSeparators(path))),
        qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // nothing is left behind beside it
    QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("repeater*")}, QDir::AllEntries),
             QStringList{QStringLiteral("repeater.dat")});
}

void FileCommandsTest::openTakesModelBandAndRebuildsTheViews() {
    ShellFixture f;
    // a VHF image saved by this program, then a fresh start
    f.frame->changeModel(QStringLiteral("K-904(VHF)"), QStringLiteral("134 - 174MHz"));
    f.edit(addr::channelRecord(1), 0x25);
    const QString path = f.dir.filePath(QStringLiteral("vhf.dat"));
    f.desktop.saveNames = {path};
    f.frame->action(command::Save)->trigger();
    // A fresh start returns to the UHF model, so the Open below must switch the model.
    f.start();
    QCOMPARE(f.model().name, QStringLiteral("K-904(UHF)"));

    f.desktop.openNames = {path};
    f.frame->action(command::Open)->trigger();
    QCOMPARE(f.desktop.lastFilter, QStringLiteral("Data File(*.dat)"));
    QCOMPARE(f.model().name, QStringLiteral("K-904(VHF)"));
    QCOMPARE(f.model().bandText, QStringLiteral("134 - 174MHz"));
    QCOMPARE(f.document().image()[addr::channelRecord(1)], quint8(0x25));
    QCOMPARE(f.frame->files().fileName(), path);
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904 [%1]").arg(path));
    // Status panels 4 and 5 show the model and band taken from the file.
    QCOMPARE(f.frame->statusPanels()->panelText(4), QStringLiteral("K-904(VHF)"));
    QCOMPARE(f.frame->statusPanels()->panelText(5), QStringLiteral("134 - 174MHz"));
    // The log records a reload of the views after the model change.
    QVERIFY(f.log.contains(QStringLiteral("reload:10")));
    QVERIFY(!f.modified());
    QVERIFY(f.messages.texts.isEmpty());
}

void FileCommandsTest::failedOpenChangesNothing_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("shown");
#ifdef Q_OS_WIN
    // the system's own words for ERROR_FILE_NOT_FOUND
    QTest::newRow("no such file") << "missing" << qt_error_string(2);
#else
    // On other systems the text is the C library's words for a missing file.
    QTest::newRow("no such file") << "missing"
                                  << "No such file or directory";
#endif
    QTest::newRow("shorter than a data file") << "short"
                                              << "Not a data file";
    QTest::newRow("model the program does not know") << "model"
                                                     << "Wrong model type.";
    QTest::newRow("band digits that are not digits") << "band"
                                                     << "Not a data file";
    // a longer file is not a data file read in part
    QTest::newRow("longer than a data file") << "long"
                                             << "Not a data file: it holds 1049040 bytes";
    QTest::newRow("a folder") << "folder"
                              << "Not a file: it is a folder.";
#ifdef Q_OS_UNIX
    // opening it would wait for a writer with the window frozen
    QTest::newRow("a pipe") << "pipe"
                            << "Not a file: it is a device, a pipe or a socket.";
#endif
}

void FileCommandsTest::failedOpenChangesNothing() {
    QFETCH(QString, damage);
    QFETCH(QString, shown);
    ShellFixture f;
    // the document belongs to a file and has unsaved edits
    const QString good = f.dir.filePath(QStringLiteral("good.dat"));
    f.desktop.saveNames = {good};
    f.frame->action(command::Save)->trigger();
    // Two edits leave the document modified, with an undo history the failed Open must keep.
    f.edit(addr::SquelchLevel, 7);
    f.edit();

    QByteArray bytes = readAll(good);
    const QString bad = f.dir.filePath(QStringLiteral("bad.dat"));
    // Cutting the file to 100 bytes makes it shorter than a data file.
    if (damage == QLatin1String("short")) bytes.truncate(100);
    // Four bytes starting at offset 1 are overwritten; the row name ties them to the model.
    if (damage == QLatin1String("model")) bytes.replace(1, 4, "ZZZZ");
    // Byte 5 is overwritten; the row name ties it to the band digits.
    if (damage == QLatin1String("band")) bytes[5] = char(0xAB);
    // 1 << 20 zero bytes are appended, so the size no longer matches a data file.
    if (damage == QLatin1String("long")) bytes.append(1 << 20, '\0');
    if (damage == QLatin1String("folder")) QVERIFY(QDir().mkdir(bad));
#ifdef Q_OS_UNIX
    if (damage == QLatin1String("pipe"))
        QVERIFY(::mkfifo(QFile::encodeName(bad).constData(), 0600) == 0);
#endif
    // The missing, folder and pipe rows write no file of their own.
    if (!QStringList{"missing", "folder", "pipe"}.contains(damage)) QVERIFY(writeAll(bad, bytes));

    const Snapshot before(f);
    f.messages.answers = {Answer::No}; // do not save the edits first
    f.desktop.openNames = {bad};
    f.frame->action(command::Open)->trigger();

    // Every field of the snapshot is unchanged, so neither image, model nor caption moved.
    QVERIFY(Snapshot(f) == before);
    QCOMPARE(f.frame->files().fileName(), good);
    // Exactly two messages appear: the save question, then the error naming the file.
    QCOMPARE(f.messages.texts.size(), 2);
    QCOMPARE(f.messages.texts[0], QStringLiteral("Do you want to save your changes?"));
    QVERIFY2(f.messages.texts[1].contains(shown), qPrintable(f.messages.texts[1]));
    QVERIFY(f.messages.texts[1].startsWith(
        QStringLiteral("The file %1 cannot be opened.\n").arg(QDir::toNativeSeparators(bad))));
}

void FileCommandsTest::unsavedEditsAreOfferedForSaving_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("dialogs");
    // With nothing changed no question is asked, so the Ok answer is never read.
    QTest::newRow("New, nothing to save") << command::New << false << Answer::Ok << QStringList{};
    QTest::newRow("New, edits kept: Yes")
        << command::New << true << Answer::Yes << QStringList{"save-dialog"};
    QTest::newRow("New, edits dropped: No") << command::New << true << Answer::No << QStringList{};
    QTest::newRow("Open, nothing to save")
        << command::Open << false << Answer::Ok << QStringList{"open-dialog"};
    QTest::newRow("Open, edits kept: Yes")
        << command::Open << true << Answer::Yes << QStringList{"save-dialog", "open-dialog"};
    QTest::newRow("Open, edits dropped: No")
        << command::Open << true << Answer::No << QStringList{"open-dialog"};
    // a completed read replaces the document and its history as Open does
    QTest::newRow("Read, nothing to save")
        << command::ReadFromRadio << false << Answer::Ok << QStringList{"dialog:fReadRadio"};
    QTest::newRow("Read, edits kept: Yes") << command::ReadFromRadio << true << Answer::Yes
                                           << QStringList{"save-dialog", "dialog:fReadRadio"};
    QTest::newRow("Read, edits dropped: No")
        << command::ReadFromRadio << true << Answer::No << QStringList{"dialog:fReadRadio"};
}

void FileCommandsTest::unsavedEditsAreOfferedForSaving() {
    QFETCH(QString, command);
    QFETCH(bool, changed);
    QFETCH(Answer, answer);
    QFETCH(QStringList, dialogs);
    ShellFixture f;
    if (changed) f.edit(addr::SquelchLevel, 7);
    f.desktop.saveNames = {f.dir.filePath(QStringLiteral("kept.dat"))};
    // the read window opens and the user closes it
    f.desktop.dialogScript = [](QDialog&) { return int(QDialog::Rejected); };
    if (changed) f.messages.answers = {answer}; // asked only about unsaved edits
    f.run(command);

    // The filter keeps save-dialog, open-dialog and dialog:fReadRadio entries in the order they
    // happened.
    QStringList seen = f.log.filter(QStringLiteral("dialog"));
    QCOMPARE(seen, dialogs);
    QCOMPARE(f.messages.texts,
             changed ? QStringList{"Do you want to save your changes?"} : QStringList{});
    // kept.dat exists only when the user answered Yes and the save wrote it.
    QCOMPARE(QFileInfo::exists(f.dir.filePath(QStringLiteral("kept.dat"))), answer == Answer::Yes);
    if (command == QLatin1String(command::New)) {
        // a new image: the edit is gone, no file, nothing to save
        QCOMPARE(f.document().image()[addr::SquelchLevel], quint8(5));
        QCOMPARE(f.frame->files().fileName(), QString());
        QVERIFY(!f.modified());
    }
}

void FileCommandsTest::editsStayWhenSavingStops_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QString>("saveName"); // "": the save dialog is cancelled
    const Answer Y = Answer::Yes, C = Answer::Cancel;
    const QString failing = QStringLiteral("missing/radio.dat");
    for (const char* command : {"new", "open", "read", "model", "exit"}) {
        // the model command asks "ClearData" first, exit asks to exit first
        const bool asksFirst = QByteArray(command) == "model" || QByteArray(command) == "exit";
        // script prefixes a Yes to the first question for the model and exit commands, so the last
        // answer always reaches the save question.
        const auto script = [&](Answer last) {
            return asksFirst ? QList<Answer>{Y, last} : QList<Answer>{last};
        };
        // The three rows cover each way saving can stop: Cancel, a cancelled save dialog, and a
        // save that fails.
        QTest::addRow("%s: Cancel", command) << command << script(C) << "";
        QTest::addRow("%s: Yes, save dialog cancelled", command) << command << script(Y) << "";
        QTest::addRow("%s: Yes, save failed", command) << command << script(Y) << failing;
    }
}

void FileCommandsTest::editsStayWhenSavingStops() {
    QFETCH(QString, command);
    QFETCH(QList<Answer>, answers);
    QFETCH(QString, saveName);
    ShellFixture f;
    f.edit(addr::SquelchLevel, 7);
    f.messages.answers.assign(answers.begin(), answers.end());
    f.desktop.saveNames = {saveName.isEmpty() ? QString() : f.dir.filePath(saveName)};
    // An open name is ready so that, if Open went on, its dialog would show in the log.
    f.desktop.openNames = {f.dir.filePath(QStringLiteral("never.dat"))};
    if (command == u"new") f.frame->action(command::New)->trigger();
    if (command == u"open") f.frame->action(command::Open)->trigger();
    if (command == u"read") f.frame->action(command::ReadFromRadio)->trigger();
    if (command == u"model")
        QVERIFY(
            !f.frame->changeModel(QStringLiteral("K-904(VHF)"), QStringLiteral("134 - 174MHz")));
    if (command == u"exit") f.frame->close();

    QVERIFY(f.frame->isVisible());
    QVERIFY(!f.log.contains(QStringLiteral("open-dialog")));
    QVERIFY(!f.log.contains(QStringLiteral("dialog:fReadRadio")));
    QCOMPARE(f.document().image()[addr::SquelchLevel], quint8(7));
    QCOMPARE(f.model().name, QStringLiteral("K-904(UHF)"));
    QVERIFY(f.modified());
    // The edit is still in the undo history, so nothing replaced the document.
    QVERIFY(f.db->document.canUndo());
}

// Save As and the exports offer a name that says what the data is: the model and the day
// for data never saved, with the radio's serial number once it has one, and then the name
// of its file.
void FileCommandsTest::dialogsSuggestAName() {
    ShellFixture f;
    QStringList suggested;
    // Runs the command and records the name the last file dialog offered.
    const auto offered = [&](const char* command) {
        f.run(QLatin1String(command));
        suggested << f.desktop.lastSuggested;
    };
    offered(command::SaveAs);
    offered(command::ExportChannels);
    offered(command::ExportPdf);
    // The serial holds a "/" and trailing spaces; the offered name shows it as AB12_7, with the
    // slash turned into "_" and the spaces dropped.
    f.db->document.write(addr::SerialNumber, QByteArray("AB12/7          "),
                         QStringLiteral("serial"));
    offered(command::SaveAs);
    const QString path = f.dir.filePath(QStringLiteral("depot van 3.dat"));
    f.desktop.saveNames = {path};
    // This Save As still offers the serial-based name but writes the file, so the next Save As
    // offers that file's name.
    offered(command::SaveAs);
    offered(command::SaveAs);
    // An export after saving takes the file's base name with its own extension, here ".pdf".
    offered(command::ExportPdf);
    QCOMPARE(
        suggested,
        (QStringList{"K-904(UHF)_2024-05-01.dat", "K-904(UHF)_2024-05-01.csv",
                     "K-904(UHF)_2024-05-01.pdf", "K-904(UHF)_AB12_7_2024-05-01.dat",
                     "K-904(UHF)_AB12_7_2024-05-01.dat", "depot van 3.dat", "depot van 3.pdf"}));
}

QTEST_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"
