#pragma once

#include "model/settings.h"

// Section and key names of the language files. Translators' files are keyed by these
// strings, so they never change: each window names itself (and so its section) with one of
// them, and the printout reads the windows' labels under the same names. The settings
// windows' sections, and the keys of each setting's label and words, are in the settings
// table (model/settings.h).
namespace langkey {

// One section per window.
inline constexpr char MainWindow[] = "fMainFrm";
inline constexpr char AboutBox[] = "fFrmAbout";
inline constexpr char ChannelTable[] = "fChInfo";
inline constexpr char ChannelEditor[] = "fBInfoEdit";
inline constexpr char TonePicker[] = "fToneOption";
inline constexpr auto& KeyFunctions = settingwindow::KeyFunctions;
inline constexpr auto& OptionalFunctions = settingwindow::OptionalFunctions;
inline constexpr auto& Vox = settingwindow::Vox;
inline constexpr auto& Scan = settingwindow::Scan;
inline constexpr auto& Dtmf = settingwindow::Dtmf;
inline constexpr auto& RadioInformation = settingwindow::RadioInformation;
inline constexpr char Password[] = "fPassWord";
inline constexpr char EmbeddedMessage[] = "fEmbeddedMessage";
inline constexpr char ModelChoice[] = "fModel";
inline constexpr char Port[] = "fSetPort";
inline constexpr char Language[] = "fSetLanguage";
inline constexpr char ReadRadio[] = "fReadRadio";
inline constexpr char WriteRadio[] = "fWriteRadio";
inline constexpr char ReportPreview[] = "fReportPreview";
inline constexpr char ReportPrint[] = "fReportPrint";
inline constexpr char ImportPreview[] = "fImportPreview";
inline constexpr char Compare[] = "fCompare";
inline constexpr char Check[] = "fCheck";
inline constexpr char FleetWrite[] = "fFleetWrite";

// The radio information window's fields that are no setting (the settings' keys are in
// their rows of the settings table), which the printout, the sheet, the check and the
// comparison name too: the label's key and the window's own English.
struct IdentityLabel {
    const char* key;
    const char* english;
};
inline constexpr IdentityLabel ModelLabel{"LModel", "Model Type"};
inline constexpr IdentityLabel BandLabel{"LFreq", "Frequency[MHz]"};
inline constexpr IdentityLabel WriteTimeLabel{"LRadioTime", "Write Time"};
inline constexpr IdentityLabel LeaveFactoryTimeLabel{"LLeaveTime", "Leave Factory Time"};
inline constexpr char ColumnTitles[] = "BColText"; // channel table
inline constexpr char RxToneWords[] = "cxRxDcts";
inline constexpr char TxToneWords[] = "cxTxDcts";

// The tone picker's None choice, its Ok and Cancel, and the legend of its coloured columns.
inline constexpr char NoToneButton[] = "rNone";
inline constexpr char NoTonePage[] = "lNoTone";
inline constexpr char LegendIndex[] = "lLegendIndex";     // CTCSS: the radio's tone number
inline constexpr char LegendCtcss[] = "lLegendCtcss";     // CTCSS: the tone in Hz
inline constexpr char LegendCode[] = "lLegendCode";       // CTCSS: the two-character code
inline constexpr char LegendNumber[] = "lLegendNumber";   // DCS: the code's place in the list
inline constexpr char LegendDcs[] = "lLegendDcs";         // DCS: the code
inline constexpr char LegendCurrent[] = "lLegendCurrent"; // "%1" is the channel's tone

// The channel sheet: its section and the texts of its own.
inline constexpr char ChannelSheet[] = "fChannelSheet";
inline constexpr char SheetFileLabel[] = "LFile";
inline constexpr char SheetDateLabel[] = "LDate";
inline constexpr char SheetUnsaved[] = "lUnsaved";
inline constexpr char SheetNoChannels[] = "lNoChannels";
inline constexpr char SheetTicked[] = "lTicked";
inline constexpr char SheetNotTicked[] = "lNotTicked";

inline constexpr char ChannelNodePrefix[] = "Label5"; // main window: "Channel" of a tree node

} // namespace langkey

// The main window's commands, by the object names of their actions. The language files
// know each command's texts by the same name in the main window's section
// ("<name>.Caption" and "<name>.Hint").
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
inline constexpr char PrintSheet[] = "nPrintSheet";
inline constexpr char Exit[] = "nExit";
inline constexpr char Undo[] = "nUndo";
inline constexpr char Redo[] = "nRedo";
inline constexpr char Copy[] = "nCopy";
inline constexpr char Paste[] = "nPaste";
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
inline constexpr char FleetWrite[] = "nFleetWrite";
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
inline constexpr char CloseWindow[] = "nCloseWindow";
inline constexpr char NextWindow[] = "nNextWindow";
inline constexpr char PreviousWindow[] = "nPreviousWindow";
inline constexpr char HelpTopics[] = "nHelpTopics";
inline constexpr char About[] = "nAbout";
inline constexpr char CheckChannels[] = "nCheck";
} // namespace command

// The check panel's texts (section fCheck): its own words, then one sentence per kind of
// finding.
namespace checkkey {
inline constexpr char Severity[] = "Severity"; // entries .0 error, .1 warning, .2 note
inline constexpr char Columns[] = "Columns";   // entries .0 severity, .1 where, .2 finding
inline constexpr char Channel[] = "Channel";   // "Channel %1"
inline constexpr char Nothing[] = "Nothing";
inline constexpr char Summary[] = "Summary";
inline constexpr char WriteSummary[] = "WriteSummary";
inline constexpr char WriteAnyway[] = "WriteAnyway";
inline constexpr char RxOutOfBand[] = "RxOutOfBand";
inline constexpr char TxOutOfBand[] = "TxOutOfBand";
inline constexpr char UnreadableRecord[] = "UnreadableRecord";
inline constexpr char UnreadableTxFrequency[] = "UnreadableTxFrequency";
inline constexpr char UnreadableRxTone[] = "UnreadableRxTone";
inline constexpr char UnreadableTxTone[] = "UnreadableTxTone";
inline constexpr char UnusableRxTone[] = "UnusableRxTone";
inline constexpr char UnusableTxTone[] = "UnusableTxTone";
inline constexpr char SettingReset[] = "SettingReset";
inline constexpr char BandCodeReset[] = "BandCodeReset";
inline constexpr char PttIdCodeEmpty[] = "PttIdCodeEmpty";
inline constexpr char NotInPlan[] = "NotInPlan";
inline constexpr char PlanTxFrequency[] = "PlanTxFrequency";
inline constexpr char PlanReceiveOnly[] = "PlanReceiveOnly";
inline constexpr char PlanWider[] = "PlanWider";
inline constexpr char PlanStronger[] = "PlanStronger";
inline constexpr char PlanRxTone[] = "PlanRxTone";
inline constexpr char PlanTxTone[] = "PlanTxTone";
inline constexpr char RxOffRaster[] = "RxOffRaster";
inline constexpr char TxOffRaster[] = "TxOffRaster";
inline constexpr char TxToneWithoutTx[] = "TxToneWithoutTx";
inline constexpr char RxToneWithoutTxTone[] = "RxToneWithoutTxTone";
inline constexpr char SameAsChannel[] = "SameAsChannel";
inline constexpr char SameRxFrequency[] = "SameRxFrequency";
inline constexpr char WideAmongNarrow[] = "WideAmongNarrow";
} // namespace checkkey
