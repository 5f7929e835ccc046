#pragma once

#include "model/channelcheck.h"

#include <QDockWidget>
#include <QList>
#include <memory>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class Document;
class WindowTexts;

// View > Check Channels: what the check finds in the document, one row per finding with
// its severity, the channel or setting it names and a sentence. It follows the document
// as it changes; double-clicking a row asks for the channel or the setting's window.
class CheckPanel : public QDockWidget {
    Q_OBJECT
public:
    CheckPanel(const Document& document, QWidget* parent = nullptr);
    ~CheckPanel() override;

    // The texts of the language the program speaks; the panel words itself again.
    void setTexts(const WindowTexts& texts);
    const QList<CheckFinding>& findings() const { return findings_; }
    QTreeWidget* list() const { return list_; }

Q_SIGNALS:
    void channelChosen(int channel);
    void settingChosen(const QString& setting);

private:
    void recheck();
    void fill();
    void choose(QTreeWidgetItem* item);

    const Document& document_;
    std::unique_ptr<WindowTexts> texts_;
    QLabel* summary_;
    QTreeWidget* list_;
    QList<CheckFinding> findings_;
};
