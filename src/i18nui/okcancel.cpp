/*
 * Builds a dialog's OK and Cancel buttons, owned by `dialog`, with OK as the default, laid out in
 * a row the caller must add to a layout.
 */
#include "okcancel.h"

#include <QHBoxLayout>
#include <QPushButton>

OkCancelButtons makeOkCancelButtons(QWidget* dialog) {
    OkCancelButtons b;
    b.ok = new QPushButton(QStringLiteral("&Ok"), dialog);
    b.ok->setObjectName(QStringLiteral("btnOk"));
    b.ok->setDefault(true);
    b.cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
    b.cancel->setObjectName(QStringLiteral("btnCancel"));
    b.row = new QHBoxLayout;
    b.row->addStretch(1);
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
    return b;
}
