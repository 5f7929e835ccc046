/*
 * Builds the getting-started panel. The top row holds a bold title and a Hide button, followed by
 * three numbered step texts in column 0, each with its buttons beside it. Every button only
 * forwards its click to one of the four given actions and borrows that action's icon, so the panel
 * adds no behaviour of its own. Each label and button gets a fixed object name, because the main
 * window's texts are translated by name.
 */
#include "startpanel.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

QLabel* stepLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QLatin1String(name));
    // Wrapping lets a long step text, or a longer translation, take more lines instead of widening
    // the panel.
    label->setWordWrap(true);
    return label;
}

} // namespace

StartPanel::StartPanel(const Commands& commands, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pStart"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    auto* title = new QLabel(QStringLiteral("Getting started"), this);
    title->setObjectName(QStringLiteral("lStartTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* hide = new QToolButton(this);
    hide->setObjectName(QStringLiteral("btnStartHide"));
    hide->setText(QStringLiteral("Hide"));
    hide->setToolTip(QStringLiteral("Hide these steps"));
    hide->setAutoRaise(true);
    // The button hides the whole panel, not just the heading row.
    connect(hide, &QToolButton::clicked, this, &QWidget::hide);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 6, 6, 10);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    auto* heading = new QHBoxLayout;
    heading->addWidget(title);
    heading->addStretch(1);
    heading->addWidget(hide);
    // The heading spans all three columns, and the stretch between the title and the button pushes
    // Hide to the right edge.
    grid->addLayout(heading, 0, 0, 1, 3);

    // made in reading order, which is the order Tab takes
    grid->addWidget(stepLabel("lStep1",
                              "1. Connect the programming cable to the computer and the radio, "
                              "and choose the port it is on.",
                              this),
                    1, 0);
    grid->addWidget(addButton("btnStartPort", "Communication Port", commands.port), 1, 1);
    grid->addWidget(stepLabel("lStep2",
                              "2. Switch the radio on, turn the volume up and read it, or open a "
                              "data file you kept.",
                              this),
                    2, 0);
    grid->addWidget(addButton("btnStartRead", "Read From Radio", commands.read), 2, 1);
    grid->addWidget(addButton("btnStartOpen", "Open a File", commands.open), 2, 2);
    grid->addWidget(stepLabel("lStep3",
                              "3. Change the channels and settings, save them, then write them "
                              "into the radio.",
                              this),
                    3, 0);
    grid->addWidget(addButton("btnStartWrite", "Write To Radio", commands.write), 3, 1);
    // Only the text column stretches, so the buttons keep their natural width and any extra room
    // goes to the step texts.
    grid->setColumnStretch(0, 1);
}

QPushButton* StartPanel::addButton(const char* name, const char* text, QAction* command) {
    auto* button = new QPushButton(QString::fromUtf8(text), this);
    button->setObjectName(QLatin1String(name));
    button->setIcon(command->icon());
    // The button is not auto-default, so it never becomes a default button that Enter would press.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, command, &QAction::trigger);
    return button;
}
