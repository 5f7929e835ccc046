#pragma once

// A main window that runs offscreen against a throw-away program directory, with a
// desktop and message boxes that answer from a script instead of waiting for a user.

#include "app/applicationstate.h"
#include "app/desktop.h"
#include "app/editorwindows.h"
#include "app/mainwindow.h"
#include "i18n/languagekeys.h"

#include "editors/editorhost.h"
#include "editors/editorwindow.h"
#include "i18nui/msgbox.h"
#include "model/catalogue.h"
#include "model/channelselection.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>
#include <deque>
#include <functional>
#include <memory>

// Everything the fakes below see happen, in order: "open-dialog", "save-dialog",
// "dialog:fSetLanguage", "url:K904_English.html", "create:12", "end-cell-editing",
// "channel:12:5" (window 12 follows channel 5), "reload:10" (window 10 shows a new image)...
using EventLog = QStringList;

class ScriptedDesktop : public Desktop {
public:
    explicit ScriptedDesktop(EventLog& log) : log_(log) {}

    std::deque<QString> openNames; // answers of the open dialog; "" cancels
    std::deque<QString> saveNames;
    std::function<int(QDialog&)> dialogScript = [](QDialog& d) {
        d.show();
        d.reject();
        return int(QDialog::Rejected);
    };
    QStringList ports;
    QList<PresentPort> portDetails;
    QStringList existing; // ports that are there without being listed
    bool browser = true;  // whether the desktop has a program to show a page
    QDateTime fixedNow{QDate(2024, 5, 1), QTime(12, 30, 0)};

    QString openFileName(QWidget*, const QString& filter) override {
        log_ << QStringLiteral("open-dialog");
        lastFilter = filter;
        return take(openNames);
    }
    QString saveFileName(QWidget*, const QString& filter, const QString& suggested) override {
        log_ << QStringLiteral("save-dialog");
        lastFilter = filter;
        lastSuggested = suggested;
        return take(saveNames);
    }
    int runDialog(QDialog& dialog) override {
        log_ << QStringLiteral("dialog:") + dialog.objectName();
        return dialogScript(dialog);
    }
    bool openUrl(const QUrl& url, const std::function<void()>& failedLater) override {
        log_ << QStringLiteral("url:") + url.fileName();
        // the opener starts, then finds no browser
        if (!browser && failedLater) failedLater();
        return true;
    }
    QStringList presentPorts() override { return ports; }
    // `portDetails` when set, else the names of `ports` as devices nobody knows more about
    QList<PresentPort> presentPortDetails() override {
        if (!portDetails.isEmpty()) return portDetails;
        QList<PresentPort> details;
        for (const QString& name : ports)
            details << PresentPort{name, QStringLiteral("/dev/") + name, {}, {}, {}, {}};
        return details;
    }
    bool portExists(const QString& portName) override { return existing.contains(portName); }
    QDateTime now() override { return fixedNow; }

    QString lastFilter;
    QString lastSuggested;

private:
    static QString take(std::deque<QString>& q) {
        if (q.empty()) return {};
        QString s = q.front();
        q.pop_front();
        return s;
    }
    EventLog& log_;
};

// Answers questions from a script (Yes when the script has run out) and notes each text.
class ScriptedMessages : public MessageResponder {
public:
    ScriptedMessages() { setMessageResponder(this); }
    ~ScriptedMessages() override { setMessageResponder(nullptr); }

    std::deque<Answer> answers;
    QStringList texts;
    QStringList titles;
    QList<BoxKind> kinds;

    // Runs as each message is shown, to look at the windows behind it.
    std::function<void(const QString& text)> whenShown;

