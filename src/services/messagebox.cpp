/*
 * Turns a classic style code into a modal QMessageBox, then maps the button pressed back to a
 * classic result code.
 */
#include "services/messagebox.h"

#include <QMessageBox>

int QtMessageBoxes::MsgBox(QWidget *owner, const QString &text, const QString &title, int style)
{
    // The low nibble picks the buttons and the high nibble the icon, so 52 (48 | 4) gives a
    // warning with Yes and No.
    const int buttonSet = style & 0x0F;
    const int icon = style & 0xF0;

    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    // Any other icon code leaves the box without an icon.
    if (icon == MessageStyle::Exclamation)
        box.setIcon(QMessageBox::Warning);
    else if (icon == MessageStyle::Information)
        box.setIcon(QMessageBox::Information);

    if (buttonSet == MessageStyle::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }

    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    // A box closed without a clicked button reads as No for Yes/No and Ok otherwise.
    default:
        return buttonSet == MessageStyle::YesNo ? MessageResult::No : MessageResult::Ok;
    }
}
