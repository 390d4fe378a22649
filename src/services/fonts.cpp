#include "services/fonts.h"

#include <QFont>
#include <QString>

void SubstituteWindowsFonts()
{
    // "MS Sans Serif" is a Windows bitmap font and is not here. Liberation Sans has the metrics
    // of Arial, the nearest Windows outline face; at the window's 13.5 pt the question still
    // keeps to one line and the longest message to its box, which is what the layout needs.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
