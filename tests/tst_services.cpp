/*
 * Checks the two desktop services the game window uses: message boxes and the desktop shell.
 * BoxWatcher passes each message box that opens to the next handler in its list. See records how
 * the box looked, and Operate answers it as a player would, so a test can compare both the box and
 * the number MsgBox returns. UrlReceiver is registered as the http handler so the shell tests can
 * read back exactly what was opened; cleanup removes that handler after each test.
 */
#include "services/messagebox.h"
#include "services/shell.h"
#include "support/boxwatcher.h"
#include "support/scripted.h"
#include "window/frmZemblesOnVorran.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <functional>

namespace {

const QString HelpAddress = QStringLiteral("http://zembles.example/blog/entry/zembles-around-the-vorran-game/");

// Each way a box can be dismissed; Close shuts it without pressing any button.
enum class Press { ClickOk, ClickYes, ClickNo, Enter, Escape, Close };

// What a box looked like while it was open.
struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget *parent = nullptr;
    bool modal = false;
};

SeenBox See(QMessageBox *box)
{
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    // Counts every button, including any beyond the standard ones, so a stray extra button changes
    // the count.
    seen.buttonCount = int(box->buttons().size());
    // standardButton maps the default push button back to its standard value, or to NoButton when
    // there is none.
    seen.defaultButton = box->standardButton(box->defaultButton());
    seen.parent = box->parentWidget();
    seen.modal = box->isModal();
    return seen;
}

// Presses as a player would: keys go to the box's window and reach whatever has its focus.
void Operate(QMessageBox *box, Press press)
{
    switch (press) {
    case Press::ClickOk:
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case Press::ClickYes:
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        break;
    case Press::ClickNo:
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        break;
    case Press::Enter:
        // Keys go to the window handle rather than to a button, so they reach whichever widget
        // holds focus, as a real key press would.
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        break;
    case Press::Escape:
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        break;
    case Press::Close:
        box->close();
        break;
    }
}

} // namespace

// Declared at global scope so that Press can serve as a test data column and be fetched.
Q_DECLARE_METATYPE(Press)

// Stands in for the desktop's browser; records what it is asked to open.
class UrlReceiver : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Appends on every call, so a test can check both how many addresses were opened and each one
    // exactly.
    void open(const QUrl &url) { urls.append(url); }
};

class TestServices : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxShowsAndAnswers_data();
    void messageBoxShowsAndAnswers();
    void solutionThroughRealBoxes_data();
    void solutionThroughRealBoxes();
    void desktopShellOpensTheExactAddress_data();
    void desktopShellOpensTheExactAddress();
    void onlineHelpReachesTheDesktop();
    void cleanup();

private:
    UrlReceiver receiver;
};

