/*
 * Checks the pause after a wrong guess: the delay timer, its tick counter intTicks, and the Time
 * menu that sets how many ticks the pause lasts. Tests call tmrDelay_Timer directly for each
 * second, so no real time passes. Game's check, choose and queue enter a guess, pick a menu entry
 * and script the next roll's faces. A tick rolls new dice only when the count already equals the
 * chosen time, and the tests expect a stopped timer to go with a count of 0.
 */
#include "support/game.h"
#include "window/frmZemblesOnVorran.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <random>

namespace {

// kAnswer10's dice count 10, so a wrong guess shows this text.
const QString kWrong = QStringLiteral("Incorrect, the correct answer is 10");
// Two guesses: the wrong "1", then the right "10".
const QString kRight
    = QStringLiteral("Correct, well done. It took you 2 guesses to get it correct, please select New Game to start again.");

// After the count reaches a key, that waiting time is chosen.
using Choices = QMap<int, QString>;

} // namespace

class TestTimer : public QObject
{
    Q_OBJECT

private slots:
    void timeMenuKeepsOneMark_data();
    void timeMenuKeepsOneMark();
    void rollsOnTheTickAfterTheWaitingTime_data();
    void rollsOnTheTickAfterTheWaitingTime();
    void enterJustAfterTheTimerRollWarns();
    void waitingTimeChangedDuringThePause_data();
    void waitingTimeChangedDuringThePause();
    void noChoiceBringsARollPastFifteen();
    void secondWrongGuessKeepsTheCount();
    void secondWrongGuessKeepsTheRunningSecond();
    void rightGuessDuringThePauseEndsItWithoutARoll();
    void tickCountStopsAtItsTop();
    void stoppedTimerAlwaysMeansNoTicks();
};

// Whatever is chosen, only the last choice stays marked, and 5 stays marked when nothing is
// chosen.
void TestTimer::timeMenuKeepsOneMark_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("checked");

    QTest::newRow("none") << QStringList{} << "5";
    QTest::newRow("5 again") << QStringList{"5"} << "5";
    QTest::newRow("10") << QStringList{"10"} << "10";
    QTest::newRow("10 twice") << QStringList{"10", "10"} << "10";
    QTest::newRow("15") << QStringList{"15"} << "15";
    QTest::newRow("15, then 5") << QStringList{"15", "5"} << "5";
    QTest::newRow("10, then 15") << QStringList{"10", "15"} << "15";
}

void TestTimer::timeMenuKeepsOneMark()
{
    QFETCH(QStringList, choices);
    QFETCH(QString, checked);
    Game game(kAnswer10);

    for (const QString &choice : choices)
        game.choose(choice);

    QCOMPARE(game.checkedEntries(), checked);
    // Only the marks change while the timer is stopped.
    QVERIFY(!game.w->tmrDelay->isActive());
    QCOMPARE(game.w->intTicks, 0);
    QCOMPARE(game.dice(), kAnswer10);
    QVERIFY(game.w->lblMessage->text().isEmpty());
    // Nothing is typed yet, so the check button stays disabled.
    QVERIFY(!game.w->cmdCheck->isEnabled());
    QVERIFY(game.messages.shown.isEmpty());
}

void TestTimer::rollsOnTheTickAfterTheWaitingTime_data()
{
    QTest::addColumn<QString>("waitingTime");
    QTest::newRow("5") << "5";
    QTest::newRow("10") << "10";
    QTest::newRow("15") << "15";
}

