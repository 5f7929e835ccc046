// The ways a desktop program opens files: named on the command line, dropped on the
// window, chosen from the recent files; the caption that names the file and marks unsaved
// edits; the help command when the desktop cannot show the guide.

#include "shellfixture.h"

#include "app/caption.h"
#include "app/editorkind.h"
#include "app/filedrop.h"
#include "app/recentfiles.h"
#include "app/startupfile.h"
#include "app/statuspanels.h"
#include "i18n/inifile.h"
#include "i18n/languagekeys.h"
#include "model/addresses.h"
#include "model/datafile.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// A data file of the VHF model, so that opening it shows in the model and the image.
QString vhfFile(ShellFixture& f, const QString& name) {
    // The file goes into the fixture's folder f.dir, beside every other file a test makes there,
    // so it is reached by the returned full path.
    const QString path = f.dir.filePath(name);
    // The model is switched before anything is written, so the saved file carries the VHF model
    // and band that openers later compare against the UHF model of a fresh start.
    f.frame->changeModel(QStringLiteral("K-904(VHF)"), QStringLiteral("134 - 174MHz"));
    // One stored write to channel record 1 gives the image content that differs from a new image,
    // so opening the file visibly replaces the document.
    f.document().write(addr::channelRecord(1), QByteArray(1, char(0x25)), QStringLiteral("RX"));
    // saveNames answers the save dialog in advance: the next save takes this path instead of
    // waiting for the user.
    f.desktop.saveNames = {path};
    // saveAs writes the file and makes path the document's file name, so the caller can restart
    // with f.start() and open it by name.
    f.frame->files().saveAs();
    return path;
}

// Gathers the recent-files menu entries' texts in menu order, for example "&1 " followed by the
// newest file's native path, so tests compare exactly what the user reads.
QStringList recentMenu(ShellFixture& f) {
    QStringList texts;
    for (QAction* a : f.frame->recentFiles()->menu()->actions())
        texts << a->text();
    return texts;
}

// Drags `urls` over the window and drops them; true when the window took the drag.
bool drop(QWidget* window, const QList<QUrl>& urls) {
    // The same mime data object is shared by the enter and the drop event, so both carry the same
    // URL list.
    QMimeData data;
    data.setUrls(urls);
    // Both events are aimed at the window's centre, a point inside it whatever its size.
    const QPoint at = window->rect().center();
    // Enter goes first because a window that refuses the drag enter never receives the drop; a
    // refused enter returns false without sending a drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
    // Pending events run before returning, so work the drop queued has finished when the caller
    // checks the model and the file name.
    QCoreApplication::processEvents();
    return dropped.isAccepted();
}

} // namespace

// Each private slot is a test function; a slot ending in _data fills a table, and QtTest runs the
// slot of the same name once for each row.
class DesktopFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void caption_data();
    void caption();
    void captionMarksUnsavedEdits();
    void startupFileOf_data();
    void startupFileOf();
    void startupFileOpensByTheOpenRules();
    void commandLineAnswers_data();
    void commandLineAnswers();
    void droppedDataFileOpens();
    void recentFilesAcrossRuns();
    void changedSettingsReachTheirViews();
    void recentFileThatIsGone();
    void helpWithoutGuideOrBrowser();
    void openerWithoutBrowserIsNoticed_data();
    void openerWithoutBrowserIsNoticed();
};

void DesktopFilesTest::caption_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("caption");
    // An empty file name is a document never saved: the caption is the model name alone, and an
    // edit appends a single "*".
    QTest::newRow("new, unchanged") << "" << false << "K-904";
    QTest::newRow("new, edited") << "" << true << "K-904*";
    // With a file the path follows the model name in brackets, and the edit mark comes after the
    // bracket, as in "K-904 [/r/a.dat]*".
    QTest::newRow("a file, unchanged") << "/r/a.dat" << false << "K-904 [/r/a.dat]";
    QTest::newRow("a file, edited") << "/r/a.dat" << true << "K-904 [/r/a.dat]*";
}

void DesktopFilesTest::caption() {
    QFETCH(QString, file);
    QFETCH(bool, modified);
    QFETCH(QString, caption);
    // windowCaption is compared as a plain function of name, file and flag, with no window
    // involved.
    QCOMPARE(windowCaption(QStringLiteral("K-904"), file, modified), caption);
}