    Answer answer(const QString& title, const QString& text, BoxKind kind) override {
        titles << title;
        texts << text;
        kinds << kind;
        if (whenShown) whenShown(text);
        if (kind == BoxKind::Information || kind == BoxKind::Warning || kind == BoxKind::Error)
            return Answer::Ok;
        if (answers.empty()) return Answer::Yes;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Stands in for an editor window: notes the main window's calls, follows the document and
// the selection as the real windows do, noting it, and holds a text field. `number` names
// the window in the notes.
class FakeEditor : public EditorWindow {
public:
    FakeEditor(EditorHost& host, EventLog& log, int number) : EditorWindow(host), log_(log) {
        setObjectName(QStringLiteral("fFake%1").arg(number));
        setWindowTitle(QStringLiteral("Fake %1").arg(number));
        field = new QLineEdit(QStringLiteral("446.00625"), this);
        (new QVBoxLayout(this))->addWidget(field);
        resize(300, 200);
        connect(&host.selection(), &ChannelSelection::currentChanged, this,
                [this, number](int channel) {
                    log_ << QStringLiteral("channel:%1:%2").arg(number).arg(channel);
                });
        connect(&host.document(), &Document::replaced, this,
                [this, number] { log_ << QStringLiteral("reload:%1").arg(number); });
    }
    void endInCellEditing() override { log_ << QStringLiteral("end-cell-editing"); }

    QLineEdit* field;

private:
    EventLog& log_;
};

// The editor kinds with the numbers their fakes go by in the notes.
inline const QList<QPair<EditorKind, int>> kFakeEditors = {
    {EditorKind::ChannelTable, 10},     {EditorKind::ChannelEdit, 11},
    {EditorKind::KeyFunction, 12},      {EditorKind::VoxFunction, 13},
    {EditorKind::OptionalFunction, 14}, {EditorKind::RadioInformation, 15},
    {EditorKind::PassWord, 16},         {EditorKind::Dtmf, 17},
    {EditorKind::ScanInformation, 19},
};

struct ShellFixture {
    // `withSysInfo`: ship the SysInfo.Ini of the program beside it, as an installation does.
    explicit ShellFixture(bool withSysInfo = true, const QStringList& ports = {}) {
        for (const char* name : {"English.Ini", "Chinese.Ini", "K904_English.html",
                                 "K904_Chinese.html", "SysInfo.Ini"}) {
            if (!withSysInfo && QByteArray(name) == "SysInfo.Ini") continue;
            QFile::copy(QStringLiteral(K904_RESOURCES "/") + QLatin1String(name),
                        programDir() + QLatin1String(name));
            QFile(programDir() + QLatin1String(name))
                .setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        desktop.ports = ports;
        start();
    }

    void start() {
        frame.reset();
        db = std::make_unique<ApplicationState>(programDir(), userDir.path());
        frame = std::make_unique<MainWindow>(*db, desktop);
        for (const auto& [kind, number] : kFakeEditors)
            frame->editors().registerWindow(kind, [this, number](EditorHost& host) {
                log << QStringLiteral("create:%1").arg(number);
                return new FakeEditor(host, log, number);
            });
        frame->resize(1000, 700);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        log.clear();
    }

    QString programDir() const { return dir.path() + QStringLiteral("/program/"); }
    ApplicationSettings& settings() { return db->settings; }
    // The language `name` at place `index` of the list, as the language dialog makes it.
    void useLanguage(const QString& name, int index) { db->language.choose({name, index}); }
    // The fleet window's log, as if SysInfo.Ini had kept it from an earlier run.
    void useFleetLog(const QString& path) {
        AppSettings stored = settings().stored(db->language.choice());
        stored.fleetLogPath = path;
        settings().load(stored);
    }
    Document& document() { return db->document; }
    const ModelIdentity& model() { return db->document.model(); }
    // An edit through the document, as a window makes one: the document is modified.
    void edit(int address = addr::SquelchLevel, quint8 value = 7) {
        db->document.write(address, QByteArray(1, char(value)), QStringLiteral("edit"));
    }
    bool modified() const { return db->document.isModified(); }
    FakeEditor* editor(EditorKind kind) {
        return static_cast<FakeEditor*>(frame->editors().find(kind));
    }
    // Runs a command as its menu item, button, tree node or key would.
    void run(const QString& command) { frame->action(command)->trigger(); }
    int channel() const { return db->selection.current(); }

    QTemporaryDir dir;
    bool made = QDir().mkpath(dir.path() + QStringLiteral("/program"));
    QTemporaryDir userDir;
    EventLog log;
    ScriptedDesktop desktop{log};
    ScriptedMessages messages;
    std::unique_ptr<ApplicationState> db;
    std::unique_ptr<MainWindow> frame;
};
