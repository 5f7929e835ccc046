/*
 * Registers each editor window type with a TEditorWindows under its TEditorKind, as a factory that
 * builds the window on the host it is handed. The windows themselves are made later, only when
 * their kind is opened.
 */
#include "editorcatalog.h"

#include "editorwindows.h"

#include "editors/channeleditor.h"
#include "editors/channeltablewindow.h"
#include "editors/dtmfwindow.h"
#include "editors/radioinfowindow.h"
#include "editors/keyfunctionwindow.h"
#include "editors/optionalfunctionwindow.h"
#include "editors/passwordwindow.h"
#include "editors/scanwindow.h"
#include "editors/voxwindow.h"

namespace {

// The lambda captures nothing: the template type alone decides what is built, and each call makes
// a new window.
template <typename Window> void add(TEditorWindows& windows, TEditorKind kind) {
    windows.Register(kind, [](TEditorHost& host) { return new Window(host); });
}

} // namespace

void RegisterEditorWindows(TEditorWindows& windows) {
    add<TChannelTableWindow>(windows, TEditorKind::ChannelTable);
    add<TChannelEditor>(windows, TEditorKind::ChannelEdit);
    add<TKeyFunctionWindow>(windows, TEditorKind::KeyFunction);
    add<TVoxWindow>(windows, TEditorKind::VoxFunction);
    add<TOptionalFunctionWindow>(windows, TEditorKind::OptionalFunction);
    add<TRadioInfoWindow>(windows, TEditorKind::RadioInformation);
    add<TPasswordWindow>(windows, TEditorKind::PassWord);
    add<TDtmfWindow>(windows, TEditorKind::Dtmf);
    add<TScanWindow>(windows, TEditorKind::ScanInformation);
}
