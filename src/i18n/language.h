#pragma once

#include <QString>

// The message texts of the current language. Each is read from a key of the language
// file's "Language" section and falls back to its English text.
class Language {
public:
    QString Confirmation = QStringLiteral("Confirmation");
    QString ExitProgram = QStringLiteral("Do you wish to exit program?");
    QString SaveProgram = QStringLiteral("Do you wish to save the changes?");
    QString Channel = QStringLiteral("Channel");
    QString Info = QStringLiteral(" Information");
    // A typed frequency outside the radio's band (its key: "OutRange").
    QString FrequencyOutsideBand = QStringLiteral("The frequency is outside the radio's band.");
    QString Caution = QStringLiteral("Caution");
    QString FChBigT = QStringLiteral("Start Channel must less than End Channel!");
    QString Close = QStringLiteral("Closed");
    QString Open = QStringLiteral("Opened");
    QString ComError =
        QStringLiteral("Please check all connections and communication port settings.");
    QString ModError = QStringLiteral("Model Type Wrong.");
    QString PwdError = QStringLiteral("Pass Word Wrong.");
    QString ClearData = QStringLiteral("Do you wish to Clear Data?");
    QString Modforce = QStringLiteral("Do you wish to Force write data?");
    QString All = QStringLiteral("All");
    // A typed text that is no frequency at all (its key: "ErrRange").
    QString FrequencyNotValid = QStringLiteral("The frequency is not a valid number.");
    QString ModelType = QStringLiteral("Model Type");
    QString Frequency = QStringLiteral("Frequency");
    QString ReadOk = QStringLiteral("Reading Completed.");
    QString WriteOk = QStringLiteral("Writing Completed.");
    QString PortError = QStringLiteral("Cannot Open Communication Port.");
    // The second line of "ComError": what happened on the line.
    QString ComNoAnswer = QStringLiteral("The radio did not answer the opening frame.");
    QString ComNoIdent = QStringLiteral("The radio did not answer the identification request.");
    QString ComWrongKey =
        QStringLiteral("The radio answered with a wrong key in its identification.");
    QString ComStopped = QStringLiteral("The radio stopped answering at block %1 of %2.");
    QString ComLineError = QStringLiteral("Line error: %1");
    // Writing with the check and verify boxes, and the backups of what was read.
    QString VerifyError = QStringLiteral(
        "The radio does not hold what was written: the first difference is at address %1.");
    QString CheckRadio = QStringLiteral("The radio is a %1 but this data is for a %2.");
    QString BackupError =
        QStringLiteral("The radio's data could not be kept in the backup folder: %1");

    // What became of a typed value: the second line under FrequencyOutsideBand and
    // FrequencyNotValid, the status bar note of a snapped frequency, a text that is no tone
    // or a tone the radio cannot hold, an FM bound kept.
    QString OutsideBand = QStringLiteral(
        "%1 MHz is outside the band of this radio, %2 to %3 MHz; nothing was stored.");
    QString NotFrequency = QStringLiteral("“%1” is not a frequency in MHz; nothing was stored.");
    QString Snapped = QStringLiteral("%1 MHz is off the 5 / 6.25 kHz raster; %2 MHz stored.");
    QString ErrTone = QStringLiteral("“%1” is not a tone. Type a CTCSS tone from 30.0 to 290.0 "
                                     "Hz or a DCS code such as D023N or D023I, or choose None.");
    QString ToneRange = QStringLiteral(
        "%1 Hz is outside the CTCSS tones the radio holds, 30.0 to 290.0 Hz; nothing was stored.");
    QString FmBoundOrder =
        QStringLiteral("The lower FM scan bound must be below the upper one; %1 MHz kept.");
    QString FmBoundText = QStringLiteral("“%1” is not a frequency; %2 MHz kept.");

