/*
 * Gives EditorWindows one factory for each EditorKind, nine in all. Each factory builds its window
 * on the EditorHost passed in, and only when that kind is opened and no window of it is showing.
 */
#include "editorregistration.h"

#include "editorwindows.h"

#include "editors/channeleditor.h"
#include "editors/channeltablewindow.h"
#include "editors/dtmfwindow.h"
#include "editors/keyfunctionwindow.h"
#include "editors/optionalfunctionwindow.h"
#include "editors/passwordwindow.h"
#include "editors/radioinfowindow.h"
#include "editors/scanwindow.h"
#include "editors/voxwindow.h"

namespace {

// The captureless lambda converts to EditorWindows::Factory; registering a kind again replaces its
// factory, because registerWindow assigns into a map.
template <typename Window> void add(EditorWindows& windows, EditorKind kind) {
    windows.registerWindow(kind, [](EditorHost& host) { return new Window(host); });
}

} // namespace

void registerEditorWindows(EditorWindows& windows) {
    add<ChannelTableWindow>(windows, EditorKind::ChannelTable);
    add<ChannelEditor>(windows, EditorKind::ChannelEdit);
    add<KeyFunctionWindow>(windows, EditorKind::KeyFunction);
    add<VoxWindow>(windows, EditorKind::VoxFunction);
    add<OptionalFunctionWindow>(windows, EditorKind::OptionalFunction);
    add<RadioInfoWindow>(windows, EditorKind::RadioInformation);
    add<PasswordWindow>(windows, EditorKind::PassWord);
    add<DtmfWindow>(windows, EditorKind::Dtmf);
    add<ScanWindow>(windows, EditorKind::ScanInformation);
}
