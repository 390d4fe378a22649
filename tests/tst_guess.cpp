/*
 * Tests what happens when the player checks a guess. It covers which texts enable the Check Answer
 * button and how a number is parsed, rounded and compared with the dice's answer. It also covers
 * how refused text is reported in a warning box without touching the game's state, how guesses are
 * counted across pauses and rolls, and which key sequences count as pressing Enter. All but the
 * last test use scripted message boxes and read what they recorded; the last one opens Qt's real
 * box and inspects it while it is open.
 */
#include "support/boxwatcher.h"
#include "support/game.h"
#include "window/frmZemblesOnVorran.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>


namespace {

// Exact box texts and title that the window must use; the tests compare them character for
// character.
const QString kNotANumber = QStringLiteral("Please insert a number for your guess");
const QString kOutOfRange = QStringLiteral("Please insert a number from -32768 to 32767 for your guess");
const QString kBoxTitle = QStringLiteral("Insert a Nmber...");

// Stands for the ticks of a pause of 5 that end in a roll showing kAnswer20.
const QString kTimerRoll = QStringLiteral("<timer roll>");

// Starting states for the disabled-button test; in each one Check Answer must already be off.
enum class Situation { Start, TypedThenDeleted, AfterWrongCheck, AfterRightCheck };

} // namespace

Q_DECLARE_METATYPE(Situation)

class TestGuess : public QObject
{
    Q_OBJECT

private slots:
    void checkButtonFollowsText_data();
    void checkButtonFollowsText();
    void checkReportsTheOutcome_data();
    void checkReportsTheOutcome();
    void refusedTextChangesNothing_data();
    void refusedTextChangesNothing();
    void guessCountStopsAtItsTop();
    void countsEveryNumberCheckedInTheGame_data();
    void countsEveryNumberCheckedInTheGame();
    void enterRunsTheCheck_data();
    void enterRunsTheCheck();
    void nothingRunsWhileCheckIsDisabled_data();
    void nothingRunsWhileCheckIsDisabled();
    void enterKeySequences_data();
    void enterKeySequences();
    void pastedTextIsChecked_data();
    void pastedTextIsChecked();
    void showsTheRealWarningBox();
};

void TestGuess::checkButtonFollowsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<bool>("enabled");

    // Any text enables the button, even a single blank; only an empty box disables it.
    QTest::newRow("nothing typed") << "" << 0 << false;
    QTest::newRow("one blank") << " " << 0 << true;
    QTest::newRow("blanks only") << "   " << 0 << true;
    QTest::newRow("not a number") << "abc" << 0 << true;
    QTest::newRow("digit") << "7" << 0 << true;
    QTest::newRow("last char deleted") << "7" << 1 << false;
    QTest::newRow("last blank deleted") << " " << 1 << false;
    QTest::newRow("one of two deleted") << "12" << 1 << true;
}

