#pragma once

#include <QPixmap>
#include <QSize>

// The bitmap of a die face (1 to 6), smoothly scaled once to the size it is drawn at,
// at the given device pixel ratio so it stays sharp on high-density screens.
QPixmap FaceBitmap(int face, QSize size, qreal devicePixelRatio);
