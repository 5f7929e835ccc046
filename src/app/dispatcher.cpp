/*
 * Turns a command tag from a menu item, toolbar button or tree node into the call that carries it
 * out on the main frame. Any in-cell edit is ended first. Editor-window tags then open their
 * editor, and every other known tag goes to the file commands, the file tools, the document's undo
 * history or the frame itself. A tag the switch does not list does nothing.
 */
#include "dispatcher.h"

#include "commands.h"
#include "editorwindows.h"
#include "filecommands.h"
#include "filetools.h"
#include "mainfrm.h"

#include "model/document.h"

void TDispatcher::Dispatch(int tag) {
    // Ending any in-cell edit first means no command runs while a table cell is still being
    // edited.
    frame_.EndInCellEditing();

    // Editor tags (ChannelInformation to Dtmf, and ScanInformation) return here and never reach
    // the switch.
    if (cmd::IsEditorWindow(tag)) {
        frame_.Editors().Open(tag);
        return;
    }
    switch (tag) {
    case cmd::New:
        frame_.Files().New();
        break;
    case cmd::Open:
        frame_.Files().Open();
        break;
    case cmd::Save:
        frame_.Files().Save();
        break;
    case cmd::SaveAs:
        frame_.Files().SaveAs();
        break;
    case cmd::ImportChannels:
        // Each file tool gets a fresh TFileTools over the frame and its desktop, with the frame as
        // dialog parent; it is used for one call and dropped.
        TFileTools(frame_, frame_.Desktop(), &frame_).ImportChannels();
        break;
    case cmd::ExportChannels:
        TFileTools(frame_, frame_.Desktop(), &frame_).ExportChannels();
        break;
    case cmd::CompareWith:
        TFileTools(frame_, frame_.Desktop(), &frame_).CompareWith();
        break;
    case cmd::OpenBackupFolder:
        TFileTools(frame_, frame_.Desktop(), &frame_).OpenBackupFolder();
        break;
    case cmd::Undo:
        frame_.Document().Undo();
        break;
    case cmd::Redo:
        frame_.Document().Redo();
        break;
    case cmd::Print:
        frame_.Print();
        break;
    case cmd::PrintPreview:
        frame_.PrintPreview();
        break;
    case cmd::ExportPdf:
        frame_.ExportPdf();
        break;
    case cmd::EmbeddedMessage:
        frame_.EmbeddedMessage();
        break;
    case cmd::ReadFromRadio:
        frame_.ReadFromRadio();
        break;
    case cmd::WriteToRadio:
        frame_.WriteToRadio();
        break;
    case cmd::ModelInformation:
        frame_.ChooseModel();
        break;
    case cmd::CommunicationPort:
        frame_.ChooseCommunicationPort();
        // The status bar is refreshed once the port choice returns, whether or not anything was
        // changed.
        frame_.StatusRefresh();
        break;
    case cmd::LanguageSetup:
        frame_.ChooseLanguage();
        break;
    case cmd::Cascade:
        frame_.Editors().Cascade();
        break;
    case cmd::TileHorizontally:
        frame_.Editors().TileHorizontally();
        break;
    case cmd::TileVertically:
        frame_.Editors().TileVertically();
        break;
    case cmd::ArrangeIcons:
        frame_.Editors().ArrangeIcons();
        break;
    case cmd::CloseAllWindows:
        frame_.Editors().CloseAll();
        break;
    case cmd::HelpTopics:
        frame_.ShowHelp();
        break;
    case cmd::About:
        frame_.ShowAbout();
        break;
    default:
        break;
    }
}
