/*
 * Checks the game window as built: its starting state, the place and size of every control, fonts
 * and texts, menus, tab order and the delay timer's settings. init builds a fresh window over new
 * scripted random, message and shell services before each test, and cleanup destroys it, so no
 * test sees another's state. The font substitution in initTestCase runs once, before any window
 * exists.
 */
#include "services/fonts.h"
#include "support/game.h"
#include "support/scripted.h"
#include "window/frmZemblesOnVorran.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensReadyForTheFirstGuess();
    void typingGoesStraightIntoTheGuessBox();
    void keepsItsClientArea();
    void placesEveryControl_data();
    void placesEveryControl();
    void placesEveryFacePicture_data();
    void placesEveryFacePicture();
    void guessBoxCoversTheEndOfItsLabel();
    void guessBoxTakesAnyLength();
    void questionStandsOnOneLineCentredAndUnderlined();
    void messageLineHoldsTheLongestMessage();
    void menusHaveTheirCaptionsInOrder();
    void tabMovesOnlyBetweenGuessBoxAndEnabledButton();
    void delayTimerTicksEverySecondButIsStopped();

private:
    ScriptedRandom random;
    ScriptedMessages messages;
    RecordingShell shell;
    // Reset in cleanup, so each test gets a window built over init's fresh services.
    std::unique_ptr<frmZemblesOnVorran> w;
};

// As the game does at its start.
void TestWindow::initTestCase()
{
    SubstituteWindowsFonts();
}

void TestWindow::init()
{
    // New service objects each time, so queued draws, shown messages and recorded shell calls do
    // not carry over.
    random = ScriptedRandom();
    messages = ScriptedMessages();
    shell = RecordingShell();
    w = std::make_unique<frmZemblesOnVorran>(&random, &messages, &shell);
}

void TestWindow::cleanup()
{
    // Destroys the window before the next init assigns over the services it was given.
    w.reset();
}

void TestWindow::opensReadyForTheFirstGuess()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    // Each of the five slots must show exactly one of its six face pictures.
    for (int slot = 0; slot < 5; ++slot) {
        int shown = 0;
        for (int face = 1; face <= 6; ++face)
            shown += w->img(face)[slot]->isVisible() ? 1 : 0;
        QCOMPARE(shown, 1);
    }
    QVERIFY(w->txtGuess->text().isEmpty());
    QVERIFY(w->txtGuess->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w->txtGuess);
    QVERIFY(!w->cmdCheck->isEnabled());
    QVERIFY(w->lblMessage->text().isEmpty());
    // 5 is the starting time, and only it is marked.
    QVERIFY(w->mnu5->isChecked());
    QVERIFY(!w->mnu10->isChecked());
    QVERIFY(!w->mnu15->isChecked());
    for (QAction *entry : {w->mnuNew, w->mnuExit, w->mnu5, w->mnu10, w->mnu15, w->mnuHint, w->mnuSolution,
                           w->mnuOnlineHelp})
        QVERIFY2(entry->isEnabled() && entry->isVisible(), qPrintable(entry->text()));
    QVERIFY(!w->tmrDelay->isActive());
    QCOMPARE(w->intTicks, 0);
    QCOMPARE(w->intGuesses, 0);
    QCOMPARE(w->intGuess, 0);
    QVERIFY(messages.shown.isEmpty());
}

void TestWindow::typingGoesStraightIntoTheGuessBox()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Keys go to whichever widget has focus, which must already be the guess box.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    QCOMPARE(w->txtGuess->text(), QStringLiteral("12"));
}

void TestWindow::keepsItsClientArea()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The client area is 648 by 337 and sits right under the menu bar; equal minimum and maximum
    // sizes keep the window from being resized.
    QCOMPARE(w->centralWidget()->size(), QSize(648, 337));
    QCOMPARE(w->centralWidget()->y(), w->menuBar()->height());
    QCOMPARE(w->minimumSize(), w->maximumSize());

    // Every control lies inside: slot 4 ends 7 px short of the right edge, the message line 8 px short of the bottom.
    const QRect client(QPoint(0, 0), QSize(648, 337));
    for (QWidget *control : w->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY(client.contains(control->geometry()));
    QCOMPARE(client.right() - w->picVorran[4]->geometry().right(), 7);
    QCOMPARE(client.bottom() - w->lblMessage->geometry().bottom(), 8);
}

