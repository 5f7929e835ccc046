// The installation as a user gets it: `cmake --install` into a throw-away root, the tree
// checked by the desktop's own validators, and the installed program started from its
// menu entry's command line.

#include "app/applicationstate.h"
#include "app/programfiles.h"
#include "i18n/inifile.h"
#include "model/catalogue.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Installs the build once into a throw-away root in initTestCase and checks the result from
// outside. The checks cover the expected files and executables, the desktop entry and metadata run
// through their validators, icon sizes, manual page text and formatting, and file-type association
// through the MIME and desktop databases. They also compare the release list with the changelog,
// and check that the installed program finds its files and starts from its menu entry. Most tests
// read from prefix(), so they rely on that install; external programs go through run(), which
// merges their output and gives up after two minutes.
const QString kAppId = QStringLiteral("org.k904.Programmer");

// Runs a program to its end; its exit code, with what it wrote in `output`.
int run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that times out, cannot start or crashes gives -1, so a caller expecting 0 fails in
    // each case; output is filled only when the program finished.
    if (!process.waitForFinished(120000)) return -1;
    if (output) *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class InstallTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tree_data();
    void tree();
    void desktopFilesPassTheirValidators_data();
    void desktopFilesPassTheirValidators();
    void iconSizes();
    void manualPages_data();
    void manualPages();
    void dataFilesOpenWithTheProgram_data();
    void dataFilesOpenWithTheProgram();
    void dataFileTypeKnowsEveryModel();
    void releasesFollowTheChangelog();
    void installedProgramFindsItsFilesAndKeepsSettingsWithTheUser();
    void startsFromItsDesktopEntry();

private:
    // Installing under root/usr gives the same share/ and bin/ layout as a system install, beneath
    // the temporary folder.
    QString prefix() const { return root.path() + QStringLiteral("/usr"); }
    QTemporaryDir root;
};

// If the install fails here, QtTest skips every other test of the class, since initTestCase
// failed.
void InstallTest::initTestCase() {
    QString output;
    QCOMPARE(run(QStringLiteral(K904_CMAKE),
                 {QStringLiteral("--install"), QStringLiteral(K904_BUILD_DIR),
                  QStringLiteral("--prefix"), prefix()},
                 &output),
             0);
}

void InstallTest::tree_data() {
    QTest::addColumn<QString>("file");
    for (const char* f :
         {"bin/k904", "bin/k904-cli", "bin/k904-radio-sim", "share/k904/SysInfo.Ini",
          "share/k904/English.Ini", "share/k904/Chinese.Ini", "share/k904/K904_English.html",
          "share/k904/K904_Chinese.html", "share/applications/org.k904.Programmer.desktop",
          "share/metainfo/org.k904.Programmer.metainfo.xml",
          "share/icons/hicolor/scalable/apps/k904.svg",
          "share/mime/packages/org.k904.Programmer.xml", "share/doc/k904/copyright",
          "share/doc/k904/changelog.Debian.gz", "share/doc/k904/changelog.gz",
          "share/man/man1/k904.1.gz", "share/man/man1/k904-cli.1.gz",
          "share/man/man1/k904-radio-sim.1.gz"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void InstallTest::tree() {
    QFETCH(QString, file);
    const QFileInfo info(prefix() + u'/' + file);
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    // Installed programs must also carry the executable bit.
    if (file.startsWith(QLatin1String("bin/"))) QVERIFY(info.isExecutable());
}

void InstallTest::desktopFilesPassTheirValidators_data() {
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry")
        << "desktop-file-validate"
        << QStringList{prefix() + "/share/applications/" + kAppId + ".desktop"};
    QTest::newRow("AppStream metainfo")
        << "appstreamcli"
        << QStringList{"validate", "--no-net", "--pedantic",
                       prefix() + "/share/metainfo/" + kAppId + ".metainfo.xml"};
}

void InstallTest::desktopFilesPassTheirValidators() {
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    QString output;
    // Exit code and output are both checked, so an "error" printed alongside a zero exit still
    // fails.
    QVERIFY2(run(validator, arguments, &output) == 0, qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("error")), qPrintable(output));
}

void InstallTest::iconSizes() {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString png =
            prefix() + QStringLiteral("/share/icons/hicolor/%1x%1/apps/k904.png").arg(size);
        const QImage image(png);
        QVERIFY2(!image.isNull(), qPrintable(png));
        QCOMPARE(image.size(), QSize(size, size));
        // drawn, not blank: the middle of the radio is opaque
        QVERIFY(qAlpha(image.pixel(size / 2, size / 2)) > 0);
    }
}

void InstallTest::manualPages_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("says"); // what its --help says, and the hand-written parts
    QTest::newRow("k904") << "k904"
                          << QStringList{"k904 \\- program the channels", "\\-\\-version",
                                         "dialout", "SysInfo.Ini"};
    QTest::newRow("k904-cli") << "k904-cli"
                              << QStringList{".SS import\\-csv", "\\-\\-in\\-order", ".SS fleet",
                                             "\\-\\-keep\\-unknown", "EXIT STATUS"};
    QTest::newRow("k904-radio-sim")
        << "k904-radio-sim" << QStringList{"\\-\\-fault", "pseudo-terminal"};
}