void TestGuess::checkButtonFollowsText()
{
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(bool, enabled);
    Game game(kAnswer10);

    // keyClicks goes through the line edit's own key handling, so the button follows each change
    // as it would for a player.
    QTest::keyClicks(game.w->txtGuess, typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(game.w->txtGuess, Qt::Key_Backspace);

    QCOMPARE(game.w->cmdCheck->isEnabled(), enabled);
    QVERIFY(game.messages.shown.isEmpty());
}

void TestGuess::checkReportsTheOutcome_data()
{
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("stored");

    const QString right
        = "Correct, well done. It took you 1 guesses to get it correct, please select New Game to start again.";
    QTest::newRow("right") << kAnswer10 << "10" << right << 10;
    QTest::newRow("wrong") << kAnswer10 << "1" << "Incorrect, the correct answer is 10" << 1;
    QTest::newRow("wrong, answer 0") << kAnswer0 << "4" << "Incorrect, the correct answer is 0" << 4;
    QTest::newRow("wrong, answer 20") << kAnswer20 << "-20" << "Incorrect, the correct answer is 20" << -20;
    // Halves round to the even neighbour: 3.5 and 4.5 both become 4, 5.5 becomes 6 and -0.5
    // becomes 0.
    QTest::newRow("3.5 is 4") << kAnswer4 << "3.5" << right << 4;
    QTest::newRow("4.5 is 4") << kAnswer4 << "4.5" << right << 4;
    QTest::newRow("5.5 is 6") << kAnswer4 << "5.5" << "Incorrect, the correct answer is 4" << 6;
    QTest::newRow("-0.5 is 0") << kAnswer0 << "-0.5" << right << 0;
    // Blanks around the number are ignored and exponent notation is read, so " 1e1 " is 10.
    QTest::newRow("blanks and exponent") << kAnswer10 << " 1e1 " << right << 10;
    // 32767.4 rounds to 32767 and is kept; 32767.5 would round past the top and is refused in the
    // next test.
    QTest::newRow("32767.4 is 32767") << kAnswer0 << "32767.4" << "Incorrect, the correct answer is 0" << 32767;
}

void TestGuess::checkReportsTheOutcome()
{
    QFETCH(QList<int>, faces);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, stored);
    Game game(faces);

    game.check(typed);

    // Only the right case's message starts with "Correct", so the expected state is derived from
    // the message.
    const bool right = message.startsWith("Correct");
    QCOMPARE(game.w->lblMessage->text(), message);
    QCOMPARE(game.w->intGuess, stored);
    QCOMPARE(game.w->intGuesses, 1);
    // The guess box keeps the text as typed; only the parsed value goes into intGuess.
    QCOMPARE(game.w->txtGuess->text(), typed);
    QVERIFY(!game.w->cmdCheck->isEnabled());
    // A right guess locks the guess box and starts no pause. A wrong one leaves the box open and
    // starts the pause at tick 0. Either way the dice stay as they were.
    QCOMPARE(game.w->txtGuess->isEnabled(), !right);
    QCOMPARE(game.w->tmrDelay->isActive(), !right);
    QCOMPARE(game.w->intTicks, 0);
    QCOMPARE(game.dice(), faces);
    QVERIFY(game.messages.shown.isEmpty());
}

void TestGuess::refusedTextChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxText");

    QTest::newRow("letters") << "abc" << kNotANumber;
    QTest::newRow("blanks only") << "   " << kNotANumber;
    // A comma is not taken as a decimal point, and hexadecimal is not read.
    QTest::newRow("decimal comma") << "1,5" << kNotANumber;
    QTest::newRow("hexadecimal") << "0x10" << kNotANumber;
    QTest::newRow("40000") << "40000" << kOutOfRange;
    // 1e999 parses as a number too large for the range rather than as no number.
    QTest::newRow("1e999") << "1e999" << kOutOfRange;
    QTest::newRow("32767.5") << "32767.5" << kOutOfRange;
    QTest::newRow("-32769") << "-32769" << kOutOfRange;
}

void TestGuess::refusedTextChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, boxText);
    Game game(kAnswer10);
    // Two ticks into the pause after a wrong guess, so there is state to disturb.
    game.check("1");
    game.w->tmrDelay_Timer();
    game.w->tmrDelay_Timer();

    // The refused check must leave the pause, its tick count, the last guess and the guess count
    // exactly as the wrong check left them.
    game.check(typed);

    QCOMPARE(game.messages.shown.size(), 1);
    QCOMPARE(game.messages.shown[0].text, boxText);
    QCOMPARE(game.messages.shown[0].title, kBoxTitle);
    QCOMPARE(game.messages.shown[0].style, 48);
    QCOMPARE(game.w->lblMessage->text(), QStringLiteral("Incorrect, the correct answer is 10"));
    QCOMPARE(game.w->intGuess, 1);
    QCOMPARE(game.w->intGuesses, 1);
    QCOMPARE(game.w->intTicks, 2);
    QVERIFY(game.w->tmrDelay->isActive());
    QCOMPARE(game.w->txtGuess->text(), typed);
    QVERIFY(game.w->txtGuess->isEnabled());
    QCOMPARE(game.dice(), kAnswer10);

    // The button stays enabled, so the same text can be checked again.
    QVERIFY(game.w->cmdCheck->isEnabled());
    QTest::mouseClick(game.w->cmdCheck, Qt::LeftButton);
    QCOMPARE(game.messages.shown.size(), 2);
    // A second box appears, and refused text still adds no guess.
    QCOMPARE(game.w->intGuesses, 1);
}

