#include "shellfixture.h"

#include "app/editorcatalog.h"
#include "app/editorkind.h"
#include "i18n/languagekeys.h"
#include "model/addresses.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Picks an entry from the opened list by keyboard: the selector changes once, on Enter.
void choose(QComboBox* box, const QString& text) {
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    QTest::keyClick(box, Qt::Key_F4);
    QTest::keyClick(box->view(), Qt::Key_Home);
    for (int i = 0; i < target; ++i)
        QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QCOMPARE(box->currentText(), text);
}

QStringList entries(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Runs the model dialog: picks a model and a band and presses a button.
std::function<int(QDialog&)> pick(const QString& model, const QString& band,
                                  const QString& button) {
    return [=](QDialog& d) {
        d.show();
        choose(d.findChild<QComboBox*>(QStringLiteral("cbCopmut")), model);
        choose(d.findChild<QComboBox*>(QStringLiteral("cbPd")), band);
        QTest::mouseClick(d.findChild<QPushButton*>(button), Qt::LeftButton);
        return d.result();
    };
}

} // namespace

class SettingsCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandsOpenTheSettingsWindows_data();
    void commandsOpenTheSettingsWindows();
    void modelDialogBandsFollowTheModel();
    void modelCommand_data();
    void modelCommand();
    void embeddedMessageKeepsNothing();
};

void SettingsCommandsTest::commandsOpenTheSettingsWindows_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<EditorKind>("kind");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("key") << QString(command::KeyFunction) << EditorKind::KeyFunction << "fKeyFun"
                         << "Key Functions";
    QTest::newRow("vox") << QString(command::VoxFunction) << EditorKind::VoxFunction << "fVoxFun"
                         << "VOX";
    QTest::newRow("options") << QString(command::OptionalFunction) << EditorKind::OptionalFunction
                             << "fOptFun"
                             << "Optional Functions";
    QTest::newRow("radio info") << QString(command::RadioInformation)
                                << EditorKind::RadioInformation << "fInfoMsg"
                                << "Radio Information";
    QTest::newRow("password") << QString(command::PassWord) << EditorKind::PassWord << "fPassWord"
                              << "Password";
    QTest::newRow("dtmf") << QString(command::Dtmf) << EditorKind::Dtmf << "fDtmf"
                          << "DTMF";
    QTest::newRow("scan") << QString(command::ScanInformation) << EditorKind::ScanInformation
                          << "fScanFun"
                          << "Scan Settings";
}

void SettingsCommandsTest::commandsOpenTheSettingsWindows() {
    QFETCH(QString, command);
    QFETCH(EditorKind, kind);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    ShellFixture f;
    RegisterEditorWindows(f.frame->Editors());
    // the Edit menu's item, as the user chooses it
    f.run(command);
    EditorWindow* opened = f.frame->Editors().Find(kind);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), window);
    QCOMPARE(opened->windowTitle(), caption);
    // near the top left of the document area
    QCOMPARE(f.frame->Editors().Frame(kind)->pos(), QPoint(20, 20));
}

void SettingsCommandsTest::modelDialogBandsFollowTheModel() {
    ShellFixture f;
    QStringList seen;
    f.desktop.runDialog = [&](QDialog& d) {
        d.show();
        auto* model = d.findChild<QComboBox*>(QStringLiteral("cbCopmut"));
        auto* band = d.findChild<QComboBox*>(QStringLiteral("cbPd"));
        seen << model->currentText() << band->currentText();
        choose(model, QStringLiteral("K-904(VHF)"));
        seen << entries(band).join(u',') << band->currentText();
        choose(band, QStringLiteral("200 - 260MHz"));
        // back to UHF shows its default band, not the one shown before
        choose(model, QStringLiteral("K-904(UHF)"));
        seen << entries(band).join(u',') << band->currentText();
        d.reject();
        return int(QDialog::Rejected);
    };
    f.frame->Action(command::ModelInformation)->trigger();
    QCOMPARE(seen, (QStringList{"K-904(UHF)", "400 - 520MHz", "134 - 174MHz,200 - 260MHz",
                                "134 - 174MHz", "320 - 400MHz,400 - 520MHz", "400 - 520MHz"}));
}

void SettingsCommandsTest::modelCommand_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("band"); // afterwards
    QTest::addColumn<bool>("editKept");

    const QString clear = QStringLiteral("Do you want to clear the data?");
    const QString save = QStringLiteral("Do you want to save your changes?");
    QTest::newRow("no edits: applied at once")
        << false << "btnOk" << QList<int>{} << QStringList{} << "200 - 260MHz" << false;
    QTest::newRow("edits cleared and given up")
        << true << "btnOk" << QList<int>{msgbox::Yes, msgbox::No} << QStringList{clear, save}
        << "200 - 260MHz" << false;
    QTest::newRow("edits kept: No to clearing") << true << "btnOk" << QList<int>{msgbox::No}
                                                << QStringList{clear} << "400 - 520MHz" << true;
    QTest::newRow("cancel asks nothing")
        << true << "btnCancel" << QList<int>{} << QStringList{} << "400 - 520MHz" << true;
}

void SettingsCommandsTest::modelCommand() {
    QFETCH(bool, edited);
    QFETCH(QString, button);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(QString, band);
    QFETCH(bool, editKept);
    ShellFixture f;
    if (edited) f.frame->document().Write(addr::SquelchLevel, QByteArray(1, char(2)), "Squelch");
    const quint8 squelch = f.document().image()[addr::SquelchLevel];
    f.messages.answers.assign(answers.begin(), answers.end());
    f.desktop.runDialog =
        pick(QStringLiteral("K-904(VHF)"), QStringLiteral("200 - 260MHz"), button);
    f.frame->Action(command::ModelInformation)->trigger();

    QCOMPARE(f.messages.texts, questions);
    QCOMPARE(f.model().bandText, band);
    const bool applied = band != QLatin1String("400 - 520MHz");
    QCOMPARE(f.model().name, applied ? QStringLiteral("K-904(VHF)") : QStringLiteral("K-904(UHF)"));
    QCOMPARE(f.document().image()[addr::BandCode], applied ? quint8(0xF1) : quint8(0xF3));
    QCOMPARE(f.document().image()[addr::SquelchLevel] == squelch, editKept || !edited);
    QCOMPARE(f.frame->document().IsModified(), editKept && edited);
}

void SettingsCommandsTest::embeddedMessageKeepsNothing() {
    ShellFixture f;
    QString typed;
    f.desktop.runDialog = [&](QDialog& d) {
        d.show();
        auto* line = d.findChild<QLineEdit*>(QStringLiteral("edEMA"));
        line->setFocus();
        QTest::keyClicks(line, QStringLiteral("Hi, there. 42!"));
        typed = line->text();
        QTest::keyClicks(line, QString(40, u'x'));
        typed += u'|' + QString::number(line->text().size());
        d.accept();
        return int(QDialog::Accepted);
    };
    const QByteArray image(reinterpret_cast<const char*>(f.document().image().data()),
                           addr::ImageSize);
    f.frame->Action(command::EmbeddedMessage)->trigger();
    QVERIFY(f.log.contains(QStringLiteral("dialog:fEmbeddedMessage")));
    QCOMPARE(typed, QStringLiteral("Hi there 42|32"));
    QCOMPARE(
        QByteArray(reinterpret_cast<const char*>(f.document().image().data()), addr::ImageSize),
        image);
    QVERIFY(!f.frame->document().IsModified());
}

QTEST_MAIN(SettingsCommandsTest)
#include "tst_settingscommands.moc"