void InstallTest::manualPages() {
    QFETCH(QString, program);
    QFETCH(QStringList, says);
    const QString page = prefix() + QStringLiteral("/share/man/man1/%1.1.gz").arg(program);
    QString text;
    QCOMPARE(run(QStringLiteral("gzip"), {QStringLiteral("-dc"), page}, &text), 0);
    for (const QString& words : says)
        QVERIFY2(text.contains(words), qPrintable(program + QStringLiteral(": ") + words));
    // the page formats without a warning, as Debian's checks format it
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Locale and page width are fixed, so the formatter's warnings do not depend on the terminal
    // running the test.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    man.setProcessEnvironment(env);
    man.start(QStringLiteral("man"),
              {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
               QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), page});
    QVERIFY(man.waitForFinished(60000));
    const QString warnings = QString::fromLocal8Bit(man.readAllStandardError());
    // Formatting warnings go to standard error, which must stay empty, with a zero exit.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    QCOMPARE(man.exitCode(), 0);
}

void InstallTest::dataFilesOpenWithTheProgram_data() {
    QTest::addColumn<QString>("desktop"); // XDG_CURRENT_DESKTOP; empty: a bare X session
    QTest::newRow("any desktop") << "";
    QTest::newRow("GNOME") << "GNOME";
}