void TestGuess::guessCountStopsAtItsTop()
{
    Game game(kAnswer10);
    // 32767 is the largest value a 16-bit count holds; the checks below show the count stays there
    // instead of wrapping.
    game.w->intGuesses = 32767;

    game.check("1");
    QCOMPARE(game.w->intGuesses, 32767);
    QCOMPARE(game.w->lblMessage->text(), QStringLiteral("Incorrect, the correct answer is 10"));
    QVERIFY(game.w->tmrDelay->isActive());

    // Even at the top, a right guess still ends the game and reports 32767.
    game.check("10");
    QCOMPARE(game.w->intGuesses, 32767);
    QCOMPARE(game.w->lblMessage->text(),
             QStringLiteral("Correct, well done. It took you 32767 guesses to get it correct, please select "
                            "New Game to start again."));
    QVERIFY(!game.w->txtGuess->isEnabled());
}

void TestGuess::countsEveryNumberCheckedInTheGame_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");

    QTest::newRow("two wrong, then right")
        << QStringList{"1", "2", "10"}
        << "Correct, well done. It took you 3 guesses to get it correct, please select New Game to start again.";
    QTest::newRow("non-number, then right")
        << QStringList{"abc", "10"}
        << "Correct, well done. It took you 1 guesses to get it correct, please select New Game to start again.";
    QTest::newRow("out of range, then right")
        << QStringList{"40000", "10"}
        << "Correct, well done. It took you 1 guesses to get it correct, please select New Game to start again.";
    // kTimerRoll queues kAnswer20 and ticks six times, so the pause of 5 ends in a roll and the
    // answer becomes 20; the count carries over the roll.
    QTest::newRow("wrong, timer roll, right")
        << QStringList{"1", kTimerRoll, "20"}
        << "Correct, well done. It took you 2 guesses to get it correct, please select New Game to start again.";
    // "1", "2" and "20" are counted, while "abc" is refused and not counted, which gives 3.
    QTest::newRow("over two timer rolls")
        << QStringList{"1", kTimerRoll, "2", "abc", kTimerRoll, "20"}
        << "Correct, well done. It took you 3 guesses to get it correct, please select New Game to start again.";
}

void TestGuess::countsEveryNumberCheckedInTheGame()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    Game game(kAnswer10);

    for (const QString &step : steps) {
        if (step == kTimerRoll) {
            // Queued before the ticks so the sixth tick's roll uses these faces.
            game.queue(kAnswer20);
            for (int tick = 1; tick <= 6; ++tick)
                game.w->tmrDelay_Timer();
            QCOMPARE(game.dice(), kAnswer20);
        } else {
            game.check(step);
        }
    }

    QCOMPARE(game.w->lblMessage->text(), message);
}

void TestGuess::enterRunsTheCheck_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Return and keypad Enter run the check whatever modifiers are held.
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier);
    QTest::newRow("Shift+keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt+keypad Enter")
        << int(Qt::Key_Enter) << int(Qt::KeypadModifier | Qt::ControlModifier | Qt::AltModifier);
}

void TestGuess::enterRunsTheCheck()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Game game(kAnswer10);
    game.w->show();
    QVERIFY(QTest::qWaitForWindowActive(game.w.get()));

    game.type("1");
    QTest::keyClick(game.w->txtGuess, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(game.w->lblMessage->text(), QStringLiteral("Incorrect, the correct answer is 10"));
    QCOMPARE(game.w->intGuesses, 1);
    QVERIFY(!game.w->cmdCheck->isEnabled());

    // A text that is no number gets its box by Enter as well.
    game.type("x");
    // Typing "x" after the wrong check changes the text, which enables the button again so that
    // Enter can run a check.
    QTest::keyClick(game.w->txtGuess, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(game.messages.shown.size(), 1);
    QCOMPARE(game.messages.shown[0].text, kNotANumber);
}

void TestGuess::nothingRunsWhileCheckIsDisabled_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<bool>("byClick");

    const std::pair<const char *, Situation> situations[] = {
        {"empty box at start", Situation::Start},
        {"typed then deleted", Situation::TypedThenDeleted},
        {"just after a wrong check", Situation::AfterWrongCheck},
        {"after a right check", Situation::AfterRightCheck},
    };
    for (const auto &[name, situation] : situations) {
        QTest::addRow("%s, Enter", name) << situation << false;
        QTest::addRow("%s, click", name) << situation << true;
    }
}

