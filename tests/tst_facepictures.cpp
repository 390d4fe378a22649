/*
 * Checks the dice as the window draws them. Each face's picture is made at the screen's device
 * pixel ratio and is identical in all five slots. A shown die is mostly white, and its dark share
 * matches its pip count. Faces differ in size, so a five leaves its slot's background showing
 * where a three, four or six do not.
 */
#include "support/game.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

class TestFacePictures : public QObject
{
    Q_OBJECT

private slots:
    void facePicturesOfOneFaceAreAlike_data();
    void facePicturesOfOneFaceAreAlike();
    void shownDieHasDarkPipsOnWhite_data();
    void shownDieHasDarkPipsOnWhite();
    void fiveIsTheSmallestDie();
};

void TestFacePictures::facePicturesOfOneFaceAreAlike_data()
{
    AddFaceSizes();
}

// Drawn at the screen's own density, so the dice stay sharp when the screen scales.
void TestFacePictures::facePicturesOfOneFaceAreAlike()
{
    QFETCH(int, face);
    QFETCH(QSize, size);
    // No faces are queued, which is enough here because every face's picture is checked whether it
    // is shown or not.
    Game game({});
    const frmZemblesOnVorran &w = *game.w;

    // At ratio 2, face three's 121 x 121 picture must be 242 x 242 device pixels.
    const qreal ratio = qApp->devicePixelRatio();
    const QPixmap first = w.img(face)[0]->pixmap();
    QCOMPARE(first.devicePixelRatio(), ratio);
    QCOMPARE(first.size(), size * ratio);
    for (int slot = 1; slot < 5; ++slot)
        QCOMPARE(w.img(face)[slot]->pixmap().toImage(), first.toImage());
}

void TestFacePictures::shownDieHasDarkPipsOnWhite_data()
{
    AddFaceSizes();
}

void TestFacePictures::shownDieHasDarkPipsOnWhite()
{
    QFETCH(int, face);
    QFETCH(QSize, size);
    Game game({face, face, face, face, face});
    frmZemblesOnVorran &w = *game.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    for (int slot = 0; slot < 5; ++slot) {
        // The grab is clipped to the die's logical size from AddFaceSizes, so the slot's
        // background beyond the die is left out.
        const QImage die = w.picVorran[slot]->grab(QRect(QPoint(0, 0), size)).toImage();
        int dark = 0;
        int light = 0;
        for (int y = 0; y < die.height(); ++y) {
            for (int x = 0; x < die.width(); ++x) {
                const int grey = qGray(die.pixel(x, y));
                dark += grey < 128 ? 1 : 0;
                light += grey > 192 ? 1 : 0;
            }
        }
        // Each pip covers about 968 / (167 x 168) of the die; smoothing blurs only the rims.
        const double pipShare = 968.0 / (167 * 168);
        const double darkShare = double(dark) / (die.width() * die.height());
        QVERIFY2(std::abs(darkShare - face * pipShare) < 0.25 * pipShare,
                 qPrintable(QStringLiteral("slot %1: %2 of the die is dark").arg(slot).arg(darkShare)));
        QVERIFY(light > 0.5 * die.width() * die.height());
        // Point (2, 2) lies inside every die but off its pips, and must stay pure white.
        const QRgb corner = die.pixel(2, 2);
        QCOMPARE(qGray(corner), 255);
    }
}

// A five leaves the slot's own background showing around it; a three covers its slot.
void TestFacePictures::fiveIsTheSmallestDie()
{
    Game game({5, 3, 4, 6, 1});
    frmZemblesOnVorran &w = *game.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    const auto greyAt = [&](int slot, QPoint logical) {
        const QImage shown = w.picVorran[slot]->grab().toImage();
        // grab returns device pixels, so the logical point is scaled by the image's ratio.
        return qGray(shown.pixel(logical * shown.devicePixelRatio()));
    };
    // (117, 117) lies outside the 113 x 113 five but inside the 121 x 121 three, four and six.
    const QPoint outsideFive(117, 117);
    QVERIFY(greyAt(0, outsideFive) < 192);
    for (int slot = 1; slot < 4; ++slot)
        QCOMPARE(greyAt(slot, outsideFive), 255);
    // A one is 119 wide, so x = 120 is past its right edge.
    QVERIFY2(greyAt(4, QPoint(120, 60)) < 192, "a one is a little narrower than its slot");
}

QTEST_MAIN(TestFacePictures)
#include "tst_facepictures.moc"
