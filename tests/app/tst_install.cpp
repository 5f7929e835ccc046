// The installation as a user gets it: `cmake --install` into a throw-away root, the tree
// checked by the desktop's own validators, and the installed program started from its
// menu entry's command line.

#include "app/applicationstate.h"
#include "app/programfiles.h"
#include "i18n/inifile.h"

#include <QtTest>

namespace {

const QString kAppId = QStringLiteral("org.k904.Programmer");

// Runs a program to its end; its exit code, with what it wrote in `output`.
int run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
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
    void installedProgramFindsItsFilesAndKeepsSettingsWithTheUser();
    void startsFromItsDesktopEntry();

private:
    QString prefix() const { return root.path() + QStringLiteral("/usr"); }
    QTemporaryDir root;
};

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
          "share/icons/hicolor/scalable/apps/k904.svg"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void InstallTest::tree() {
    QFETCH(QString, file);
    const QFileInfo info(prefix() + u'/' + file);
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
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
        << QStringList{"validate", "--no-net",
                       prefix() + "/share/metainfo/" + kAppId + ".metainfo.xml"};
}

void InstallTest::desktopFilesPassTheirValidators() {
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    QString output;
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

void InstallTest::installedProgramFindsItsFilesAndKeepsSettingsWithTheUser() {
    const ProgramFiles files = LocateProgramFiles(prefix() + QStringLiteral("/bin"));
    QCOMPARE(files.dir, prefix() + QStringLiteral("/share/k904/"));
    QVERIFY(files.installed);

    // the shipped languages reach the program; the settings go to the user even though
    // this throw-away share/k904 could be written
    QTemporaryDir user;
    ApplicationState db(files.dir, user.path(), files.installed);
    QStringList names, languages;
    db.sysInfo.LanguageLists(QStringLiteral("Chinese"), names, languages);
    QCOMPARE(languages, (QStringList{"English", "Chinese"}));
    QCOMPARE(names, (QStringList{QString::fromUtf8("英文"), QString::fromUtf8("中文")}));
    db.Settings.PortName = QStringLiteral("ttyUSB0");
    db.SaveConfiguration(db.Settings.recentFiles);
    QCOMPARE(IniFile(user.filePath(QStringLiteral("SysInfo.Ini")))
                 .ReadString(QStringLiteral("SysInfo"), QStringLiteral("Com"), {}),
             QStringLiteral("ttyUSB0"));
    QFile installed(files.dir + QStringLiteral("SysInfo.Ini"));
    QFile shipped(QStringLiteral(K904_RESOURCES "/SysInfo.Ini"));
    QVERIFY(installed.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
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
    QCOMPARE(command.value(0), QStringLiteral("k904"));
    command.replaceInStrings(QStringLiteral("%f"), data);

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), prefix() + QStringLiteral("/bin:") + env.value("PATH"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStandardPaths::findExecutable(command[0], {prefix() + "/bin"}), command.mid(1));
    QVERIFY(program.waitForStarted());
    // it runs until the user closes it
    QVERIFY(!program.waitForFinished(3000));
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

QTEST_MAIN(InstallTest)
#include "tst_install.moc"