void TestTimer::rollsOnTheTickAfterTheWaitingTime()
{
    QFETCH(QString, waitingTime);
    const int wait = waitingTime.toInt();
    Game game(kAnswer10);
    game.w->show();
    QVERIFY(QTest::qWaitForWindowActive(game.w.get()));
    game.choose(waitingTime);

    game.check("1");
    QVERIFY(game.w->tmrDelay->isActive());
    QCOMPARE(game.w->intTicks, 0);
    // Scripts the faces for the coming roll, so the roll shows as the dice changing to kAnswer20.
    game.queue(kAnswer20);
    // The player has left the guess box; the roll brings the focus back.
    game.w->txtGuess->clearFocus();
    QVERIFY(QApplication::focusWidget() != game.w->txtGuess);

    // With a time of 5, ticks 1 to 5 only count; the sixth tick rolls, stops the timer and resets
    // the count.
    for (int tick = 1; tick <= wait; ++tick) {
        game.w->tmrDelay_Timer();
        QCOMPARE(game.w->intTicks, tick);
        QVERIFY(game.w->tmrDelay->isActive());
        QCOMPARE(game.dice(), kAnswer10);
        QCOMPARE(game.w->lblMessage->text(), kWrong);
        QCOMPARE(game.w->txtGuess->text(), QStringLiteral("1"));
    }

    game.w->tmrDelay_Timer();
    QCOMPARE(game.dice(), kAnswer20);
    QVERIFY(!game.w->tmrDelay->isActive());
    QCOMPARE(game.w->intTicks, 0);
    QVERIFY(game.w->txtGuess->text().isEmpty());
    QVERIFY(game.w->txtGuess->isEnabled());
    // The roll brings focus back to the guess box that was left above.
    QCOMPARE(QApplication::focusWidget(), game.w->txtGuess);
    QVERIFY(game.w->lblMessage->text().isEmpty());
    QVERIFY(game.w->cmdCheck->isEnabled());
    // A roll does not reset the guess count.
    QCOMPARE(game.w->intGuesses, 1);
    QCOMPARE(game.checkedEntries(), waitingTime);
}

void TestTimer::enterJustAfterTheTimerRollWarns()
{
    Game game(kAnswer10);
    game.check("1");
    game.queue(kAnswer20);
    // With the starting time of 5, the sixth tick has rolled, leaving the box empty but the button
    // still enabled.
    for (int tick = 1; tick <= 6; ++tick)
        game.w->tmrDelay_Timer();
    QVERIFY(game.w->txtGuess->text().isEmpty());
    QVERIFY(game.w->cmdCheck->isEnabled());

    // Enter on the empty box brings the style 48 warning and does not count as a guess.
    QTest::keyClick(game.w->txtGuess, Qt::Key_Return);
    QCOMPARE(game.messages.shown.size(), 1);
    QCOMPARE(game.messages.shown[0].text, QStringLiteral("Please insert a number for your guess"));
    QCOMPARE(game.messages.shown[0].title, QStringLiteral("Insert a Nmber..."));
    QCOMPARE(game.messages.shown[0].style, 48);
    QVERIFY(game.w->cmdCheck->isEnabled());
    QCOMPARE(game.w->intGuesses, 1);
    QVERIFY(game.w->lblMessage->text().isEmpty());

    // From the next change on the button follows the text again.
    QTest::keyClicks(game.w->txtGuess, "2");
    QTest::keyClick(game.w->txtGuess, Qt::Key_Backspace);
    // Typing and deleting a digit brings the button back in line with the empty text.
    QVERIFY(!game.w->cmdCheck->isEnabled());
}

void TestTimer::waitingTimeChangedDuringThePause_data()
{
    // The pause starts with 10 chosen.
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<int>("rollingTick"); // 0: no roll within 40 ticks

    // Each key is the count when that choice is made, just before the next tick. With 10 kept,
    // tick 11 rolls. Choosing 5 at count 7 comes after the count has passed 5, so nothing rolls.
    // Choosing 10 again at 9 or 10 still rolls on tick 11, while 10 at 11 is too late.
    QTest::newRow("10 kept") << Choices{} << 11;
    QTest::newRow("15 at 7") << Choices{{7, "15"}} << 16;
    QTest::newRow("5 at 7") << Choices{{7, "5"}} << 0;
    QTest::newRow("5 at 7, 10 at 9") << Choices{{7, "5"}, {9, "10"}} << 11;
    QTest::newRow("5 at 7, 10 at 10") << Choices{{7, "5"}, {10, "10"}} << 11;
    QTest::newRow("5 at 7, 10 at 11") << Choices{{7, "5"}, {11, "10"}} << 0;
    QTest::newRow("5 at 7, 15 at 12") << Choices{{7, "5"}, {12, "15"}} << 16;
    QTest::newRow("5 at 5") << Choices{{5, "5"}} << 6;
}

