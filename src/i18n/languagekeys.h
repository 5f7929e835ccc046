#pragma once

// Section and key names of the language files. Translators' files are keyed by these
// strings, so they never change: each window names itself (and so its section) with one of
// them, and the printout reads the windows' labels under the same names.
namespace langkey {

// One section per window.
inline constexpr char MainWindow[] = "fMainFrm";
inline constexpr char AboutBox[] = "fFrmAbout";
inline constexpr char ChannelTable[] = "fChInfo";
inline constexpr char ChannelEditor[] = "fBInfoEdit";
inline constexpr char TonePicker[] = "fToneOption";
inline constexpr char KeyFunctions[] = "fKeyFun";
inline constexpr char OptionalFunctions[] = "fOptFun";
inline constexpr char Vox[] = "fVoxFun";
inline constexpr char Scan[] = "fScanFun";
inline constexpr char Dtmf[] = "fDtmf";
inline constexpr char RadioInformation[] = "fInfoMsg";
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

// Controls whose texts the printout shows too.
inline constexpr char ModelLabel[] = "LModel"; // radio information
inline constexpr char BandLabel[] = "LFreq";
inline constexpr char SerialLabel[] = "LSerial";
inline constexpr char Key1Label[] = "LKey1"; // key functions
inline constexpr char ShortPressList[] = "List_Short";
inline constexpr char VoxLabel[] = "LVox"; // VOX
inline constexpr char VoxSelector[] = "cxVox";
inline constexpr char VoxDelayLabel[] = "LVoxDely";
inline constexpr char VoxDelaySelector[] = "cxVoxDely";
inline constexpr char ColumnTitles[] = "BColText"; // channel table
inline constexpr char RxToneWords[] = "cxRxDcts";
inline constexpr char TxToneWords[] = "cxTxDcts";

} // namespace langkey