    // The program's own texts beyond the radio's 22, for the file, port and help messages.
    // Each %1, %2 stands for a file, a device or a number the program puts in.
    QString OpenFileError = QStringLiteral("The file %1 cannot be opened.");
    QString SaveFileError = QStringLiteral("The file %1 cannot be saved.");
    QString NotDataFile =
        QStringLiteral("Not a data file: it holds %1 bytes, a data file holds %2.");
    QString BadBandDigits = QStringLiteral("Not a data file: its band digits %1 are not a number.");
    QString FileGone = QStringLiteral("The file %1 is no longer there. It is taken off the list.");
    QString PortReason = QStringLiteral("Port %1: %2");
    QString PortAccess = QStringLiteral("To use %1, add your user to the group \"%2\" (sudo "
                                        "usermod -aG %2 $USER), then log out and log in again.");
    // A port another program holds: the device, the program's name and its process number;
    // a service that is known to take serial ports is named with the command that stops it.
    QString PortHeld = QStringLiteral("%1 is in use by %2 (process %3). Close that program and "
                                      "try again.");
    QString PortMaybeHeld = QStringLiteral("%1 is in use by another program; %2 (process %3) is "
                                           "running and often takes serial ports.");
    QString PortStopService = QStringLiteral("To stop it: sudo systemctl stop %1");
    QString PortBusy = QStringLiteral(
        "%1 is in use by another program. Close the program that uses it and try again.");
    // Said instead of the system's reason for a port whose lock file a running program holds:
    // its process number, its name and the lock file.
    QString PortLocked = QStringLiteral(
        "in use by PID %1 (%2), which holds the lock file %3. Close that program and try again.");
    QString DeviceMissing =
        QStringLiteral("The device %1 is not there. Do you wish to keep it as the port?");
    QString HelpMissing = QStringLiteral("The user guide %1 is not there.");
    QString NoBrowser =
        QStringLiteral("No program to show %1 was found. Open it with a web browser.");
    // What stands where a file was expected, a file too large for its kind, a pipe nobody
    // reads, a language file that cannot be read, a radio that went away mid-transfer.
    QString FileIsFolder = QStringLiteral("Not a file: it is a folder.");
    QString FileNotRegular = QStringLiteral("Not a file: it is a device, a pipe or a socket.");
    QString FileTooLarge = QStringLiteral(
        "Too large: it holds %1 bytes, more than the %2 bytes such a file may hold.");
    QString FileNoReader = QStringLiteral("No program reads from this pipe.");
    QString LanguageUnreadable =
        QStringLiteral("The language file %1 cannot be read (%2); the texts are shown in English.");
    QString ComGone = QStringLiteral("The radio or its cable went away at block %1 of %2.");
    QString NoFileManager =
        QStringLiteral("No program to show folders was found. The backup folder is %1");
    // What a write did to the radio: the radio it wrote, by its serial number; a write cut
    // off part-way or before its first block; a radio that could not be read first.
    QString WriteVerified = QStringLiteral("Writing complete and verified.");
    QString SerialWritten = QStringLiteral("Serial %1 written.");
    QString SerialVerified = QStringLiteral("Serial %1 written and verified.");
    QString HalfWritten = QStringLiteral("The radio now holds part of the new data and part of "
                                         "the old: write it again before using it.");
    QString NotChanged = QStringLiteral("The radio was not changed.");
    QString WriteAgain = QStringLiteral("Write it again now?");
    // A read made twice whose two images differ, at the first address that differs (0x01F);
    // a block reply that did not echo its request, read again: its address and first bytes.
    QString ReadsDiffer = QStringLiteral(
        "The two reads differ at %1: the line damages bytes on their way from the radio. Check "
        "the cable and read again.");
    QString BlockReread =
        QStringLiteral("The reply for address %1 began %2 instead of echoing the request; the "
                       "block is read again.");
    QString UnreadRadio = QStringLiteral(
        "The radio could not be read before writing (%1), so its own serial number cannot be "
        "kept: written all the same, it gets the serial number of this data, “%2”. Write it all "
        "the same?");
    // Under BackupError, before a write: the radio's own contents would be lost for good.
    QString NoBackupWrite = QStringLiteral(
        "Nothing has been written. Write the radio all the same, without a backup of what it "
        "holds now?");

    // Key and field of each message, in the order of the language file.
    struct Entry {
        const char* key;
        QString Language::*field;
    };
    static constexpr int EntryCount = 69;
    static const Entry Entries[EntryCount];
};