void TestGuess::nothingRunsWhileCheckIsDisabled()
{
    QFETCH(Situation, situation);
    QFETCH(bool, byClick);
    Game game(kAnswer10);

    switch (situation) {
    case Situation::Start:
        break;
    case Situation::TypedThenDeleted:
        QTest::keyClicks(game.w->txtGuess, "x");
        QTest::keyClick(game.w->txtGuess, Qt::Key_Backspace);
        break;
    // A wrong check disables the button until the text changes, even though the pause's timer is
    // running.
    case Situation::AfterWrongCheck:
        game.check("1");
        break;
    case Situation::AfterRightCheck:
        game.check("10");
        break;
    }
    QVERIFY(!game.w->cmdCheck->isEnabled());
    const QString message = game.w->lblMessage->text();
    const QString text = game.w->txtGuess->text();
    // A snapshot of the state, which Enter or a click on the disabled button must leave unchanged.
    const std::int16_t guesses = game.w->intGuesses;
    const bool running = game.w->tmrDelay->isActive();

    if (byClick)
        QTest::mouseClick(game.w->cmdCheck, Qt::LeftButton);
    else
        QTest::keyClick(game.w->txtGuess, Qt::Key_Return);

    QVERIFY(game.messages.shown.isEmpty());
    QCOMPARE(game.w->lblMessage->text(), message);
    QCOMPARE(game.w->txtGuess->text(), text);
    QCOMPARE(game.w->intGuesses, guesses);
    QCOMPARE(game.w->tmrDelay->isActive(), running);
    // No tick is run in this test, so the count is still 0 even where a pause has started.
    QCOMPARE(game.w->intTicks, 0);
    QVERIFY(!game.w->cmdCheck->isEnabled());
}

void TestGuess::enterKeySequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("checks");

    // These rows expect the check to run on the release of an Enter whose press reached the guess
    // box. A release alone does nothing, and so does one after the focus has left.
    QTest::newRow("press and release") << QStringList{"press", "release"} << 1;
    QTest::newRow("lone release") << QStringList{"release"} << 0;
    QTest::newRow("lone keypad release") << QStringList{"keypad release"} << 0;
    // A box closes on the press of Enter; its release then reaches the guess box alone.
    QTest::newRow("release after the box closed") << QStringList{"press", "release", "release"} << 1;
    // Auto-repeat events never run the check; only the final real release does.
    QTest::newRow("held down") << QStringList{"press", "repeat", "repeat", "repeat"} << 0;
    QTest::newRow("held down, then let go") << QStringList{"press", "repeat", "repeat", "release"} << 1;
    QTest::newRow("focus lost while held") << QStringList{"press", "focus away", "focus back", "release"} << 0;
    QTest::newRow("pressed again after the focus came back")
        << QStringList{"press", "focus away", "focus back", "press", "release"} << 1;
}

