#pragma once

class TEditorWindows;

// Registers the program's editor windows, one for each kind.
void RegisterEditorWindows(TEditorWindows& windows);