void TestServices::cleanup()
{
    // Runs after every test, so a handler set by one test cannot catch addresses opened by
    // another.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestServices::messageBoxShowsAndAnswers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<Press>("press");
    QTest::addColumn<int>("result");

    const QString warning = QStringLiteral("Please insert a number for your guess");
    const QString warningTitle = QStringLiteral("Insert a Nmber...");
    const int ok = QMessageBox::Ok;
    // The rows expect style 48 to show a warning with OK only; whichever way the box is closed,
    // MsgBox returns 1.
    for (const auto &[tag, press] : {std::pair{"click OK", Press::ClickOk}, std::pair{"Enter", Press::Enter},
                                     std::pair{"Escape", Press::Escape}, std::pair{"closed", Press::Close}}) {
        QTest::addRow("48 warning, %s", tag)
            << 48 << warning << warningTitle << int(QMessageBox::Warning) << ok << ok << press << 1;
    }

    const QString hint = QStringLiteral("Count the 'zembles' ZUVORE the 'vorran'!!!");
    const QString solution = QStringLiteral(
        "If there's a centre dot, like in numbers 1, 3 and 5 count the dots around the centre. The answer can be 0");
    // Style 64 shows an information box with OK only, again returning 1 for each press.
    QTest::newRow("64 information, click OK")
        << 64 << hint << QStringLiteral("Hint...") << int(QMessageBox::Information) << ok << ok << Press::ClickOk << 1;
    QTest::newRow("64 information, Enter") << 64 << solution << QStringLiteral("The Solution")
                                           << int(QMessageBox::Information) << ok << ok << Press::Enter << 1;
    QTest::newRow("64 information, Escape") << 64 << hint << QStringLiteral("Hint...")
                                            << int(QMessageBox::Information) << ok << ok << Press::Escape << 1;

    const QString cheat = QStringLiteral("Are you sure you want to CHEAT!?!?!?");
    const QString cheatTitle = QStringLiteral("CHEATER!!!");
    // Style 52 shows a warning with Yes and No, Yes as default: Yes and Enter return 6, while No,
    // Escape and closing return 7.
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    const int yes = QMessageBox::Yes;
    for (const auto &[tag, press, result] :
         {std::tuple{"click Yes", Press::ClickYes, 6}, std::tuple{"click No", Press::ClickNo, 7},
          std::tuple{"Enter is Yes", Press::Enter, 6}, std::tuple{"Escape is No", Press::Escape, 7},
          std::tuple{"closed is No", Press::Close, 7}}) {
        QTest::addRow("52 warning yes/no, %s", tag)
            << 52 << cheat << cheatTitle << int(QMessageBox::Warning) << yesNo << yes << press << result;
    }
}

void TestServices::messageBoxShowsAndAnswers()
{
    QFETCH(int, style);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(Press, press);
    QFETCH(int, result);

    // The owner is shown and active first, so the box can be checked to have it as parent and to
    // be modal.
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));

    SeenBox seen;
    // The handler runs while the box is open, inside MsgBox's own wait, so it sees the box before
    // answering it.
    BoxWatcher watcher({[&](QMessageBox *box) {
        seen = See(box);
        Operate(box, press);
    }});
    QtMessageBoxes boxes;
    const int answer = boxes.MsgBox(&owner, text, title, style);

    QVERIFY2(watcher.problems.isEmpty(), qPrintable(watcher.problems.join(u'\n')));
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(int(seen.buttons), buttons);
    // An OK-only box must hold one button, a Yes/No box exactly two.
    QCOMPARE(seen.buttonCount, buttons == QMessageBox::Ok ? 1 : 2);
    QCOMPARE(int(seen.defaultButton), defaultButton);
    QCOMPARE(seen.parent, &owner);
    QVERIFY(seen.modal);
    QCOMPARE(answer, result);
    // No modal widget may remain once MsgBox has returned.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestServices::solutionThroughRealBoxes_data()
{
    QTest::addColumn<Press>("press");
    QTest::addColumn<QStringList>("titles");

    // Enter answers Yes to the cheat question, which brings the solution box; Escape answers No
    // and no further box is expected.
    QTest::newRow("Enter is Yes") << Press::Enter
                                  << QStringList{QStringLiteral("CHEATER!!!"), QStringLiteral("The Solution")};
    QTest::newRow("Escape is No") << Press::Escape << QStringList{QStringLiteral("CHEATER!!!")};
}

