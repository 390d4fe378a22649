#pragma once

class QString;
class QWidget;

// Modal message boxes with the classic style codes: an icon code plus a button-set code.
namespace MessageStyle {
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int Exclamation = 48;
constexpr int Information = 64;
}

namespace MessageResult {
constexpr int Ok = 1;
constexpr int Yes = 6;
constexpr int No = 7;
}

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Shows the box and waits until it is closed; returns the button pressed.
    virtual int MsgBox(QWidget *owner, const QString &text, const QString &title, int style) = 0;
};

class QtMessageBoxes final : public MessageBoxes
{
public:
    int MsgBox(QWidget *owner, const QString &text, const QString &title, int style) override;
};
