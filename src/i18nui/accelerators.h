#pragma once

class QWidget;

// Gives every label of an input and every named button of a form that has no accelerator
// one of its own, and so every item of each of its menus: in the language shown, no two
// of a window (or of one menu) share a key. The accelerators the language file gives are
// kept, and the others fit round them.
void giveAccelerators(QWidget* form);
