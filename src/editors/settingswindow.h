#pragma once

#include "editorwindow.h"

#include "model/imageedit.h"

#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class TextSource;
struct Setting;

// The base of the general settings windows (keys, options, VOX, scan, DTMF, radio
// information). A window makes its labels and controls from the rows of the settings
// table that name it and lays them out; this class binds selectors and check boxes to
// their rows, loads them from the image under the loading guard, stores each change of one
// control as one undo step named after its label, and loads again when an undo or a redo
// touches the bytes it shows. When first shown the window translates itself (with a
// language selected) and places itself near the top left of the document area; it
// translates itself again whenever the language changes.
class SettingsWindow : public EditorWindow {
    Q_OBJECT
public:
    // Fills the controls from the image; changes made meanwhile store nothing.
    void load();
    // The window's texts from `source`: its components by their names, then the texts the
    // window keeps without a component.
    void translate(TextSource& source);
    // Takes the texts of the language the program speaks now, where the window stands.
    void retranslate();

protected:
    // A window of the settings table (settingwindow::), captioned as the table says.
    SettingsWindow(EditorHost& host, const char* section);
    SettingsWindow(EditorHost& host, const char* objectName, const char* caption);

    // One setting as its window shows it: its label (none for a check box) and control.
    struct SettingRow {
        const Setting* setting;
        QLabel* label;
        QWidget* control;
    };
    // The labels and controls of every setting the table shows in this window's frame
    // `group` (nullptr: outside a frame), in table order. Selectors and check boxes are
    // bound here; other kinds come from addOwnControl().
    std::vector<SettingRow> addSettings(const char* group);
    // The row of that setting among `rows`.
    static const SettingRow& rowOf(const std::vector<SettingRow>& rows, const char* setting);
    // The control of a setting the base class does not bind (a DTMF code).
    virtual QWidget* addOwnControl(const Setting& s, QLabel* label);

    // A label with its component name and English text.
    QLabel* addLabel(const char* name, const char* text);
    QLabel* addLabel(const QString& name, const QString& text);
    // The window's layout: the controls, and under them the "&Close" button.
    void layOut(QLayout* controls);
    // Bytes the window shows besides its bound controls, so that an undo reloads them.
    void watch(int address, int size);

    // The window's own fields, filled by Load before the bound controls.
    virtual void loadFields() {}
    // Runs after Load has filled every control, still under the loading guard.
    virtual void loaded() {}
    // Translates the texts the window shows without a component of their own.
    virtual void translateTexts(TextSource& source) { Q_UNUSED(source); }
    bool isLoading() const { return loading_; }
    // One user change, undone as one step named `what` ("&" marks dropped).
    void store(const ImageEdit& edit, const QString& what);

    // Rows of a label left and its control right.
    static QGridLayout* newGrid();
    static void addRow(QGridLayout* grid, QLabel* label, QWidget* control);
    // Each setting in a row of its own; a check box (no label) in the control column.
    static void addRows(QGridLayout* grid, const std::vector<SettingRow>& rows);

    void showEvent(QShowEvent* event) override;

private:
    struct Bound {
        const Setting* setting;
        QComboBox* selector; // or
        QCheckBox* check;
        QLabel* label;
    };
    struct Range {
        int address;
        int size;
    };
    void bytesChanged(int address, int size);
    void storeBound(const Bound& b, int index);
    void bind(const Bound& b);
    QComboBox* addSelector(const Setting& s, QLabel* label);
    QCheckBox* addCheckBox(const Setting& s);
    // Rows some radios lack, shown as the catalogue says.
    void showOptionalRows();
    // Selectors whose words are under a list of their own (the keys' functions).
    void translateOwnLists(TextSource& source);

    std::vector<Bound> bound_;
    std::vector<SettingRow> optionalRows_;
    std::vector<Range> watched_;
    bool loading_ = false;
    bool storing_ = false;
    bool shown_ = false;
    bool translated_ = false;
};
