/*
 * Loads a die face from the resources and scales it to physical pixels, so at ratio 2 a 119x120
 * face becomes 238x240 and still draws at its logical size.
 */
#include "window/facepictures.h"

#include <QImage>
#include <QString>

QPixmap FaceBitmap(int face, QSize size, qreal devicePixelRatio)
{
    const QImage bitmap(QStringLiteral(":/faces/face%1.bmp").arg(face));
    QPixmap scaled = QPixmap::fromImage(bitmap.scaled(size * devicePixelRatio, Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}
