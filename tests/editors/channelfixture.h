#pragma once

// The channel windows' helpers: the tone picker driven while it runs modally, and message
// boxes that note their texts instead of waiting for a user.

#include "testhost.h"

#include "editors/tonepicker.h"
#include "i18nui/msgbox.h"

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs `act` on the tone picker once it is open (it runs modally, so only a timer gets in).
inline void whenPickerOpens(std::function<void(TonePicker*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* picker = qobject_cast<TonePicker*>(QApplication::activeModalWidget());
        if (!picker) return;
        timer->stop();
        timer->deleteLater();
        act(picker);
    });
    timer->start();
}

class NotedMessages : public MessageResponder {
public:
    NotedMessages() { setMessageResponder(this); }
    ~NotedMessages() override { setMessageResponder(nullptr); }
    Answer answer(const QString& title, const QString& text, BoxKind kind) override {
        Q_UNUSED(kind);
        texts << title + u':' + text;
        return Answer::Ok;
    }
    QStringList texts;
};