void InstallTest::dataFilesOpenWithTheProgram() {
    QFETCH(QString, desktop);
    // the installed type and menu entry in a data folder of their own, registered as the
    // package's triggers register them
    QTemporaryDir data;
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("mime/packages"))));
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("applications"))));
    QVERIFY(QFile::copy(prefix() + "/share/mime/packages/" + kAppId + ".xml",
                        data.filePath("mime/packages/" + kAppId + ".xml")));
    QVERIFY(QFile::copy(prefix() + "/share/applications/" + kAppId + ".desktop",
                        data.filePath("applications/" + kAppId + ".desktop")));
    // The environment starts empty and gets PATH plus folders inside the temporary directory, so
    // the user's own types and defaults cannot change the answers; /usr/share keeps the system's
    // types known.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), data.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), data.filePath(QStringLiteral("config")));
    if (!desktop.isEmpty()) env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    // what the program runs with its output, in that environment
    const auto inData = [&env](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        // The process's exit status is ignored; only its trimmed output is returned.
        process.waitForFinished(60000);
        return QString::fromLocal8Bit(process.readAll()).trimmed();
    };
    // the type's file is well-formed: the database takes it without a word
    QCOMPARE(
        inData(QStringLiteral("update-mime-database"), {data.filePath(QStringLiteral("mime"))}),
        QString());
    QCOMPARE(inData(QStringLiteral("update-desktop-database"),
                    {data.filePath(QStringLiteral("applications"))}),
             QString());

    const QString saved = data.filePath(QStringLiteral("repeater.dat"));
    // The installed command-line tool makes a real data file for the type to recognise.
    QCOMPARE(run(prefix() + QStringLiteral("/bin/k904-cli"),
                 {QStringLiteral("new"), QStringLiteral("-o"), saved}),
             0);
    // another program's .dat file of the same size
    const QString other = data.filePath(QStringLiteral("other.dat"));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    // Filled with 'x', so it matches on name and size but not on content.
    otherFile.write(QByteArray(464, 'x'));
    otherFile.close();

    const auto query = [&inData](const QStringList& arguments) {
        return inData(QStringLiteral("xdg-mime"), arguments);
    };
    const QString type = QStringLiteral("application/x-k904-data");
    QCOMPARE(query({QStringLiteral("query"), QStringLiteral("filetype"), saved}), type);
    // The file of another program must not be claimed, so the extension alone cannot decide the
    // type.
    QVERIFY(query({QStringLiteral("query"), QStringLiteral("filetype"), other}) != type);
    QCOMPARE(query({QStringLiteral("query"), QStringLiteral("default"), type}),
             kAppId + QStringLiteral(".desktop"));
}

void InstallTest::dataFileTypeKnowsEveryModel() {
    // a data file starts with "P" and its model's code; a model the type does not know
    // would make the desktop offer another program for its files
    QFile xml(QStringLiteral(K904_DESKTOP_FILES "/") + kAppId + QStringLiteral(".mime.xml"));
    QVERIFY(xml.open(QIODevice::ReadOnly));
    QStringList magic;
    QXmlStreamReader reader(&xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.name() != QLatin1String("match"))
            continue;
        // Every match must test from the first byte, where a data file's "P" and model code sit.
        QCOMPARE(reader.attributes().value(QLatin1String("offset")), QLatin1String("0"));
        magic << reader.attributes().value(QLatin1String("value")).toString();
    }
    QVERIFY(!reader.hasError());
    const RadioModelList& models = Catalogue::builtIn().models();
    QVERIFY(models.count() > 0);
    // Every model in the built-in catalogue needs its own magic, "P" followed by the model's code.
    for (int i = 0; i < models.count(); ++i)
        QVERIFY2(magic.contains(u'P' + models.item(i)->code), qPrintable(models.item(i)->code));
}

void InstallTest::releasesFollowTheChangelog() {
    // the software centre's release list and the Debian changelog come from the same history
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QStringList changelog, metainfo;
    // Each changelog heading gives "<version> <date>"; the release list gives the same pair from
    // each release element.
    static const QRegularExpression heading(QStringLiteral("^## (\\S+) \\((\\d{4}-\\d\\d-\\d\\d)"),
                                            QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m :
         heading.globalMatch(read(QStringLiteral(K904_SOURCE_DIR "/CHANGELOG.md"))))
        changelog << m.captured(1) + u' ' + m.captured(2);
    static const QRegularExpression release(
        QStringLiteral("<release version=\"([^\"]+)\" date=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& m : release.globalMatch(
             read(prefix() + "/share/metainfo/" + kAppId + QStringLiteral(".metainfo.xml"))))
        metainfo << m.captured(1) + u' ' + m.captured(2);
    QVERIFY(!changelog.isEmpty());
    // Compared as ordered lists, so both the entries and their order must agree.
    QCOMPARE(metainfo, changelog);
    // the newest release is the version the programs report
    QCOMPARE(changelog.first().section(u' ', 0, 0), QStringLiteral(K904_PROJECT_VERSION));
    QString debian;
    QCOMPARE(run(QStringLiteral("gzip"),
                 {QStringLiteral("-dc"), prefix() + "/share/doc/k904/changelog.Debian.gz"},
                 &debian),
             0);
    // The Debian changelog must open with the project version followed by a package revision.
    QVERIFY2(debian.startsWith(QStringLiteral("k904 (" K904_PROJECT_VERSION "-")),
             qPrintable(debian.left(80)));
}

