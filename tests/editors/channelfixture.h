#pragma once

// The channel windows on a document of their own, without the main window: a host that
// notes the refresh calls it gets and reloads the channel edit window as the main window
// does, and message boxes that note their texts instead of waiting for a user.

#include "editors/editorhost.h"
#include "editors/editorwindow.h"
#include "editors/toneoption.h"
#include "i18n/language.h"
#include "i18n/msgbox.h"
#include "model/addresses.h"
#include "model/core.h"
#include "model/document.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class TestHost : public TEditorHost {
public:
    TestHost() {
        core.StartUp(QStringLiteral("/nonexistent/"));
        core.ApplyFirstModel();
        document.NewImage(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    }

    TCore& Core() override { return core; }
    TDocument& Document() override { return document; }
    const TLanguage& Messages() const override { return messages; }
    QString LanguageFile() const override { return languageFile; }
    void RefreshViews(int kind) override { calls << QStringLiteral("refresh:%1").arg(kind); }
    void SelectChannel(int kind) override {
        calls << QStringLiteral("select:%1:%2").arg(kind).arg(core.All.CurrentChannel);
        if (kind == 2 && editWindow) editWindow->LoadChannel();
    }

    QByteArray record(int channel) const {
        return QByteArray(reinterpret_cast<const char*>(document.image().data()) +
                              addr::channel(channel),
                          addr::ChannelRecordSize);
    }

    TCore core;
    TDocument document{core};
    TLanguage messages;
    QString languageFile;
    QStringList calls;
    QPointer<TEditorWindow> editWindow;
};

// Runs `act` on the tone picker once it is open (it runs modally, so only a timer gets in).
inline void WhenPickerOpens(std::function<void(TfToneOption*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* picker = qobject_cast<TfToneOption*>(QApplication::activeModalWidget());
        if (!picker) return;
        timer->stop();
        timer->deleteLater();
        act(picker);
    });
    timer->start();
}

class NotedMessages : public TMessageResponder {
public:
    NotedMessages() { SetMessageResponder(this); }
    ~NotedMessages() override { SetMessageResponder(nullptr); }
    int Answer(const QString& title, const QString& text, int kind) override {
        Q_UNUSED(kind);
        texts << title + u':' + text;
        return msgbox::Ok;
    }
    QStringList texts;
};
