#include "services/shell.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopShell::ShellExecute(WId owner, const QString &verb, const QString &file,
                                const QString &parameters, const QString &directory, int showCmd)
{
    // The desktop handler places its own window and picks its own directory, and the game
    // only ever opens; the address alone is what it needs.
    Q_UNUSED(owner);
    Q_UNUSED(verb);
    Q_UNUSED(parameters);
    Q_UNUSED(directory);
    Q_UNUSED(showCmd);
    return QDesktopServices::openUrl(QUrl(file, QUrl::StrictMode));
}
