#pragma once

// A document of a new image and the host the settings windows talk to, without a main
// window; helpers that drive the windows' controls with key and mouse events.

#include "editors/editorhost.h"
#include "editors/settingswindow.h"
#include "i18n/language.h"
#include "model/core.h"
#include "model/document.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QtTest>
#include <memory>

class TestHost : public TEditorHost {
public:
    TestHost() {
        core.StartUp(QStringLiteral("/nonexistent/"));
        core.ApplyFirstModel();
        document.NewImage(QDateTime(QDate(2024, 5, 1), QTime(12, 30, 0)));
    }
    TCore& Core() override { return core; }
    TDocument& Document() override { return document; }
    const TLanguage& Messages() const override { return messages; }
    QString LanguageFile() const override { return languageFile; }
    void RefreshViews(int) override {}
    void SelectChannel(int) override {}

    // A language used from now on: windows created afterwards translate themselves.
    void UseLanguage(const QString& file) {
        languageFile = file;
        core.All.LanguageIndex = 1;
    }

    quint8 byte(int address) const { return document.image()[address]; }
    QByteArray bytes(int address, int size) const {
        return QByteArray(reinterpret_cast<const char*>(document.image().data()) + address, size);
    }
    // Puts bytes into the image as a file or a read would have brought them.
    void poke(int address, const QByteArray& value) {
        std::copy(value.begin(), value.end(), core.All.image.begin() + address);
    }

    TCore core;
    TDocument document{core};
    TLanguage messages;
    QString languageFile;
};

// Shown, active and focused, so that key events reach the controls.
template <typename W> std::unique_ptr<W> showWindow(TestHost& host) {
    auto window = std::make_unique<W>(host);
    window->show();
    QApplication::setActiveWindow(window.get());
    return window;
}

template <typename T = QWidget> T* part(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no %s", name);
    return found;
}

// Picks an entry from the opened list by keyboard: the selector changes once, on Enter.
inline void choose(QComboBox* box, const QString& text) {
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView* list = box->view();
    QVERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < target; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(box->currentIndex(), target);
}

// Replaces what an edit holds by typing, the old text selected first.
inline void retype(QLineEdit* edit, const QString& keys) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, keys);
}

// What a control shows: the selector's entry, the edit's text, a check box's tick.
inline QString shown(QWidget* control) {
    if (auto* box = qobject_cast<QComboBox*>(control)) return box->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* check = qobject_cast<QAbstractButton*>(control))
        return check->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
    return {};
}
