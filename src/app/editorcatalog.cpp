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
    add<TChannelTableWindow>(windows, cmd::ChannelInformation);
    add<TChannelEditor>(windows, cmd::ChannelEdit);
    add<TKeyFunctionWindow>(windows, cmd::KeyFunction);
    add<TVoxWindow>(windows, cmd::VoxFunction);
    add<TOptionalFunctionWindow>(windows, cmd::OptionalFunction);
    add<TRadioInfoWindow>(windows, cmd::RadioInformation);
    add<TPasswordWindow>(windows, cmd::PassWord);
    add<TDtmfWindow>(windows, cmd::Dtmf);
    add<TScanWindow>(windows, cmd::ScanInformation);
}
