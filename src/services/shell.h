#pragma once

#include <QWidget>

class QString;

constexpr int SW_SHOWNORMAL = 1;

// Hands an address to the desktop the way a shell "Open" does; true when a handler took it.
class Shell
{
public:
    virtual ~Shell() = default;
    virtual bool ShellExecute(WId owner, const QString &verb, const QString &file,
                              const QString &parameters, const QString &directory, int showCmd) = 0;
};

// The desktop's default handler for the address (xdg-open on X11).
class DesktopShell final : public Shell
{
public:
    bool ShellExecute(WId owner, const QString &verb, const QString &file,
                      const QString &parameters, const QString &directory, int showCmd) override;
};
