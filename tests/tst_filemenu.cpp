/*
 * Tests the File menu's New Game and Exit. Reach drives a fresh Game to a named point, such as
 * partway through the pause after a wrong guess or just after a right one. It does this by
 * checking guesses and calling the timer handler by hand. The tests then start a new game or close
 * the window and check what is reset and what is kept. New Game must reset the dice, text,
 * counters and timer but keep the chosen waiting time. Each of three ways of closing must hide the
 * window at once, with no box and no roll.
 */
#include "support/game.h"
#include "window/frmZemblesOnVorran.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Points Reach can drive a fresh game to; the data-driven tests run each check from several of
// them.
enum class Moment { Start, Typed, Pause, AfterTimerRoll, AfterRight, AfterRightInPause };
enum class Closing { Exit, Close, WindowManager };

void Reach(Game &game, Moment moment)
{
    switch (moment) {
    case Moment::Start:
        break;
    // Typed without checking, so no guess is counted and no pause starts.
    case Moment::Typed:
        QTest::keyClicks(game.w->txtGuess, "12");
        break;
    // A wrong guess against kAnswer10, then three ticks. This is still inside the pause for any of
    // the waiting times, so the dice have not rolled.
    case Moment::Pause:
        game.check("1");
        // The handler is called directly instead of waiting on the real timer, so each tick
        // happens exactly when the test says.
        game.w->tmrDelay_Timer();
        game.w->tmrDelay_Timer();
        game.w->tmrDelay_Timer();
        break;
    // With a waiting time of 5, five ticks count and the sixth rolls; nothing is queued, so the
    // new dice all show face one.
    case Moment::AfterTimerRoll:
        game.check("1");
        for (int tick = 1; tick <= 6; ++tick)
            game.w->tmrDelay_Timer();
        break;
    // "10" is kAnswer10's answer, so this ends the game with one guess.
    case Moment::AfterRight:
        game.check("10");
        break;
    // A wrong guess, one tick into the pause, then the right answer.
    case Moment::AfterRightInPause:
        game.check("1");
        game.w->tmrDelay_Timer();
        game.check("10");
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Closing)

class TestFileMenu : public QObject
{
    Q_OBJECT

private slots:
    void newGameStartsAfresh_data();
    void newGameStartsAfresh();
    void onlyANumberCheckEnablesNewGame_data();
    void onlyANumberCheckEnablesNewGame();
    void nextPauseAfterNewGameCountsFromZero();
    void firstRightGuessAfterNewGameCountsOne();
    void closingEndsTheGameAtOnce_data();
    void closingEndsTheGameAtOnce();
};

void TestFileMenu::newGameStartsAfresh_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("waitingTime");

    QTest::newRow("at start") << Moment::Start << "5";
    QTest::newRow("text typed, not checked") << Moment::Typed << "10";
    QTest::newRow("during the pause") << Moment::Pause << "10";
    // The box is already empty and "Check Answer" enabled, so no text change disables it.
    QTest::newRow("just after the timer's roll") << Moment::AfterTimerRoll << "5";
    QTest::newRow("after a right guess") << Moment::AfterRight << "15";
    QTest::newRow("after a right guess in the pause") << Moment::AfterRightInPause << "5";
}

void TestFileMenu::newGameStartsAfresh()
{
    QFETCH(Moment, moment);
    QFETCH(QString, waitingTime);
    Game game(kAnswer10);
    game.w->show();
    // The window must be active for the focus check after New Game to mean anything.
    QVERIFY(QTest::qWaitForWindowActive(game.w.get()));
    (waitingTime == "10" ? game.w->mnu10 : waitingTime == "15" ? game.w->mnu15 : game.w->mnu5)->trigger();
    Reach(game, moment);
    QVERIFY(game.w->mnuNew->isEnabled());
    // The player has gone to the menu; New Game brings the focus back.
    game.w->txtGuess->clearFocus();

    // Queued after Reach, so any roll inside Reach used its own draws and New Game's roll takes
    // these five.
    game.queue(kAnswer20);
    game.w->mnuNew->trigger();

    QCOMPARE(game.dice(), kAnswer20);
    QVERIFY(game.w->lblMessage->text().isEmpty());
    QVERIFY(game.w->txtGuess->text().isEmpty());
    QVERIFY(game.w->txtGuess->isEnabled());
    // The focus was cleared above, so this shows New Game itself gives it back to the guess box.
    QCOMPARE(QApplication::focusWidget(), game.w->txtGuess);
    QVERIFY(!game.w->cmdCheck->isEnabled());
    QVERIFY(!game.w->mnuNew->isEnabled());
    QVERIFY(!game.w->tmrDelay->isActive());
    QCOMPARE(game.w->intTicks, 0);
    QCOMPARE(game.w->intGuesses, 0);
    QCOMPARE(game.checkedEntries(), waitingTime);
    QVERIFY(game.messages.shown.isEmpty());
}