void InstallTest::installedProgramFindsItsFilesAndKeepsSettingsWithTheUser() {
    // Located from the installed bin folder, the program's files are share/k904/, with a trailing
    // slash, and the install is recognised as installed.
    const ProgramFiles files = locateProgramFiles(prefix() + QStringLiteral("/bin"));
    QCOMPARE(files.dir, prefix() + QStringLiteral("/share/k904/"));
    QVERIFY(files.installed);

    // the shipped languages reach the program; the settings go to the user even though
    // this throw-away share/k904 could be written
    QTemporaryDir user;
    ApplicationState db(files.dir, user.path(), files.installed);
    QStringList names, languages;
    // Asked in Chinese, the language names come back in Chinese, in the file's order.
    db.sysInfo.languageLists(QStringLiteral("Chinese"), names, languages);
    QCOMPARE(languages, (QStringList{"English", "Chinese"}));
    QCOMPARE(names, (QStringList{QString::fromUtf8("英文"), QString::fromUtf8("中文")}));
    db.settings.setPortName(QStringLiteral("ttyUSB0"));
    // The port is written to the user's SysInfo.Ini under key Com, although the temporary share
    // folder itself is writable.
    db.saveConfiguration();
    QCOMPARE(IniFile(user.filePath(QStringLiteral("SysInfo.Ini")))
                 .readString(QStringLiteral("SysInfo"), QStringLiteral("Com"), {}),
             QStringLiteral("ttyUSB0"));
    QFile installed(files.dir + QStringLiteral("SysInfo.Ini"));
    QFile shipped(QStringLiteral(K904_RESOURCES "/SysInfo.Ini"));
    QVERIFY(installed.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
    // The installed SysInfo.Ini is byte for byte the shipped one, so saving the configuration left
    // it untouched.
    QCOMPARE(installed.readAll(), shipped.readAll());
}

void InstallTest::startsFromItsDesktopEntry() {
    // a data file made by the installed command-line tool, opened as the file manager does
    const QString data = root.filePath(QStringLiteral("radio.dat"));
    QCOMPARE(run(prefix() + QStringLiteral("/bin/k904-cli"),
                 {QStringLiteral("new"), QStringLiteral("-o"), data}),
             0);
    QString exec;
    const QString entry = prefix() + "/share/applications/" + kAppId + ".desktop";
    QFile desktop(entry);
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    for (const QByteArray& line : desktop.readAll().split('\n'))
        if (line.startsWith("Exec=")) exec = QString::fromUtf8(line.mid(5));
    QStringList command = QProcess::splitCommand(exec);
    // The entry names the program bare, so it must be found through PATH.
    QCOMPARE(command.value(0), QStringLiteral("k904"));
    // %f is replaced by the data file, as a file manager would fill it in.
    command.replaceInStrings(QStringLiteral("%f"), data);

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The install's bin folder comes first on PATH, ahead of any other k904.
    env.insert(QStringLiteral("PATH"), prefix() + QStringLiteral("/bin:") + env.value("PATH"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // The offscreen platform lets the program run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStandardPaths::findExecutable(command[0], {prefix() + "/bin"}), command.mid(1));
    QVERIFY(program.waitForStarted());
    // it runs until the user closes it
    QVERIFY(!program.waitForFinished(3000));
    QCOMPARE(program.state(), QProcess::Running);
    // Nobody is there to close it, so it is killed and reaped.
    program.kill();
    program.waitForFinished();
}

QTEST_MAIN(InstallTest)
#include "tst_install.moc"
