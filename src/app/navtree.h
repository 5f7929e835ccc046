#pragma once

#include <QList>
#include <QPointer>
#include <QTreeWidget>

class QAction;

// The navigation tree: the program's title as root, one node per settings window and, under
// the channel table's node, one node per channel. It is a view of the main window's
// commands: a node reads its command's hint (so a language file that translates the
// hints translates the tree) and a double-click triggers the command.
class NavTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit NavTree(QWidget* parent = nullptr);

    // `commands`: the nodes under the root, in order; the second is the channel table's.
    // Channel nodes read `channelPrefix` + " " + number and trigger `channelCommand`.
    void build(const QString& title, const QList<QAction*>& commands, QAction* channelCommand,
               const QString& channelPrefix, int channelCount);
    // Selects channel n (from 1) under the channel table's node.
    void selectChannelNode(int channel);
    QTreeWidgetItem* channelNode(int channel) const;
    // The command a node triggers; nullptr for the root.
    QAction* commandOf(const QTreeWidgetItem* item) const;
    // The width the widest node needs, indentation and icon included.
    int contentWidth() const { return sizeHintForColumn(0); }

Q_SIGNALS:
    // A click on the selected channel node: the user picked that channel.
    void channelClicked(int channel);

private:
    void selectedNodeClicked(QTreeWidgetItem* item);
    void selectedNodeDoubleClicked(QTreeWidgetItem* item);
    QTreeWidgetItem* channelsNode() const;
    int channelOf(const QTreeWidgetItem* item) const;

    QList<QPointer<QAction>> commands_;
    QPointer<QAction> channelCommand_;
};
