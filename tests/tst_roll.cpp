/*
 * Drives the game window's roll through scripted random draws and checks which faces show and what
 * answer is stored. Each test builds a Game whose window has already rolled once while it was
 * built. NextVorran then rolls again, FacesShown reads the faces back, and intAnswer holds the
 * count for them. The last test uses the clock-based source over many rolls to check that the face
 * odds match the intervals the draw-to-face rows set out.
 */
#include "services/randomsource.h"
#include "support/game.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>

class TestRoll : public QObject
{
    Q_OBJECT

private slots:
    void drawChoosesFace_data();
    void drawChoosesFace();
    void answerCountsThreesAndFives_data();
    void answerCountsThreesAndFives();
    void loadCountsTheFirstDiceBeforeTheWindowShows();
    void reseedsBeforeEveryDie();
    void rollClearsTheTableAndEndsThePause();
    void clockSourceGivesTheFaceOdds();
};

// The rows expect a draw d to give round(6·d) with halves going to the even number, and a result
// of 0 to give face 3. So face 3 takes [0, 1/12] and (5/12, 7/12), a quarter of all draws, while
// face 6 takes only [11/12, 1), a twelfth; faces 1, 2, 4 and 5 each take a sixth.
void TestRoll::drawChoosesFace_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("face");
    const double twelfth = 1.0 / 12;
    QTest::newRow("0 rounds to nothing: three") << 0.0 << 3;
    QTest::newRow("just below 1/12") << std::nextafter(twelfth, 0.0) << 3;
    QTest::newRow("1/12 rounds half to even") << twelfth << 3;
    QTest::newRow("just above 1/12") << twelfth + 1e-9 << 1;
    QTest::newRow("0.25 gives 1.5, even is 2") << 0.25 << 2;
    QTest::newRow("5/12 gives 2.5, even is 2") << 5.0 / 12 << 2;
    QTest::newRow("just above 5/12") << std::nextafter(5.0 / 12, 1.0) << 3;
    QTest::newRow("0.5") << 0.5 << 3;
    QTest::newRow("7/12 gives 3.5, even is 4") << 7.0 / 12 << 4;
    QTest::newRow("0.75 gives 4.5, even is 4") << 0.75 << 4;
    QTest::newRow("just above 0.75") << std::nextafter(0.75, 1.0) << 5;
    QTest::newRow("just below 11/12") << std::nextafter(11.0 / 12, 0.0) << 5;
    QTest::newRow("11/12 gives 5.5, even is 6") << 11.0 / 12 << 6;
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 6;
}

void TestRoll::drawChoosesFace()
{
    QFETCH(double, draw);
    QFETCH(int, face);
    Game game({});
    frmZemblesOnVorran &w = *game.w;

    // Five equal draws, one per die, so every slot must show the same face.
    game.random.QueueDraws({draw, draw, draw, draw, draw});
    w.NextVorran();
    QCOMPARE(FacesShown(w), QList<int>(5, face));
}

// Only threes and fives score: a three adds 2 and a five adds 4, so 3, 5, 1, 5, 6 gives 2 + 4 + 4
// = 10, and five fives give 20.
void TestRoll::answerCountsThreesAndFives_data()
{
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<int>("answer");
    QTest::newRow("three, five, one, five, six") << QList<int>{3, 5, 1, 5, 6} << 10;
    QTest::newRow("five fives") << QList<int>{5, 5, 5, 5, 5} << 20;
    QTest::newRow("five threes") << QList<int>{3, 3, 3, 3, 3} << 10;
    QTest::newRow("neither three nor five") << QList<int>{1, 2, 4, 6, 2} << 0;
}

void TestRoll::answerCountsThreesAndFives()
{
    QFETCH(QList<int>, faces);
    QFETCH(int, answer);
    Game game({});
    frmZemblesOnVorran &w = *game.w;

    game.queue(faces);
    w.NextVorran();
    QCOMPARE(FacesShown(w), faces);
    QCOMPARE(w.intAnswer, answer);
}