void TestTimer::waitingTimeChangedDuringThePause()
{
    QFETCH(Choices, choices);
    QFETCH(int, rollingTick);
    Game game(kAnswer10);
    game.choose("10");
    game.check("1");
    game.queue(kAnswer20);

    for (int tick = 1; tick <= 40; ++tick) {
        // The choice is looked up by the count before the tick, matching the keys in the data.
        if (choices.contains(game.w->intTicks))
            game.choose(choices.value(game.w->intTicks));
        game.w->tmrDelay_Timer();
        if (tick == rollingTick) {
            QCOMPARE(game.dice(), kAnswer20);
            QVERIFY(!game.w->tmrDelay->isActive());
            QCOMPARE(game.w->intTicks, 0);
            return;
        }
        QCOMPARE(game.w->intTicks, tick);
        QVERIFY(game.w->tmrDelay->isActive());
        QCOMPARE(game.dice(), kAnswer10);
    }
    // Getting here means no roll came in 40 ticks, which only the rows marked 0 expect.
    QCOMPARE(rollingTick, 0);
}

void TestTimer::noChoiceBringsARollPastFifteen()
{
    Game game(kAnswer10);
    game.choose("15");
    game.check("1");
    for (int tick = 1; tick <= 15; ++tick)
        game.w->tmrDelay_Timer();
    // The count is already past every entry, so choosing 5 makes the sixteenth tick only count.
    game.choose("5");
    game.w->tmrDelay_Timer();
    QCOMPARE(game.w->intTicks, 16);

    int ticks = 16;
    // Eighty more ticks, with every entry chosen in turn, never bring a roll; the count just keeps
    // rising.
    for (const char *choice : {"15", "10", "5", "15"}) {
        game.choose(choice);
        for (int i = 0; i < 20; ++i) {
            game.w->tmrDelay_Timer();
            QCOMPARE(game.w->intTicks, ++ticks);
        }
    }
    QVERIFY(game.w->tmrDelay->isActive());
    QCOMPARE(game.dice(), kAnswer10);

    game.queue(kAnswer20);
    // Only New Game ends such a pause, rolling at once and resetting the count.
    game.w->mnuNew->trigger();
    QCOMPARE(game.dice(), kAnswer20);
    QVERIFY(!game.w->tmrDelay->isActive());
    QCOMPARE(game.w->intTicks, 0);
}

void TestTimer::secondWrongGuessKeepsTheCount()
{
    Game game(kAnswer10);
    game.check("1");
    for (int tick = 1; tick <= 3; ++tick)
        game.w->tmrDelay_Timer();

    // A second wrong guess during the pause keeps the count at 3 and raises the guess count.
    game.check("2");
    QCOMPARE(game.w->intTicks, 3);
    QVERIFY(game.w->tmrDelay->isActive());
    QCOMPARE(game.w->lblMessage->text(), kWrong);
    QCOMPARE(game.w->intGuesses, 2);

    game.queue(kAnswer20);
    // Ticks 4 and 5 only count, and tick 6 rolls, just as without the second guess.
    game.w->tmrDelay_Timer();
    game.w->tmrDelay_Timer();
    QCOMPARE(game.w->intTicks, 5);
    QCOMPARE(game.dice(), kAnswer10);
    game.w->tmrDelay_Timer();
    QCOMPARE(game.dice(), kAnswer20);
    QVERIFY(!game.w->tmrDelay->isActive());
}