void TestFileMenu::onlyANumberCheckEnablesNewGame_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("not a number") << "abc" << false;
    QTest::newRow("out of range") << "40000" << false;
    QTest::newRow("wrong") << "1" << true;
    QTest::newRow("right") << "20" << true;
}

void TestFileMenu::onlyANumberCheckEnablesNewGame()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    Game game(kAnswer10);
    game.queue(kAnswer20);
    // New Game disables itself; only a check of text that parses as a number turns it back on.
    game.w->mnuNew->trigger();
    QVERIFY(!game.w->mnuNew->isEnabled());

    // Enter in the empty box finds "Check Answer" disabled.
    QTest::keyClick(game.w->txtGuess, Qt::Key_Return);
    QVERIFY(!game.w->mnuNew->isEnabled());

    // Refused text shows one box and leaves New Game off; a wrong or right number enables it.
    game.check(typed);
    QCOMPARE(game.w->mnuNew->isEnabled(), enabled);
    QCOMPARE(game.messages.shown.size(), enabled ? 0 : 1);
}

void TestFileMenu::nextPauseAfterNewGameCountsFromZero()
{
    Game game(kAnswer10);
    game.w->mnu10->trigger();
    Reach(game, Moment::Pause);
    game.queue(kAnswer20);
    game.w->mnuNew->trigger();
    QVERIFY(!game.w->tmrDelay->isActive());

    game.check("1");
    QCOMPARE(game.w->lblMessage->text(), QStringLiteral("Incorrect, the correct answer is 20"));
    QVERIFY(game.w->tmrDelay->isActive());
    QCOMPARE(game.w->intTicks, 0);

    // Queued before the ticks so the roll at the end of the new pause shows kAnswer10.
    game.queue(kAnswer10);
    // If the three ticks of the interrupted pause carried over, the count would differ from tick
    // at once and the roll would come at the eighth tick.
    for (int tick = 1; tick <= 10; ++tick) {
        game.w->tmrDelay_Timer();
        QCOMPARE(game.w->intTicks, tick);
    }
    // Ten ticks count the pause without rolling; the eleventh rolls and stops the timer.
    QCOMPARE(game.dice(), kAnswer20);
    game.w->tmrDelay_Timer();
    QCOMPARE(game.dice(), kAnswer10);
    QVERIFY(!game.w->tmrDelay->isActive());
}

void TestFileMenu::firstRightGuessAfterNewGameCountsOne()
{
    Game game(kAnswer10);
    game.check("1");
    game.check("10");
    QCOMPARE(game.w->lblMessage->text(),
             QStringLiteral("Correct, well done. It took you 2 guesses to get it correct, please select New Game "
                            "to start again."));

    // The count was 2 before New Game; it must not carry into the new game.
    game.queue(kAnswer20);
    game.w->mnuNew->trigger();
    game.check("20");

    QCOMPARE(game.w->lblMessage->text(),
             QStringLiteral("Correct, well done. It took you 1 guesses to get it correct, please select New Game "
                            "to start again."));
}

void TestFileMenu::closingEndsTheGameAtOnce_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<Moment>("moment");

    // Three ways of closing times three moments makes nine rows, named like "Exit during the
    // pause".
    const std::pair<const char *, Closing> closings[] = {
        {"Exit", Closing::Exit}, {"close()", Closing::Close}, {"window manager", Closing::WindowManager}};
    const std::pair<const char *, Moment> moments[] = {
        {"at start", Moment::Start}, {"during the pause", Moment::Pause}, {"after a right guess", Moment::AfterRight}};
    for (const auto &[closingName, closing] : closings)
        for (const auto &[momentName, moment] : moments)
            QTest::addRow("%s %s", closingName, momentName) << closing << moment;
}

void TestFileMenu::closingEndsTheGameAtOnce()
{
    QFETCH(Closing, closing);
    QFETCH(Moment, moment);
    Game game(kAnswer10);
    game.w->show();
    QVERIFY(QTest::qWaitForWindowActive(game.w.get()));
    Reach(game, moment);
    QVERIFY(game.w->mnuExit->isEnabled());
    const QString message = game.w->lblMessage->text();

    switch (closing) {
    case Closing::Exit:
        game.w->mnuExit->trigger();
        break;
    case Closing::Close:
        QVERIFY(game.w->close());
        break;
    case Closing::WindowManager: {
        // A close event is sent to the native window handle, the way a window manager's close
        // request arrives, not through QWidget::close.
        QCloseEvent event;
        QApplication::sendEvent(game.w->windowHandle(), &event);
        QVERIFY(event.isAccepted());
        break;
    }
    }

    // Closing must never prompt or roll: no box is recorded or left modal, the timer is stopped,
    // and the dice and message are exactly as before.
    QVERIFY(!game.w->isVisible());
    QVERIFY(game.messages.shown.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!game.w->tmrDelay->isActive());
    QCOMPARE(game.dice(), kAnswer10);
    QCOMPARE(game.w->lblMessage->text(), message);
}

QTEST_MAIN(TestFileMenu)
#include "tst_filemenu.moc"