void DesktopFilesTest::captionMarksUnsavedEdits() {
    ShellFixture f;
    // A fresh fixture holds no file and no edits, so the caption is the bare model name.
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904"));
    // an editor window stores an edit through the document; the caption follows
    f.edit(addr::SquelchLevel, 2);
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904*"));
    // and undoing it takes the mark away again
    f.frame->action(command::Undo)->trigger();
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904"));
    // Redo brings the edit back so that Save has an unsaved change to write; after saving the
    // caption names the file and drops the mark.
    f.frame->action(command::Redo)->trigger();
    const QString path = f.dir.filePath(QStringLiteral("marked.dat"));
    f.desktop.saveNames = {path};
    f.frame->action(command::Save)->trigger();
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904 [%1]").arg(path));
    // New after edits the user dropped: no file and no mark
    f.edit(addr::SquelchLevel, 3);
    // No answers the save question, so New discards the edit without writing anything.
    f.messages.answers = {Answer::No};
    f.frame->action(command::New)->trigger();
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904"));
}

void DesktopFilesTest::startupFileOf_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    // The relative row expects the name joined to the current directory, so "r.dat" started from a
    // folder F resolves to F + "/r.dat".
    const QString here = QDir::currentPath();
    // The first argument is the program's own name and is never taken as a file; with nothing
    // after it the result is an empty string.
    QTest::newRow("none") << QStringList{"k904"} << "";
    QTest::newRow("absolute") << QStringList{"k904", "/data/r.dat"} << "/data/r.dat";
    QTest::newRow("relative to where it started")
        << QStringList{"k904", "r.dat"} << here + QStringLiteral("/r.dat");
    // An option such as --verbose is passed over, and the file named after it is still found.
    QTest::newRow("options passed over")
        << QStringList{"k904", "--verbose", "/d/r.dat"} << "/d/r.dat";
}

void DesktopFilesTest::startupFileOf() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(::startupFileOf(arguments), file);
}

void DesktopFilesTest::commandLineAnswers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine"); // empty: the program starts
    QTest::newRow("a file") << QStringList{"k904", "r.dat"} << "";
    // A toolkit option and its value, here -style Fusion, produce no answer, so the program goes
    // on to start.
    QTest::newRow("toolkit options") << QStringList{"k904", "-style", "Fusion"} << "";
    QTest::newRow("--help") << QStringList{"k904", "--help"} << "Usage: k904 [FILE]";
    // -h is honoured even when a file name comes before it; the usage text then wins over opening
    // the file.
    QTest::newRow("-h after a file") << QStringList{"k904", "r.dat", "-h"} << "Usage: k904 [FILE]";
    // The version line joins the program name with the version string handed to commandLineAnswer.
    QTest::newRow("--version") << QStringList{"k904", "--version"} << "k904 1.2.3";
}

void DesktopFilesTest::commandLineAnswers() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const auto answer = commandLineAnswer(arguments, QStringLiteral("1.2.3"));
    // An answer must exist exactly when a first line is expected; only that first line is
    // compared, so further usage lines may follow it.
    QCOMPARE(answer.has_value(), !firstLine.isEmpty());
    if (answer) QCOMPARE(answer->section(u'\n', 0, 0), firstLine);
}

void DesktopFilesTest::startupFileOpensByTheOpenRules() {
    ShellFixture f;
    const QString good = vhfFile(f, QStringLiteral("start.dat"));
    const QString bad = f.dir.filePath(QStringLiteral("bad.dat"));
    // Opening for writing creates bad.dat with 0 bytes, a size the open rules refuse.
    QFile(bad).open(QIODevice::WriteOnly);

    // a fresh start with the file named, as "k904 start.dat" does
    f.start();
    // openFile receives what startupFileOf made of the command line, so a file named at start-up
    // goes through the same checks as Open.
    QVERIFY(f.frame->files().openFile(::startupFileOf({"k904", good})));
    QCOMPARE(f.model().name, QStringLiteral("K-904(VHF)"));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904 [%1]").arg(good));
    // A good file opens without any message box.
    QVERIFY(f.messages.texts.isEmpty());

    // a bad file: its message, and the new image stays
    f.start();
    // The refused file leaves the new image in place: the model stays the UHF one of a fresh start
    // and the caption names no file.
    QVERIFY(!f.frame->files().openFile(bad));
    QCOMPARE(f.messages.texts,
             QStringList{QStringLiteral("The file %1 cannot be opened.\nNot a data file: it holds "
                                        "0 bytes, a data file holds 464.")
                             .arg(QDir::toNativeSeparators(bad))});
    QCOMPARE(f.model().name, QStringLiteral("K-904(UHF)"));
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("K-904"));
}