// The game window with the boxes it really uses: Yes brings the rule, No brings nothing more.
void TestServices::solutionThroughRealBoxes()
{
    QFETCH(Press, press);
    QFETCH(QStringList, titles);

    ScriptedRandom random;
    random.QueueFaces({3, 5, 1, 5, 6});
    RecordingShell shell;
    // No scripted message service is given, so the boxes seen are the ones the window opens for
    // itself.
    frmZemblesOnVorran w(&random, nullptr, &shell);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QList<SeenBox> seen;
    const auto seeAndPress = [&](QMessageBox *box) {
        seen << See(box);
        Operate(box, press);
    };
    // The solution box has only OK, so Enter closes it whatever the row's press.
    const auto seeAndClose = [&](QMessageBox *box) {
        seen << See(box);
        Operate(box, Press::Enter);
    };
    QList<std::function<void(QMessageBox *)>> handlers{seeAndPress};
    // A second handler is added only when the row expects a second box; with Escape the list holds
    // one.
    if (titles.size() > 1)
        handlers << seeAndClose;
    BoxWatcher watcher(handlers);
    w.mnuSolution->trigger();

    QVERIFY2(watcher.problems.isEmpty(), qPrintable(watcher.problems.join(u'\n')));
    QCOMPARE(seen.size(), titles.size());
    for (int i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i].title, titles[i]);
        QCOMPARE(seen[i].parent, &w);
    }
    QCOMPARE(seen[0].icon, QMessageBox::Warning);
    if (seen.size() > 1) {
        QCOMPARE(seen[1].text, QStringLiteral("If there's a centre dot, like in numbers 1, 3 and 5 count the dots "
                                              "around the centre. The answer can be 0"));
        QCOMPARE(seen[1].icon, QMessageBox::Information);
    }

    // No box is left over, and no further one comes.
    QTest::qWait(50);
    // handled must equal the expected number of boxes, so no extra box appeared during the wait.
    QCOMPARE(watcher.handled, titles.size());
    QVERIFY(!QApplication::activeModalWidget());
    // Going through the cheat question leaves the message line empty.
    QCOMPARE(w.lblMessage->text(), QString());
    QVERIFY(w.isVisible());
}

void TestServices::desktopShellOpensTheExactAddress_data()
{
    QTest::addColumn<bool>("withOwner");

    QTest::newRow("owner window") << true;
    QTest::newRow("no owner") << false;
}

void TestServices::desktopShellOpensTheExactAddress()
{
    QFETCH(bool, withOwner);
    QWidget owner;
    // 0 stands for no owner; winId gives the owner a native handle even though it is never shown.
    const WId handle = withOwner ? owner.winId() : 0;

    receiver.urls.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &receiver, "open");
    DesktopShell shell;
    // Two calls in a row check that each call opens the address exactly once.
    for (int time = 1; time <= 2; ++time) {
        QVERIFY(shell.ShellExecute(handle, QStringLiteral("Open"), HelpAddress, QString(), QString(), 1));
        QCOMPARE(receiver.urls.size(), time);
    }

    for (const QUrl &url : std::as_const(receiver.urls)) {
        QVERIFY(url.isValid());
        QCOMPARE(url.toString(), HelpAddress);
        // Matching the fully encoded form as well shows that no character was percent-encoded on
        // the way.
        QCOMPARE(url.toString(QUrl::FullyEncoded), HelpAddress);
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QCOMPARE(url.host(), QStringLiteral("zembles.example"));
        QCOMPARE(url.path(), QStringLiteral("/blog/entry/zembles-around-the-vorran-game/"));
        QVERIFY(!url.hasQuery());
        QVERIFY(!url.hasFragment());
        QVERIFY(url.userInfo().isEmpty());
        QCOMPARE(url.port(), -1);
    }
}

// The window's own desktop shell, with nothing scripted in between.
void TestServices::onlineHelpReachesTheDesktop()
{
    ScriptedRandom random;
    ScriptedMessages messages;
    // With no shell passed, the window's own desktop shell opens the address; each trigger must
    // reach the handler once.
    frmZemblesOnVorran w(&random, &messages, nullptr);

    receiver.urls.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &receiver, "open");
    w.mnuOnlineHelp->trigger();
    w.mnuOnlineHelp->trigger();

    QCOMPARE(receiver.urls.size(), 2);
    for (const QUrl &url : std::as_const(receiver.urls))
        QCOMPARE(url.toString(), HelpAddress);
    // Opening help shows no message box.
    QVERIFY(messages.shown.isEmpty());
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"
