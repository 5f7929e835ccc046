#pragma once

#include <QFrame>

class QAction;
class QPushButton;

// The three steps a newcomer takes, above the document area from the start until a data
// file is opened or a radio read: choose the port, read the radio or open a file, write.
// Its buttons run the main window's own commands; its texts are the main window's
// (section fMainFrm), so a language change translates them with the menus.
class StartPanel : public QFrame {
    Q_OBJECT
public:
    struct Commands {
        QAction* port;
        QAction* read;
        QAction* open;
        QAction* write;
    };
    explicit StartPanel(const Commands& commands, QWidget* parent = nullptr);

private:
    QPushButton* addButton(const char* name, const char* text, QAction* command);
};
