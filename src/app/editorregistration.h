#pragma once

class EditorWindows;

// Registers the program's editor windows, one for each kind.
void registerEditorWindows(EditorWindows& windows);
