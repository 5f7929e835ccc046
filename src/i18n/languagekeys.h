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

// The settings windows' labels and lists, by which the command-line tool and the comparison
// name a setting and its value as the windows do (see settingwords.h).
inline constexpr char Key2Label[] = "LKey2";
inline constexpr char LongPressList[] = "List_Long";
inline constexpr char SquelchLabel[] = "LSQL";
inline constexpr char VoiceLabel[] = "LWavs";
inline constexpr char VoiceSelector[] = "cxWavs";
inline constexpr char ToneLabel[] = "LTone";
inline constexpr char ToneSelector[] = "cxTone";
inline constexpr char TxInhibitLabel[] = "LTxInhibit";
inline constexpr char TxInhibitSelector[] = "cxTxInhibit";
inline constexpr char TxTimeoutLabel[] = "LTot";
inline constexpr char TxTimeoutSelector[] = "cxTot";
inline constexpr char BatterySaveLabel[] = "LRate";
inline constexpr char BatterySaveSelector[] = "cxRate";
inline constexpr char ReceiveAlertLabel[] = "LAlt";
inline constexpr char ReceiveAlertSelector[] = "cxAlt";
inline constexpr char FmRadioLabel[] = "LFM";
inline constexpr char FmRadioSelector[] = "cxFM";
inline constexpr char VoxRxInhibitLabel[] = "LRxDis";
inline constexpr char VoxRxInhibitSelector[] = "cxRxDis";
inline constexpr char ScanSpeedLabel[] = "LScanSpeed";
inline constexpr char DropoutDelayLabel[] = "LScanDely";
inline constexpr char FmScanLowerText[] = "FmScanLower"; // scan window: texts of its own
inline constexpr char FmScanUpperText[] = "FmScanUpper";
inline constexpr char PttIdLabel[] = "LPttID"; // DTMF
inline constexpr char PttIdSelector[] = "cxPttID";
inline constexpr char SideToneCheck[] = "cxSideTone";
inline constexpr char StunTypeLabel[] = "LStunType";
inline constexpr char StunTypeSelector[] = "cxStunType";
inline constexpr char BotCodeLabel[] = "LEnt";
inline constexpr char EotCodeLabel[] = "LEnd";
inline constexpr char StunCodeLabel[] = "LStunCode";
inline constexpr char DtmfSpeedLabel[] = "LSpeed";
inline constexpr char FirstDigitTimeLabel[] = "LFirstTime";
inline constexpr char FirstDigitDelayLabel[] = "LFirstDelay";
inline constexpr char WriteTimeLabel[] = "LRadioTime"; // radio information
inline constexpr char LeaveFactoryTimeLabel[] = "LLeaveTime";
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
