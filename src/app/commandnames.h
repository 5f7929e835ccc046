#pragma once

// The main window's commands, by the object names of their actions. The language files
// know each command's texts by the same name (section fMainFrm, "<name>.Caption" and
// "<name>.Hint"), so these strings are stored data and never change.
namespace command {
inline constexpr char New[] = "N1";
inline constexpr char Open[] = "O1";
inline constexpr char Save[] = "S2";
inline constexpr char SaveAs[] = "A1";
inline constexpr char ImportChannels[] = "nImportCsv";
inline constexpr char ExportChannels[] = "nExportCsv";
inline constexpr char CompareWith[] = "nCompare";
inline constexpr char OpenBackupFolder[] = "nBackups";
inline constexpr char Print[] = "P2";
inline constexpr char PrintPreview[] = "V2";
inline constexpr char ExportPdf[] = "nExportPdf";
inline constexpr char Exit[] = "nExit";
inline constexpr char Undo[] = "nUndo";
inline constexpr char Redo[] = "nRedo";
inline constexpr char ChannelInformation[] = "nChInfo";
inline constexpr char ChannelEdit[] = "nChEdit";
inline constexpr char KeyFunction[] = "nKey";
inline constexpr char VoxFunction[] = "nVox";
inline constexpr char OptionalFunction[] = "nOpt";
inline constexpr char ScanInformation[] = "nScan";
inline constexpr char Dtmf[] = "nDtmf";
inline constexpr char RadioInformation[] = "nInfo";
inline constexpr char PassWord[] = "P0";
inline constexpr char EmbeddedMessage[] = "E11";
inline constexpr char ReadFromRadio[] = "R1";
inline constexpr char WriteToRadio[] = "W2";
inline constexpr char TestOnline[] = "T1";
inline constexpr char ModelInformation[] = "N4";
inline constexpr char CommunicationPort[] = "C2";
inline constexpr char LanguageSetup[] = "nLanguage";
inline constexpr char TreeView[] = "T4";
inline constexpr char Toolbar[] = "nCool";
inline constexpr char StatusBar[] = "nBar";
inline constexpr char Cascade[] = "nC";
inline constexpr char TileHorizontally[] = "nH";
inline constexpr char TileVertically[] = "nV";
inline constexpr char ArrangeIcons[] = "npl";
inline constexpr char CloseAllWindows[] = "nCloseAll";
inline constexpr char HelpTopics[] = "nHelpTopics";
inline constexpr char About[] = "nAbout";
} // namespace command
