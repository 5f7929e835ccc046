#pragma once

// Helpers that drive the settings windows' controls with key and mouse events.

#include "testhost.h"

#include "editors/settingswindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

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
