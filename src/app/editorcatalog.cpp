#include "editorcatalog.h"

#include "commands.h"
#include "editorwindows.h"

#include "editors/binfoedit.h"
#include "editors/chinfo.h"

void RegisterEditorWindows(TEditorWindows& windows) {
    windows.Register(cmd::ChannelInformation, [](TEditorHost& host) { return new TfChInfo(host); });
    windows.Register(cmd::ChannelEdit, [](TEditorHost& host) { return new TfBInfoEdit(host); });
}