void DesktopFilesTest::droppedDataFileOpens() {
    ShellFixture f;
    const QString path = vhfFile(f, QStringLiteral("dropped.dat"));
    f.start();
    const QString text = f.dir.filePath(QStringLiteral("notes.txt"));
    QFile(text).open(QIODevice::WriteOnly);

    // A text file, a web address and two files in one drop are each refused, and none of them
    // changes the model.
    QVERIFY(!drop(f.frame.get(), {QUrl::fromLocalFile(text)}));
    QVERIFY(!drop(f.frame.get(), {QUrl(QStringLiteral("https://example.org/r.dat"))}));
    // Two entries are refused even when both name the same data file.
    QVERIFY(!drop(f.frame.get(), {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
    QCOMPARE(f.model().name, QStringLiteral("K-904(UHF)"));

    // unsaved edits are offered for saving first, as Open does
    f.edit();
    // No answers the save question, so the drop opens the file without writing the edit.
    f.messages.answers = {Answer::No};
    QVERIFY(drop(f.frame.get(), {QUrl::fromLocalFile(path)}));
    // a cell being edited is ended first, into the image it was typed into
    QCOMPARE(f.log.value(0), QStringLiteral("end-cell-editing"));
    // The save question is the only message; the open itself succeeds silently.
    QCOMPARE(f.messages.texts, QStringList{"Do you want to save your changes?"});
    QCOMPARE(f.model().name, QStringLiteral("K-904(VHF)"));
    QCOMPARE(f.frame->files().fileName(), path);
    // The drop names the file itself, so no open dialog is shown.
    QVERIFY(!f.log.contains(QStringLiteral("open-dialog")));
}

void DesktopFilesTest::recentFilesAcrossRuns() {
    ShellFixture f;
    // With no recent files yet, the recent-files submenu is disabled.
    QVERIFY(!f.frame->recentFiles()->menu()->menuAction()->isEnabled());
    const QString first = vhfFile(f, QStringLiteral("first.dat"));
    const QString second = f.dir.filePath(QStringLiteral("sub/second.dat"));
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("sub"))));
    f.desktop.saveNames = {second};
    f.frame->files().saveAs();
    f.desktop.openNames = {first};
    // Opening first after second was saved moves first to the head: the list runs newest first.
    f.frame->action(command::Open)->trigger();
    QCOMPARE(f.frame->recentFiles()->files(), (QStringList{first, second}));
    // Menu texts number the entries as "&1", "&2" accelerators and show native separators.
    QCOMPARE(recentMenu(f), (QStringList{"&1 " + QDir::toNativeSeparators(first),
                                         "&2 " + QDir::toNativeSeparators(second)}));

    // the list outlives the run, and the file dialogs start where the newest file is
    f.frame->close();
    const IniFile config(f.programDir() + QStringLiteral("SysInfo.Ini"));
    QCOMPARE(config.readString(QStringLiteral("RecentFiles"), QStringLiteral("File1"), {}), first);
    f.start();
    // Messages from start-up are cleared so the final check sees only those caused by choosing an
    // entry.
    f.messages.texts.clear();
    QCOMPARE(f.frame->recentFiles()->files(), (QStringList{first, second}));
    // After the restart the file dialogs start in the folder of the newest file, here f.dir.
    QCOMPARE(f.desktop.lastFolder(), f.dir.path());

    // choosing one opens it by the Open rules, without the file dialog
    f.frame->recentFiles()->menu()->actions().at(1)->trigger();
    QCOMPARE(f.log.value(0), QStringLiteral("end-cell-editing"));
    QCOMPARE(f.frame->files().fileName(), second);
    QCOMPARE(f.frame->recentFiles()->files(), (QStringList{second, first}));
    QCOMPARE(f.desktop.lastFolder(), f.dir.filePath(QStringLiteral("sub")));
    QVERIFY(!f.log.contains(QStringLiteral("open-dialog")));
    QVERIFY(f.messages.texts.isEmpty());
}

// Whoever changes a setting, the status bar and the recent-files menu show it at once.
void DesktopFilesTest::changedSettingsReachTheirViews() {
    ShellFixture f;
    f.settings().setPortName(QStringLiteral("COM9"));
    // Panel 3 of the status bar shows the port as soon as the setting changes.
    QCOMPARE(f.frame->statusPanels()->panelText(3), QStringLiteral("Port: COM9"));

    const QString a = f.dir.filePath(QStringLiteral("a.dat"));
    const QString b = f.dir.filePath(QStringLiteral("b.dat"));
    f.settings().addRecentFile(a);
    // b is added last, so it heads the menu above a.
    f.settings().addRecentFile(b);
    QCOMPARE(recentMenu(f), (QStringList{"&1 " + QDir::toNativeSeparators(b),
                                         "&2 " + QDir::toNativeSeparators(a)}));
    QVERIFY(f.frame->recentFiles()->menu()->menuAction()->isEnabled());
    f.settings().removeRecentFile(b);
    f.settings().removeRecentFile(a);
    QVERIFY(recentMenu(f).isEmpty());
    // Removing both entries leaves the menu empty and disabled again.
    QVERIFY(!f.frame->recentFiles()->menu()->menuAction()->isEnabled());
}