void TestWindow::placesEveryControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    // Rectangles are in client-area coordinates; the guess box starts at x 120 and overlaps the
    // label, which ends at x 160.
    QTest::newRow("question") << "Label1" << QRect(136, 16, 377, 41);
    QTest::newRow("guess box") << "txtGuess" << QRect(120, 200, 193, 33);
    QTest::newRow("guess label") << "Label2" << QRect(8, 200, 153, 33);
    QTest::newRow("check button") << "cmdCheck" << QRect(320, 200, 105, 33);
    QTest::newRow("message line") << "lblMessage" << QRect(8, 248, 409, 81);
    QTest::newRow("slot 0") << "picVorran0" << QRect(8, 72, 121, 121);
    QTest::newRow("slot 1") << "picVorran1" << QRect(136, 72, 121, 121);
    QTest::newRow("slot 2") << "picVorran2" << QRect(264, 72, 121, 121);
    QTest::newRow("slot 3") << "picVorran3" << QRect(392, 72, 121, 121);
    QTest::newRow("slot 4") << "picVorran4" << QRect(520, 72, 121, 121);
}

void TestWindow::placesEveryControl()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    const QHash<QString, QWidget *> controls{
        {"Label1", w->Label1},         {"txtGuess", w->txtGuess},     {"Label2", w->Label2},
        {"cmdCheck", w->cmdCheck},     {"lblMessage", w->lblMessage}, {"picVorran0", w->picVorran[0]},
        {"picVorran1", w->picVorran[1]}, {"picVorran2", w->picVorran[2]}, {"picVorran3", w->picVorran[3]},
        {"picVorran4", w->picVorran[4]},
    };
    // value gives nullptr for an unknown name, so every row name must appear in this table.
    QWidget *control = controls.value(name);
    QCOMPARE(control->parentWidget(), w->centralWidget());
    QCOMPARE(control->geometry(), box);
}

void TestWindow::placesEveryFacePicture_data()
{
    // AddFaceSizes supplies the face and size columns read below.
    AddFaceSizes();
}

void TestWindow::placesEveryFacePicture()
{
    QFETCH(int, face);
    QFETCH(QSize, size);
    for (int slot = 0; slot < 5; ++slot) {
        QLabel *picture = w->img(face)[slot];
        QCOMPARE(picture->parentWidget(), w->picVorran[slot]);
        // Each picture sits at its slot's top-left corner at its face's own size.
        QCOMPARE(picture->geometry(), QRect(QPoint(0, 0), size));
    }
}

void TestWindow::guessBoxCoversTheEndOfItsLabel()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QWidget *client = w->centralWidget();
    // At x 150 both controls overlap, so the guess box must lie above the label; at x 20 only the
    // label is there.
    QCOMPARE(client->childAt(150, 210), w->txtGuess);
    QCOMPARE(client->childAt(20, 210), w->Label2);
}

void TestWindow::guessBoxTakesAnyLength()
{
    // 70000 characters is more than QLineEdit's default maximum length of 32767, so the box must
    // not keep that limit.
    const QString longGuess(70000, QLatin1Char('7'));
    w->txtGuess->insert(longGuess);
    QCOMPARE(w->txtGuess->text(), longGuess);
}

