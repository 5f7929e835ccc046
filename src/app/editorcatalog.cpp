#include "editorcatalog.h"

#include "editorwindows.h"

#include "editors/binfoedit.h"
#include "editors/chinfo.h"
#include "editors/dtmf.h"
#include "editors/infomsg.h"
#include "editors/keyfun.h"
#include "editors/optfun.h"
#include "editors/password.h"
#include "editors/scanfun.h"
#include "editors/voxfun.h"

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
