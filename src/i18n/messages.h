#pragma once

// Every message of the program, each declared once. The Language class holds their texts,
// the language files are read by their keys, and the tests walk the same list.
//
// X(name, key, kind, English):
//   name     the Language member that holds the text, named after what the message says;
//   key      its key in the language file's section "Language": translators' files are
//            keyed by it, so it never changes, however odd it reads;
//   kind     what the message is (see MessageKind);
//   English  the text when the language file has none, the same as the English file's.
// %1, %2 and %3 stand for what the program fills in: a file, a device, a number.

// What a message is. A question ends with a question mark in every language, a Word never
// stands alone in a message box.
enum class MessageKind {
    Word,        // a title or a word that other texts are built from
    Information, // something went as asked
    Warning,     // a value the program would not take, or a step that needs a second look
    Error,       // something failed: a file, the port, the radio link
    Question,    // the user answers it
};

// clang-format off
#define K904_MESSAGES(X)                                                                           \
    /* Titles of the message boxes, and words that other texts are built from. */                  \
    X(confirmationTitle, "Confirmation", Word, "Confirmation")                                     \
    X(cautionTitle, "Caution", Word, "Caution")                                                    \
    /* A message box is titled by what it is, in the language. */                                  \
    X(informationTitle, "TitleInformation", Word, "Information")                                   \
    X(warningTitle, "TitleWarning", Word, "Warning")                                               \
    X(errorTitle, "TitleError", Word, "Error")                                                     \
    X(questionTitle, "TitleQuestion", Word, "Question")                                            \
    X(channel, "Channel", Word, "Channel")                                                         \
    X(information, "Info", Word, " Information")                                                   \
    X(all, "All", Word, "All")                                                                     \
    /* Between two parts of a name ("RX Frequency, channel 12"): Chinese has its own comma. */    \
    X(listSeparator, "ListSeparator", Word, ", ")                                                  \
    X(modelType, "ModelType", Word, "Model Type")                                                  \
    X(frequency, "Frequency", Word, "Frequency")                                                   \
    X(opened, "Open", Word, "Opened")                                                              \
    X(closed, "Close", Word, "Closed")                                                             \
                                                                                                   \
    /* Questions: the box offers Yes and No, and Cancel too before saving changes. */              \
    X(exitProgram, "ExitProgram", Question, "Do you want to exit the program?")                    \
    X(saveChanges, "SaveProgram", Question, "Do you want to save your changes?")                   \
    X(clearData, "ClearData", Question, "Do you want to clear the data?")                          \
    X(forceWrite, "Modforce", Question, "Do you want to force the write?")                         \
    X(writeAgain, "WriteAgain", Question, "Write it again now?")                                   \
    X(writeUnreadRadio, "UnreadRadio", Question,                                                   \
      "The radio could not be read before writing (%1), so its own serial number cannot be "       \
      "kept: written all the same, it gets the serial number of this data, “%2”. Write it all "    \
      "the same?")                                                                                 \
    X(writeWithoutBackup, "NoBackupWrite", Question,                                               \
      "Nothing has been written. Write the radio all the same, without a backup of what it "       \
      "holds now?")                                                                                \
    X(keepMissingDevice, "DeviceMissing", Question,                                                \
      "The device %1 is not there. Do you want to keep it as the port?")                           \
                                                                                                   \
    /* What became of a typed value: a headline, then a second line that says what was             \
       stored; the status bar note of a frequency moved onto the raster. */                        \
    X(frequencyOutsideBand, "OutRange", Warning, "The frequency is outside the radio's band.")     \
    X(frequencyNotValid, "ErrRange", Warning, "The frequency is not a valid number.")              \
    X(outsideBandNotStored, "OutsideBand", Warning,                                                \
      "%1 MHz is outside the band of this radio, %2 to %3 MHz; nothing was stored.")               \
    X(notFrequencyNotStored, "NotFrequency", Warning,                                              \
      "“%1” is not a frequency in MHz; nothing was stored.")                                       \
    X(snappedToRaster, "Snapped", Information,                                                     \
      "%1 MHz is off the 5 / 6.25 kHz raster; %2 MHz stored.")                                     \
    X(notTone, "ErrTone", Warning,                                                                 \
      "“%1” is not a tone. Type a CTCSS tone from 30.0 to 290.0 Hz or a DCS code such as D023N "   \
      "or D023I, or choose None.")                                                                 \
    X(toneOutsideRange, "ToneRange", Warning,                                                      \
      "%1 Hz is outside the CTCSS tones the radio holds, 30.0 to 290.0 Hz; nothing was stored.")   \
    X(fmBoundsOutOfOrder, "FmBoundOrder", Warning,                                                 \
      "The lower FM scan bound must be below the upper one; %1 MHz kept.")                         \
    X(fmBoundNotFrequency, "FmBoundText", Warning, "“%1” is not a frequency; %2 MHz kept.")        \
    X(startAfterEnd, "FChBigT", Warning, "The start channel must be lower than the end channel.")  \
                                                                                                   \
    /* A read or a write that went well; the radio written, by its serial number. */               \
    X(readComplete, "ReadOk", Information, "Reading complete.")                                    \
    X(writeComplete, "WriteOk", Information, "Writing complete.")                                  \
    X(writeVerified, "WriteVerified", Information, "Writing complete and verified.")               \
    X(serialWritten, "SerialWritten", Information, "Serial %1 written.")                           \
    X(serialVerified, "SerialVerified", Information, "Serial %1 written and verified.")            \
                                                                                                   \
    /* A read or a write that failed, with a second line that says what happened on the            \
       line; what a failed write did to the radio. */                                              \
    X(checkConnections, "ComError", Error,                                                         \
      "Please check all cable connections and the communication port settings.")                   \
    X(wrongModel, "ModError", Error, "Wrong model type.")                                          \
    X(wrongPassword, "PwdError", Error, "Wrong password.")                                         \
    X(portCannotOpen, "PortError", Error, "Cannot open the communication port.")                   \
    X(noAnswerToOpening, "ComNoAnswer", Error, "The radio did not answer the opening frame.")      \
    X(noIdentification, "ComNoIdent", Error,                                                       \
      "The radio did not answer the identification request.")                                      \
    X(wrongIdentificationKey, "ComWrongKey", Error,                                                \
      "The radio answered with a wrong key in its identification.")                                \
    X(radioStoppedAnswering, "ComStopped", Error,                                                  \
      "The radio stopped answering at block %1 of %2.")                                            \
    X(radioGone, "ComGone", Error, "The radio or its cable went away at block %1 of %2.")          \
    X(lineError, "ComLineError", Error, "Line error: %1")                                          \
    X(verifyFailed, "VerifyError", Error,                                                          \
      "The radio does not hold what was written: the first difference is at address %1.")          \
    X(readsDiffer, "ReadsDiffer", Error,                                                           \
      "The two reads differ at %1: the line damages bytes on their way from the radio. Check "     \
      "the cable and read again.")                                                                 \
    X(blockReadAgain, "BlockReread", Warning,                                                      \
      "The reply for address %1 began %2 instead of echoing the request; the block is read "       \
      "again.")                                                                                    \
    X(otherRadioModel, "CheckRadio", Warning, "The radio is a %1 but this data is for a %2.")      \
    X(backupFailed, "BackupError", Error,                                                          \
      "The radio's data could not be kept in the backup folder: %1")                               \
    X(halfWritten, "HalfWritten", Error,                                                           \
      "The radio now holds part of the new data and part of the old: write it again before "       \
      "using it.")                                                                                 \
    X(radioNotChanged, "NotChanged", Error, "The radio was not changed.")                          \
                                                                                                   \
    /* A port that cannot be opened: the system's reason, then what to do about it.                \
       PortHeld: the device, the program that holds it and its process number; PortLocked is       \
       said instead of the system's reason when a running program holds the port's lock file. */   \
    X(portReason, "PortReason", Error, "Port %1: %2")                                              \
    X(portJoinGroup, "PortAccess", Error,                                                          \
      "To use %1, add your user to the group \"%2\" (sudo usermod -aG %2 $USER), then log out "    \
      "and log in again.")                                                                         \
    X(portHeldBy, "PortHeld", Error,                                                               \
      "%1 is in use by %2 (process %3). Close that program and try again.")                        \
    X(portMaybeHeldBy, "PortMaybeHeld", Error,                                                     \
      "%1 is in use by another program; %2 (process %3) is running and often takes serial "        \
      "ports.")                                                                                    \
    X(stopService, "PortStopService", Error, "To stop it: sudo systemctl stop %1")                 \
    X(portBusy, "PortBusy", Error,                                                                 \
      "%1 is in use by another program. Close the program that uses it and try again.")            \
    X(portLocked, "PortLocked", Error,                                                             \
      "in use by PID %1 (%2), which holds the lock file %3. Close that program and try again.")    \
                                                                                                   \
    /* Files: a data file that cannot be opened or saved and why, a recent file gone. */           \
    X(fileCannotOpen, "OpenFileError", Error, "The file %1 cannot be opened.")                     \
    X(fileCannotSave, "SaveFileError", Error, "The file %1 cannot be saved.")                      \
    X(notDataFileSize, "NotDataFile", Error,                                                       \
      "Not a data file: it holds %1 bytes, a data file holds %2.")                                 \
    X(badBandDigits, "BadBandDigits", Error,                                                       \
      "Not a data file: its band digits %1 are not a number.")                                     \
    X(fileIsFolder, "FileIsFolder", Error, "Not a file: it is a folder.")                          \
    X(fileNotRegular, "FileNotRegular", Error, "Not a file: it is a device, a pipe or a socket.")  \
    X(fileTooLarge, "FileTooLarge", Error,                                                         \
      "Too large: it holds %1 bytes, more than the %2 bytes such a file may hold.")                \
    X(pipeWithoutReader, "FileNoReader", Error, "No program reads from this pipe.")                \
    X(recentFileGone, "FileGone", Warning,                                                         \
      "The file %1 is no longer there. It is taken off the list.")                                 \
                                                                                                   \
    /* The help, the backup folder and the language file. */                                       \
    X(userGuideMissing, "HelpMissing", Warning, "The user guide %1 is not there.")                 \
    X(noBrowser, "NoBrowser", Warning,                                                             \
      "No program to show %1 was found. Open it with a web browser.")                              \
    X(noFileManager, "NoFileManager", Warning,                                                     \
      "No file manager was found. The backup folder is %1")                                        \
    X(languageUnreadable, "LanguageUnreadable", Warning,                                           \
      "The language file %1 cannot be read (%2); the texts are shown in English.")
// clang-format on
