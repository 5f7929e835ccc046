// The user guides name menu commands as "Menu > Item" (<b class="menu">) in the menus' own
// words. Each one must be an item the running program shows in that language, and each
// guide must name the commands a newcomer and a dealer need, so that a renamed or a new
// command cannot leave a guide behind.

#include "shellfixture.h"

#include "i18n/inifile.h"

#include <QRegularExpression>
#include <QtTest>
#include <QtWidgets>

namespace {

// A menu text as the guide writes it: without the key mnemonic, "&Open" and "打开(&O)"
// are "Open" and "打开".
QString plain(QString text) {
    static const QRegularExpression mnemonicInBrackets(QStringLiteral("\\(&[^)]\\)"));
    text.remove(mnemonicInBrackets);
    text.remove(u'&');
    return text.trimmed();
}

QString menuPath(const QMenu* menu, const QAction* item) {
    return plain(menu->title()) + QStringLiteral(" > ") + plain(item->text());
}

// "Menu > Item" for every item the user can see, submenus (Recent Files) included.
QMap<QString, QString> visibleMenuItems(QMainWindow& window) {
    QMap<QString, QString> items; // path -> the item's command name
    for (QAction* top : window.menuBar()->actions()) {
        if (!top->isVisible() || !top->menu()) continue;
        for (QAction* item : top->menu()->actions())
            if (item->isVisible() && !item->isSeparator())
                items.insert(menuPath(top->menu(), item),
                             item->menu() ? item->menu()->objectName() : item->objectName());
    }
    return items;
}

QStringList guideMenuPaths(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot read ") + path};
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression named(QStringLiteral("<b class=\"menu\">(.*?)</b>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList paths;
    for (const QRegularExpressionMatch& m : named.globalMatch(html)) {
        QString path = m.captured(1).simplified();
        path.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        path.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        paths << path;
    }
    return paths;
}

} // namespace

class UserGuideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void guideNamesOnlyTheMenusItems_data();
    void guideNamesOnlyTheMenusItems();
};

void UserGuideTest::guideNamesOnlyTheMenusItems_data() {
    QTest::addColumn<QString>("language"); // its index in the shipped language list
    QTest::addColumn<int>("index");
    QTest::newRow("English") << "English" << 0;
    QTest::newRow("Chinese") << "Chinese" << 1;
}

void UserGuideTest::guideNamesOnlyTheMenusItems() {
    QFETCH(QString, language);
    QFETCH(int, index);
    ShellFixture f;
    IniFile config(f.programDir() + QStringLiteral("SysInfo.Ini"));
    config.writeString(QStringLiteral("SysInfo"), QStringLiteral("DefaultLanguage"),
                       QString::number(index));
    QVERIFY(config.save(f.programDir() + QStringLiteral("SysInfo.Ini")));
    f.start();
    QCOMPARE(f.db->language.name(), language);
    const QMap<QString, QString> items = visibleMenuItems(*f.frame);
    QVERIFY(!items.isEmpty());

    const QStringList named =
        guideMenuPaths(f.programDir() + QStringLiteral("K904_%1.html").arg(language));
    QStringList unknown;
    for (const QString& path : named)
        if (!items.contains(path)) unknown << path;
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QStringLiteral("not in the menus: ") + unknown.join(QStringLiteral("; "))));

    // what the guide must explain: getting started, and each of the program's tools
    QStringList missing;
    for (const char* command :
         {command::CommunicationPort, command::ReadFromRadio, command::WriteToRadio, command::Open,
          command::SaveAs, command::Undo, command::ChannelInformation, command::ChannelEdit,
          command::ImportChannels, command::ExportChannels, command::CheckChannels,
          command::PrintSheet, command::Print, command::FleetWrite, command::OpenBackupFolder,
          command::CompareWith, command::ModelInformation, command::LanguageSetup,
          command::HelpTopics}) {
        const QString path = items.key(QLatin1String(command));
        QVERIFY2(!path.isEmpty(), command);
        if (!named.contains(path)) missing << path;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("the guide does not explain: ") +
                                           missing.join(QStringLiteral("; "))));
}

QTEST_MAIN(UserGuideTest)
#include "tst_userguide.moc"
