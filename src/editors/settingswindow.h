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
// information). A window binds its selectors and check boxes to rows of the settings
// table; this class loads them from the image under the loading guard, stores each change
// of one control as one undo step named after its label, and loads again when an undo or
// a redo touches the bytes it shows. When first shown the window translates itself (with
// a language selected) and places itself near the top left of the document area; it
// translates itself again whenever the language changes.
class SettingsWindow : public EditorWindow {
    Q_OBJECT
public:
    // Fills the controls from the image; changes made meanwhile store nothing.
    void Load();
    // The window's texts from `source`: its components by their names, then the texts the
    // window keeps without a component.
    void Translate(TextSource& source);
    // Takes the texts of the language the program speaks now, where the window stands.
    void Retranslate();

protected:
    SettingsWindow(EditorHost& host, const char* objectName, const char* caption);

    // A label with its component name and English text.
    QLabel* AddLabel(const char* name, const char* text);
    // A fixed-list selector offering the setting's items; tag as the translation step
    // reads it (-2, -3) or 0.
    QComboBox* AddSelector(const char* name, const char* setting, QLabel* label, int tag = 0);
    // A check box for an on/off setting (item 1 = ticked).
    QCheckBox* AddCheckBox(const char* name, const char* text, const char* setting);
    // The window's layout: the controls, and under them the "&Close" button.
    void LayOut(QLayout* controls);
    // Bytes the window shows besides its bound controls, so that an undo reloads them.
    void Watch(int address, int size);

    // The window's own fields, filled by Load before the bound controls.
    virtual void LoadFields() {}
    // Runs after Load has filled every control, still under the loading guard.
    virtual void Loaded() {}
    // Translates the texts the window shows without a component of their own.
    virtual void TranslateTexts(TextSource& source) { Q_UNUSED(source); }
    bool IsLoading() const { return loading_; }
    // One user change, undone as one step named `what` ("&" marks dropped).
    void Store(const ImageEdit& edit, const QString& what);

    // Rows of a label left and its control right.
    static QGridLayout* NewGrid();
    static void AddRow(QGridLayout* grid, QLabel* label, QWidget* control);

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
    void BytesChanged(int address, int size);
    void StoreBound(const Bound& b, int index);
    void Bind(const Bound& b);

    std::vector<Bound> bound_;
    std::vector<Range> watched_;
    bool loading_ = false;
    bool storing_ = false;
    bool shown_ = false;
    bool translated_ = false;
};