void TestRoll::loadCountsTheFirstDiceBeforeTheWindowShows()
{
    // The roll made while the window is built already sets the answer before any show: 3, 3, 5, 1,
    // 1 counts 2 + 2 + 4 = 8.
    Game game({3, 3, 5, 1, 1});
    const frmZemblesOnVorran &w = *game.w;

    QVERIFY(!w.isVisible());
    QCOMPARE(FacesShown(w), (QList<int>{3, 3, 5, 1, 1}));
    QCOMPARE(w.intAnswer, 8);
}

void TestRoll::reseedsBeforeEveryDie()
{
    Game game({});
    frmZemblesOnVorran &w = *game.w;
    // The roll during construction reseeds and draws once per die, and each NextVorran adds five
    // of each.
    QCOMPARE(game.random.reseeds, 5);
    QCOMPARE(game.random.draws, 5);

    w.NextVorran();
    QCOMPARE(game.random.reseeds, 10);
    QCOMPARE(game.random.draws, 10);
}

void TestRoll::rollClearsTheTableAndEndsThePause()
{
    Game game({1, 1, 1, 1, 1});
    frmZemblesOnVorran &w = *game.w;

    // A wrong guess: the message shows, the pause runs and has counted a few ticks.
    QTest::keyClicks(w.txtGuess, QStringLiteral("6"));
    QTest::mouseClick(w.cmdCheck, Qt::LeftButton);
    QCOMPARE(w.lblMessage->text(), QStringLiteral("Incorrect, the correct answer is 0"));
    QVERIFY(w.tmrDelay->isActive());
    w.tmrDelay_Timer();
    w.tmrDelay_Timer();
    QCOMPARE(w.intTicks, 2);

    // The new faces count 4 + 4 + 0 + 0 + 2 = 10.
    game.random.QueueFaces({5, 5, 2, 2, 3});
    w.NextVorran();
    QVERIFY(w.txtGuess->text().isEmpty());
    QVERIFY(w.lblMessage->text().isEmpty());
    QVERIFY(!w.tmrDelay->isActive());
    QCOMPARE(w.intTicks, 0);
    QCOMPARE(FacesShown(w), (QList<int>{5, 5, 2, 2, 3}));
    QCOMPARE(w.intAnswer, 10);
    // A roll clears the table but leaves the guess count and the last guess as they were.
    QCOMPARE(w.intGuesses, 1);
    QCOMPARE(w.intGuess, 6);
}

// The clock seldom moves between the five reseeds of a roll; the dice must stay independent anyway.
void TestRoll::clockSourceGivesTheFaceOdds()
{
    ClockRandomSource random;
    ScriptedMessages messages;
    RecordingShell shell;
    frmZemblesOnVorran w(&random, &messages, &shell);

    constexpr int rolls = 100000;
    int faceCount[7] = {};
    int allAlike = 0;
    for (int roll = 0; roll < rolls; ++roll) {
        w.NextVorran();
        const QList<int> faces = FacesShown(w);
        // None and several both count as face 0, which must never come up.
        for (int face : faces)
            ++faceCount[qMax(face, 0)];
        if (faces.count(faces.first()) == 5)
            ++allAlike;
    }

    QCOMPARE(faceCount[0], 0);
    // Index 0 is unused; the shares follow the intervals in drawChoosesFace_data, with face 3 at a
    // quarter and face 6 at a twelfth.
    const double expected[7] = {0, 1.0 / 6, 1.0 / 6, 1.0 / 4, 1.0 / 6, 1.0 / 6, 1.0 / 12};
    for (int face = 1; face <= 6; ++face) {
        const double share = double(faceCount[face]) / (5.0 * rolls);
        // Over half a million dice a share strays by about 0.0006; 0.005 is eight times that.
        QVERIFY2(std::abs(share - expected[face]) < 0.005,
                 qPrintable(QStringLiteral("face %1 came up on %2 of the dice").arg(face).arg(share)));
    }
    // About 149 rolls of five alike are expected (1 in 669); 80..240 is well over five deviations either way.
    QVERIFY2(allAlike >= 80 && allAlike <= 240, qPrintable(QStringLiteral("%1 rolls all alike").arg(allAlike)));
}

QTEST_MAIN(TestRoll)
#include "tst_roll.moc"
