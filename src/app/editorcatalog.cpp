#include "editorcatalog.h"

#include "commands.h"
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

template <typename Window> void add(TEditorWindows& windows, int tag) {
    windows.Register(tag, [](TEditorHost& host) { return new Window(host); });
}

} // namespace

void RegisterEditorWindows(TEditorWindows& windows) {
    add<TfChInfo>(windows, cmd::ChannelInformation);
    add<TfBInfoEdit>(windows, cmd::ChannelEdit);
    add<TfKeyFun>(windows, cmd::KeyFunction);
    add<TfVoxFun>(windows, cmd::VoxFunction);
    add<TfOptFun>(windows, cmd::OptionalFunction);
    add<TfInfoMsg>(windows, cmd::RadioInformation);
    add<TfPassWord>(windows, cmd::PassWord);
    add<TfDtmf>(windows, cmd::Dtmf);
    add<TfScanFun>(windows, cmd::ScanInformation);
}