void TestTimer::secondWrongGuessKeepsTheRunningSecond()
{
    Game game(kAnswer10);
    game.check("1");
    // Sleep without an event loop: no tick can come, and the clock still runs on.
    QTest::qSleep(200);
    const int before = game.w->tmrDelay->remainingTime();

    // Ctrl+A selects the "1" so the typed "2" replaces it.
    QTest::keyClick(game.w->txtGuess, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(game.w->txtGuess, "2");
    QTest::keyClick(game.w->txtGuess, Qt::Key_Return);
    QCOMPARE(game.w->intGuesses, 2);
    QCOMPARE(game.w->intTicks, 0);

    const int after = game.w->tmrDelay->remainingTime();
    // Restarting the timer would bring the remaining time back near the full second, above what
    // was left before, so the second guess must not restart it.
    QVERIFY2(after <= before, qPrintable(QStringLiteral("%1 ms left before, %2 after").arg(before).arg(after)));
}

void TestTimer::rightGuessDuringThePauseEndsItWithoutARoll()
{
    Game game(kAnswer10);
    game.check("1");
    game.w->tmrDelay_Timer();
    game.w->tmrDelay_Timer();

    // The right guess shows the success text and disables the guess box but leaves the timer
    // running.
    game.check("10");
    QCOMPARE(game.w->lblMessage->text(), kRight);
    QVERIFY(!game.w->txtGuess->isEnabled());
    QVERIFY(game.w->tmrDelay->isActive());

    game.queue(kAnswer20);
    for (int tick = 3; tick <= 5; ++tick)
        game.w->tmrDelay_Timer();
    QCOMPARE(game.w->intTicks, 5);

    // The sixth tick ends the pause without a roll: dice and message stay, the timer stops and the
    // count resets.
    game.w->tmrDelay_Timer();
    QCOMPARE(game.dice(), kAnswer10);
    QCOMPARE(game.w->lblMessage->text(), kRight);
    QVERIFY(!game.w->tmrDelay->isActive());
    QCOMPARE(game.w->intTicks, 0);
    QVERIFY(!game.w->txtGuess->isEnabled());
    QCOMPARE(game.w->txtGuess->text(), QStringLiteral("10"));
    QVERIFY(!game.w->cmdCheck->isEnabled());
    QVERIFY(game.w->mnuNew->isEnabled());
}

void TestTimer::tickCountStopsAtItsTop()
{
    Game game(kAnswer10);
    game.check("1");
    // Puts the count at 32767 directly; further ticks must hold it there, with no roll.
    game.w->intTicks = 32767;

    game.w->tmrDelay_Timer();
    QCOMPARE(game.w->intTicks, 32767);
    game.w->tmrDelay_Timer();
    QCOMPARE(game.w->intTicks, 32767);
    QVERIFY(game.w->tmrDelay->isActive());
    QCOMPARE(game.dice(), kAnswer10);
    QCOMPARE(game.w->lblMessage->text(), kWrong);
}

void TestTimer::stoppedTimerAlwaysMeansNoTicks()
{
    // A long seeded walk through whatever a player and the timer can do, in any order.
    Game game(kAnswer10);
    // A fixed seed makes the walk the same on every run.
    std::mt19937 walk(1105);
    // Weights for the seven actions: a tick 8 of 15 times, a wrong guess 2, and a right guess, a
    // non-number, a time choice, New Game and a typed digit 1 each.
    std::discrete_distribution<int> pick({8, 2, 1, 1, 1, 1, 1});
    int timerRolls = 0;
    int quietEnds = 0;

    for (int step = 0; step < 3000; ++step) {
        // Both states are read before the action, so a stop after a tick can be sorted: with the
        // box enabled it was a roll, and with it disabled the pause after a right guess ended
        // quietly.
        const bool running = game.w->tmrDelay->isActive();
        const bool boxEnabled = game.w->txtGuess->isEnabled();
        switch (pick(walk)) {
        case 0:
            if (running) {
                game.w->tmrDelay_Timer();
                if (!game.w->tmrDelay->isActive()) {
                    if (boxEnabled)
                        ++timerRolls;
                    else
                        ++quietEnds;
                }
            }
            break;
        case 1:
            if (boxEnabled)
                game.check("1");
            break;
        case 2:
            if (boxEnabled)
                game.check(QString::number(game.w->intAnswer));
            break;
        case 3:
            if (boxEnabled)
                game.check("x");
            break;
        case 4:
            // Picks one of the three times from the same seeded generator.
            game.choose(QStringList{"5", "10", "15"}.at(int(walk() % 3)));
            break;
        case 5:
            // Scripts the faces for the roll that New Game brings.
            game.queue({5, 1, 1, 1, 1});
            game.w->mnuNew->trigger();
            break;
        case 6:
            if (boxEnabled)
                QTest::keyClicks(game.w->txtGuess, "7");
            break;
        }
        // Checked after every step, whatever the action was.
        if (!game.w->tmrDelay->isActive())
            QVERIFY2(game.w->intTicks == 0, qPrintable(QStringLiteral("step %1").arg(step)));
    }
    // The walk must have passed both ways a pause can end on a tick.
    QVERIFY(timerRolls > 0);
    QVERIFY(quietEnds > 0);
}

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
