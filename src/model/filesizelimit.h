#pragma once

// A file that would grow past the file size limit (`ulimit -f`) ends the process with
// SIGXFSZ, unsaved edits and all, unless the signal is ignored. Ignored, the write fails
// with "File too large" like a write to a full disk, and the program reports it as it
// reports any failed save, keeping the old file. Every program of ours calls this first
// thing in main; elsewhere than on Unix it does nothing.
void ignoreFileSizeSignal();