void TestWindow::questionStandsOnOneLineCentredAndUnderlined()
{
    QCOMPARE(w->Label1->text(), QStringLiteral("How Many Zembles are round the Vorran?"));
    const QFont font = w->Label1->font();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    // 13.5 points, the same size checked below for the three other controls.
    QCOMPARE(font.pointSizeF(), 13.5);
    QVERIFY(font.underline());
    QVERIFY(!font.bold() && !font.italic() && !font.strikeOut());
    QCOMPARE(w->Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QFontMetrics metrics(font);
    // The whole question fits the label's width, and its height for that width stays under two
    // lines, so it never wraps.
    QVERIFY(metrics.horizontalAdvance(w->Label1->text()) <= w->Label1->width());
    QVERIFY(w->Label1->heightForWidth(w->Label1->width()) < 2 * metrics.lineSpacing());
    QCOMPARE(w->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));

    for (QWidget *control : std::initializer_list<QWidget *>{w->txtGuess, w->Label2, w->lblMessage}) {
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(control->font().pointSizeF(), 13.5);
        QVERIFY(!control->font().underline());
    }
    QCOMPARE(w->Label2->text(), QStringLiteral("Your Guess:"));
    QCOMPARE(w->cmdCheck->text(), QStringLiteral("Check Answer"));
}

void TestWindow::messageLineHoldsTheLongestMessage()
{
    // The success text with a five-digit count must wrap onto a second line yet still fit the
    // box's 81-pixel height.
    w->lblMessage->setText(QStringLiteral("Correct, well done. It took you 32767 guesses to get it correct, "
                                          "please select New Game to start again."));
    const int lineHeight = QFontMetrics(w->lblMessage->font()).height();
    const int needed = w->lblMessage->heightForWidth(w->lblMessage->width());
    QVERIFY2(needed > lineHeight, "wraps onto a second line");
    QVERIFY2(needed <= w->lblMessage->height(), "fits the box");
}

void TestWindow::menusHaveTheirCaptionsInOrder()
{
    QStringList bar;
    for (QAction *entry : w->menuBar()->actions())
        bar << entry->text();
    QCOMPARE(bar, (QStringList{"&File", "&Edit", "&Help"}));

    const auto captions = [](QMenu *menu) {
        QStringList texts;
        for (QAction *entry : menu->actions())
            texts << entry->text();
        return texts;
    };
    // No entry in any menu is a separator or has a keyboard shortcut.
    for (QMenu *menu : {w->mnuFile, w->mnuEdit, w->mnuTime, w->mnuHelp}) {
        for (QAction *entry : menu->actions()) {
            QVERIFY2(!entry->isSeparator(), "no separators");
            QVERIFY2(entry->shortcut().isEmpty(), qPrintable(entry->text()));
        }
    }
    QCOMPARE(captions(w->mnuFile), (QStringList{"&New Game", "&Exit"}));
    QCOMPARE(captions(w->mnuEdit), (QStringList{"&Time Between Change"}));
    QCOMPARE(captions(w->mnuTime), (QStringList{"5", "10", "15"}));
    QCOMPARE(captions(w->mnuHelp), (QStringList{"&Hint", "&Solution", "&Online Help"}));
    // The Edit menu's single entry opens the Time submenu.
    QCOMPARE(w->mnuEdit->actions().constFirst()->menu(), w->mnuTime);
    for (QAction *entry : {w->mnu5, w->mnu10, w->mnu15}) {
        QVERIFY(entry->isCheckable());
        // Without an action group the window itself must clear the other marks, as
        // timeMenuKeepsOneMark checks.
        QVERIFY2(entry->actionGroup() == nullptr, "each entry keeps its own check mark");
    }
}

void TestWindow::tabMovesOnlyBetweenGuessBoxAndEnabledButton()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    // Tab leaves focus in the guess box, because the check button is disabled while the box is
    // empty.
    QTest::keyClick(w.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->txtGuess);

    QTest::keyClicks(w->txtGuess, QStringLiteral("4"));
    // Once a digit enables the button, Tab moves to it and then back.
    QTest::keyClick(w.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->cmdCheck);
    QTest::keyClick(w.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->txtGuess);
}

void TestWindow::delayTimerTicksEverySecondButIsStopped()
{
    // A repeating one-second timer that stays idle until a wrong guess starts the pause.
    QCOMPARE(w->tmrDelay->interval(), 1000);
    QVERIFY(!w->tmrDelay->isSingleShot());
    QVERIFY(!w->tmrDelay->isActive());
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