void TestGuess::enterKeySequences()
{
    QFETCH(QStringList, steps);
    QFETCH(int, checks);
    Game game(kAnswer10);
    game.w->show();
    QVERIFY(QTest::qWaitForWindowActive(game.w.get()));
    // Text is typed first so that Check Answer is enabled and a check can happen at all.
    game.type("abc");
    QLineEdit *const box = game.w->txtGuess;

    for (const QString &step : steps) {
        if (step == "press") {
            QTest::keyPress(box, Qt::Key_Return);
        } else if (step == "release") {
            QTest::keyRelease(box, Qt::Key_Return);
        } else if (step == "keypad release") {
            QTest::keyRelease(box, Qt::Key_Enter, Qt::KeypadModifier);
        } else if (step == "repeat") {
            // Auto-repeat arrives as a release and press pair, both marked as auto-repeat, which
            // is how Qt reports a held key.
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(box, &release);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(box, &press);
        } else if (step == "focus away") {
            // Moving the focus to the button takes it from the guess box while Enter is still held
            // down.
            game.w->cmdCheck->setFocus();
            QVERIFY(!box->hasFocus());
        } else if (step == "focus back") {
            box->setFocus();
            QVERIFY(box->hasFocus());
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    // Each check of "abc" shows the warning box and leaves the button enabled.
    QCOMPARE(game.messages.shown.size(), checks);
    QVERIFY(game.w->cmdCheck->isEnabled());
}

void TestGuess::pastedTextIsChecked_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("boxes");

    const QString right
        = "Correct, well done. It took you 1 guesses to get it correct, please select New Game to start again.";
    QTest::newRow("with its line end") << "4\n" << right << 0;
    QTest::newRow("with a Windows line end") << "4\r\n" << right << 0;
    QTest::newRow("tab before") << "\t4" << right << 0;
    QTest::newRow("wrong, with its line end") << "6\n" << "Incorrect, the correct answer is 4" << 0;
    // A line end inside the number makes it no number: one box, no guess counted and no message.
    QTest::newRow("line end inside") << "12\n34" << "" << 1;
}

// A number copied together with its line end is still that number.
void TestGuess::pastedTextIsChecked()
{
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    QFETCH(int, boxes);
    Game game(kAnswer4);
    // Sets the system clipboard; Ctrl+V in the line edit pastes it.
    QGuiApplication::clipboard()->setText(pasted);

    QTest::keyClick(game.w->txtGuess, Qt::Key_V, Qt::ControlModifier);
    // The pasted line end stays in the box, so the check has to accept it there.
    QCOMPARE(game.w->txtGuess->text(), pasted);
    QVERIFY(game.w->cmdCheck->isEnabled());
    QTest::mouseClick(game.w->cmdCheck, Qt::LeftButton);

    QCOMPARE(game.messages.shown.size(), boxes);
    if (boxes)
        QCOMPARE(game.messages.shown[0].text, kNotANumber);
    QCOMPARE(game.w->lblMessage->text(), message);
    // Only a text that parses counts as a guess.
    QCOMPARE(game.w->intGuesses, boxes ? 0 : 1);
    QCOMPARE(game.w->txtGuess->text(), pasted);
}

void TestGuess::showsTheRealWarningBox()
{
    // true gives the window no scripted boxes, so a real modal QMessageBox opens.
    Game game(kAnswer10, true);
    game.w->show();
    QVERIFY(QTest::qWaitForWindowActive(game.w.get()));
    game.type("abc");

    struct Seen
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QMessageBox::StandardButton> buttons;
        QString title;
        QString text;
    } seen;
    // Runs while the box is open: it records what the box shows, then closes it with OK, or
    // rejects it if there is no OK, so the window's modal call returns.
    BoxWatcher watcher({[&](QMessageBox *box) {
        seen.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << box->standardButton(button);
        seen.title = box->windowTitle();
        seen.text = box->text();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    }});

    QTest::mouseClick(game.w->cmdCheck, Qt::LeftButton);

    // The watcher's own complaints are printed if it has any; it must have handled exactly one
    // box.
    QVERIFY2(watcher.problems.isEmpty(), qPrintable(watcher.problems.join(u'\n')));
    QCOMPARE(watcher.handled, 1);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(seen.title, kBoxTitle);
    QCOMPARE(seen.text, kNotANumber);
    // No modal widget is left after the box closes. The refused text leaves the button on, the
    // text in place, no message and no guess counted.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(game.w->cmdCheck->isEnabled());
    QCOMPARE(game.w->txtGuess->text(), QStringLiteral("abc"));
    QVERIFY(game.w->lblMessage->text().isEmpty());
    QCOMPARE(game.w->intGuesses, 0);
}

QTEST_MAIN(TestGuess)
#include "tst_guess.moc"
