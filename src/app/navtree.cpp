/*
 * Builds and serves the navigation tree that NavTree declares. build() keeps the root and its
 * command nodes across calls, relabels each from its action's status tip, and recreates the
 * channel nodes under the second child. Each node stores in kCommandRole either its index among
 * the commands or kChannelNode, and commandOf() and channelOf() read that value back. Clicks act
 * only on the item that is already current.
 */
#include "navtree.h"

#include "artwork.h"
#include <QAction>
#include <QHeaderView>
#include <QIcon>

namespace {

constexpr int kCommandRole = Qt::UserRole; // index into the commands, -1 for a channel
constexpr int kChannelNode = -1;
// Until build() has made at least two children, channelsNode() and channelNode() return nullptr.
constexpr int kChannelsChild = 1; // the channel table's node is the root's second child

QIcon nodeIcon() {
    QIcon icon(iconFile(QLatin1String("node")));
    icon.addFile(iconFile(QLatin1String("nodeselected")), {}, QIcon::Selected);
    return icon;
}

} // namespace

NavTree::NavTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("cxTree"));
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(NoEditTriggers);
    setIconSize(QSize(18, 18));
    // a double-click opens the node's window; folding the channel list as well is a nuisance
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemClicked, this, &NavTree::selectedNodeClicked);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &NavTree::selectedNodeDoubleClicked);
}

void NavTree::build(const QString& title, const QList<QAction*>& commands, QAction* channelCommand,
                    const QString& channelPrefix, int channelCount) {
    commands_.clear();
    for (QAction* command : commands)
        commands_ << command;
    channelCommand_ = channelCommand;
    // The root is created once and then reused, so a rebuild relabels the existing nodes rather
    // than replacing them.
    if (topLevelItemCount() == 0) new QTreeWidgetItem(this);
    QTreeWidgetItem* root = topLevelItem(0);
    root->setIcon(0, QIcon(iconFile(QLatin1String("radio"))));
    root->setText(0, title);
    while (root->childCount() < commands.size()) {
        auto* child = new QTreeWidgetItem(root);
        child->setIcon(0, nodeIcon());
    }
    // Children left over from a longer earlier list get empty text, and commandOf() returns
    // nullptr for them because commands_.value() gives a null pointer.
    for (int i = 0; i < root->childCount(); ++i) {
        root->child(i)->setData(0, kCommandRole, i);
        root->child(i)->setText(0, commands.value(i) ? commands[i]->statusTip() : QString());
    }

    QTreeWidgetItem* channels = channelsNode();
    // takeChildren() detaches the old channel nodes, and qDeleteAll() deletes them before the new
    // ones are added.
    qDeleteAll(channels->takeChildren());
    const QIcon icon = nodeIcon();
    for (int n = 1; n <= channelCount; ++n) {
        auto* node = new QTreeWidgetItem(channels);
        // For example, the prefix "Channel" and n = 3 give "Channel 3".
        node->setText(0, channelPrefix + u' ' + QString::number(n));
        node->setIcon(0, icon);
        node->setData(0, kCommandRole, kChannelNode);
    }
    expandAll();
}

QAction* NavTree::commandOf(const QTreeWidgetItem* item) const {
    if (!item || !item->parent()) return nullptr;
    const int index = item->data(0, kCommandRole).toInt();
    // The QPointer reads as null once its action is deleted.
    return index == kChannelNode ? channelCommand_.data() : commands_.value(index).data();
}

QTreeWidgetItem* NavTree::channelsNode() const {
    QTreeWidgetItem* root = topLevelItem(0);
    return root ? root->child(kChannelsChild) : nullptr;
}

QTreeWidgetItem* NavTree::channelNode(int channel) const {
    QTreeWidgetItem* channels = channelsNode();
    return channels ? channels->child(channel - 1) : nullptr;
}

int NavTree::channelOf(const QTreeWidgetItem* item) const {
    if (!item || item->data(0, kCommandRole).toInt() != kChannelNode || !item->parent()) return 0;
    // Channel numbers count from 1, so the first child gives 0 + 1 = 1. The return value 0 means
    // "no channel", which the callers' if statements test for.
    return item->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(item)) + 1;
}

void NavTree::selectChannelNode(int channel) {
    if (QTreeWidgetItem* node = channelNode(channel)) setCurrentItem(node);
}

void NavTree::selectedNodeClicked(QTreeWidgetItem* item) {
    // A click that only changes the selection is ignored.
    if (item != currentItem()) return;
    if (const int channel = channelOf(item)) Q_EMIT channelClicked(channel);
}

void NavTree::selectedNodeDoubleClicked(QTreeWidgetItem* item) {
    if (item != currentItem()) return;
    if (const int channel = channelOf(item)) Q_EMIT channelClicked(channel);
    if (QAction* command = commandOf(item)) command->trigger();
}
