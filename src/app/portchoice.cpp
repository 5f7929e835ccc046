#include "portchoice.h"

#include <QRegularExpression>

PortChoice choosePort(const QString& configured, const QStringList& present,
                      const std::function<bool(const QString&)>& exists) {
    static const QRegularExpression windowsName(QStringLiteral("^com\\d+$"),
                                                QRegularExpression::CaseInsensitiveOption);
    PortChoice choice;
    choice.portName = windowsName.match(configured).hasMatch() ? configured.toUpper() : configured;
    choice.selected = int(present.indexOf(choice.portName));
    // Only a path the user typed stands for a device no list shows (a pseudo-terminal).
    // A name such as COM1 means /dev/ttyS0, whose device file is there on nearly every
    // Linux machine, port or no port behind it: keeping it would keep a dead port.
    const bool typedPath = choice.portName.startsWith(u'/');
    if (choice.selected < 0 && !present.isEmpty() &&
        !(typedPath && exists && exists(choice.portName))) {
        choice.selected = 0;
        choice.portName = present.first();
    }
    return choice;
}