void DesktopFilesTest::recentFileThatIsGone() {
    ShellFixture f;
    const QString kept = vhfFile(f, QStringLiteral("kept.dat"));
    const QString gone = f.dir.filePath(QStringLiteral("gone.dat"));
    f.desktop.saveNames = {gone};
    // Saving as gone.dat puts that file at the head of the list, so menu entry 0 points at it.
    f.frame->files().saveAs();
    QVERIFY(QFile::remove(gone));
    // A new document has no file name; its image is kept to show that the failed choice replaces
    // nothing.
    f.frame->files().newDocument();
    const auto before = f.document().image();

    f.frame->recentFiles()->menu()->actions().at(0)->trigger();
    QCOMPARE(f.messages.texts,
             QStringList{QStringLiteral("The file %1 is no longer there. It is taken off the list.")
                             .arg(QDir::toNativeSeparators(gone))});
    // The missing file is taken off the list, leaving only kept.dat.
    QCOMPARE(f.frame->recentFiles()->files(), QStringList{kept});
    QCOMPARE(recentMenu(f).size(), 1);
    QVERIFY(f.document().image() == before);
    QCOMPARE(f.frame->files().fileName(), QString());
}

void DesktopFilesTest::helpWithoutGuideOrBrowser() {
    ShellFixture f;
    // F1 opens the guide as Help Topics does
    QApplication::setActiveWindow(f.frame.get());
    QTest::keyClick(f.frame.get(), Qt::Key_F1);
    // Entries starting with "url:" record what the desktop was asked to open; F1 asks for the
    // English guide by name.
    QCOMPARE(f.log.filter(QStringLiteral("url:")), QStringList{"url:K904_English.html"});
    QVERIFY(f.messages.texts.isEmpty());

    // With the browser switched off, the desktop reports that it could not show the page.
    f.desktop.browser = false;
    f.frame->action(command::HelpTopics)->trigger();
    const QString guide = QDir::toNativeSeparators(f.programDir() + "K904_English.html");
    // The message names the guide's full native path in the program folder.
    QCOMPARE(f.messages.texts, QStringList{QStringLiteral("No program to show %1 was found. Open "
                                                          "it with a web browser.")
                                               .arg(guide)});

    f.messages.texts.clear();
    QVERIFY(QFile::remove(f.programDir() + "K904_English.html"));
    QVERIFY(QFile::remove(f.programDir() + "K904_Chinese.html"));
    // With both guide files removed, Help Topics reports the guide as missing rather than
    // reporting a missing browser.
    f.frame->action(command::HelpTopics)->trigger();
    QCOMPARE(f.messages.texts,
             QStringList{QStringLiteral("The user guide %1 is not there.").arg(guide)});
}

void DesktopFilesTest::openerWithoutBrowserIsNoticed_data() {
    QTest::addColumn<int>("exitCode"); // of the stand-in xdg-open
    QTest::addColumn<bool>("noticed");
    QTest::newRow("a browser showed it") << 0 << false;
    // Only exit status 3, the row without any method to show the page, should make openUrl call
    // its failure callback.
    QTest::newRow("no method available") << 3 << true;
}

void DesktopFilesTest::openerWithoutBrowserIsNoticed() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QFETCH(int, exitCode);
    QFETCH(bool, noticed);
    QTemporaryDir bin;
    const QString opener = bin.filePath(QStringLiteral("xdg-open"));
    QFile script(opener);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes its first argument to a file beside itself named with ".seen" added, then
    // exits with the row's exit code.
    script.write(
        QStringLiteral("#!/bin/sh\necho \"$1\" > \"$0.seen\"\nexit %1\n").arg(exitCode).toUtf8());
    script.close();
    // The owner may execute the script; without this it could not be run from PATH.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The temporary folder goes first on PATH, so this script is found before any installed
    // xdg-open; the old PATH is put back afterwards.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);

    bool failed = false;
    Desktop desktop;
    // openUrl must report that it started; the lambda records whether the failure callback ran.
    QVERIFY(desktop.openUrl(QUrl::fromLocalFile(QStringLiteral("/guide/K904_English.html")),
                            [&failed] { failed = true; }));
    // QTRY_VERIFY polls until the script has run and left its ".seen" file.
    QTRY_VERIFY(QFileInfo::exists(opener + QStringLiteral(".seen")));
    QTest::qWait(200);
    qputenv("PATH", path);
    QFile seen(opener + QStringLiteral(".seen"));
    QVERIFY(seen.open(QIODevice::ReadOnly));
    // The script received the plain local path, not a file URL, followed by the newline echo adds.
    QCOMPARE(seen.readAll(), QByteArray("/guide/K904_English.html\n"));
    // The callback may run only after the script's exit is noticed, so the flag is polled until it
    // matches the row.
    QTRY_COMPARE(failed, noticed);
#else
    QSKIP("the desktop opens pages itself here");
#endif
}

// QTEST_MAIN builds the application object and runs every test slot in declaration order.
QTEST_MAIN(DesktopFilesTest)
#include "tst_desktopfiles.moc"
