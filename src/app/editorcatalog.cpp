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

template <typename Window> void add(TEditorWindows& windows, TEditorKind kind) {
    windows.Register(kind, [](TEditorHost& host) { return new Window(host); });
}

} // namespace

void RegisterEditorWindows(TEditorWindows& windows) {
    add<TfChInfo>(windows, TEditorKind::ChannelTable);
    add<TfBInfoEdit>(windows, TEditorKind::ChannelEdit);
    add<TfKeyFun>(windows, TEditorKind::KeyFunction);
    add<TfVoxFun>(windows, TEditorKind::VoxFunction);
    add<TfOptFun>(windows, TEditorKind::OptionalFunction);
    add<TfInfoMsg>(windows, TEditorKind::RadioInformation);
    add<TfPassWord>(windows, TEditorKind::PassWord);
    add<TfDtmf>(windows, TEditorKind::Dtmf);
    add<TfScanFun>(windows, TEditorKind::ScanInformation);
}
