#include "editorcatalog.h"

#include "commands.h"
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
