#include "window/frmZemblesOnVorran.h"

#include "services/messagebox.h"
#include "services/numbers.h"
#include "services/randomsource.h"
#include "services/shell.h"
#include "window/facepictures.h"
#include "window/gametexts.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <limits>

namespace {

// The layout is drawn in twips; at 96 dpi a logical pixel is 15 of them.
constexpr int Px(int twips)
{
    return twips / 15;
}

QRect TwipsRect(int x, int y, int width, int height)
{
    return QRect(Px(x), Px(y), Px(width), Px(height));
}

constexpr QSize ClientArea{Px(9720), Px(5055)};
constexpr int SlotLeft[5] = {120, 2040, 3960, 5880, 7800};
constexpr int SlotTop = 1080;
constexpr int SlotSize = 1815;

struct FaceSize
{
    int width;
    int height;
};
constexpr FaceSize FaceSizes[7] = {{0, 0}, {1785, 1800}, {1785, 1800}, {1815, 1815},
                                   {1815, 1815}, {1695, 1695}, {1815, 1815}};

// The slots show through around the smaller faces, so they must not be the dice's white.
constexpr QColor SlotBackground{0x4a, 0x5d, 0x4f};

constexpr std::int16_t KeyReturn = 13;

// The check only listens for Enter; every other key passes as 0.
std::int16_t KeyCodeOf(const QKeyEvent *event)
{
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter ? KeyReturn : 0;
}

// Where the desktop lacks this family, SubstituteWindowsFonts() has named a stand-in.
QFont GameFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    font.setWeight(QFont::Normal);
    return font;
}

QLabel *CreateLabel(QWidget *parent, const QRect &box, const QString &text, Qt::Alignment alignment,
                    const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(box);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmZemblesOnVorran::frmZemblesOnVorran(RandomSource *random, MessageBoxes *messages, Shell *shell,
                                       QWidget *parent)
    : QMainWindow(parent)
    , ownRandom(random ? nullptr : std::make_unique<ClockRandomSource>())
    , ownMessages(messages ? nullptr : std::make_unique<QtMessageBoxes>())
    , ownShell(shell ? nullptr : std::make_unique<DesktopShell>())
    , random(random ? random : ownRandom.get())
    , messages(messages ? messages : ownMessages.get())
    , shell(shell ? shell : ownShell.get())
{
    setWindowTitle(GameText::Title + GameText::AuthorCredit);
    CreateControls();
    CreateMenus();
    Form_Load();
}

frmZemblesOnVorran::~frmZemblesOnVorran() = default;

void frmZemblesOnVorran::CreateControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(ClientArea);
    setCentralWidget(client);
    // The window keeps the size of its client area; nothing in it moves or grows.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QFont font = GameFont();
    QFont underlined = font;
    underlined.setUnderline(true);

    // Created in tab order, which is also the order the focus moves in.
    Label1 = CreateLabel(client, TwipsRect(2040, 240, 5655, 615), GameText::Question,
                         Qt::AlignHCenter | Qt::AlignTop, underlined);
    QPalette questionPalette = Label1->palette();
    questionPalette.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(questionPalette);

    txtGuess = new QLineEdit(client);
    txtGuess->setGeometry(TwipsRect(1800, 3000, 2895, 495));
    txtGuess->setFont(font);
    // QLineEdit's default maximum is a limit; the guess box has none.
    txtGuess->setMaxLength(std::numeric_limits<int>::max());
    txtGuess->installEventFilter(this);
    connect(txtGuess, &QLineEdit::textChanged, this, &frmZemblesOnVorran::txtGuess_Change);

    Label2 = CreateLabel(client, TwipsRect(120, 3000, 2295, 495), GameText::GuessLabel,
                         Qt::AlignLeft | Qt::AlignTop, font);

    cmdCheck = new QPushButton(GameText::CheckButton, client);
    cmdCheck->setGeometry(TwipsRect(4800, 3000, 1575, 495));
    cmdCheck->setAutoDefault(false);
    cmdCheck->setDefault(false);
    cmdCheck->setEnabled(false);
    connect(cmdCheck, &QPushButton::clicked, this, &frmZemblesOnVorran::cmdCheck_Click);

    lblMessage = CreateLabel(client, TwipsRect(120, 3720, 6135, 1215), QString(),
                             Qt::AlignLeft | Qt::AlignTop, font);

    // Labels lie beneath the other controls: the guess box covers the end of "Your Guess:".
    for (QLabel *label : {Label1, Label2, lblMessage})
        label->lower();

    // Each face's bitmap is scaled once and shared by its five pictures.
    const qreal ratio = qApp->devicePixelRatio();
    std::array<QPixmap, 7> bitmaps;
    for (int face = 1; face <= 6; ++face)
        bitmaps[face] = FaceBitmap(face, QSize(Px(FaceSizes[face].width), Px(FaceSizes[face].height)), ratio);

    ImageArray *const arrays[7] = {nullptr, &img1, &img2, &img3, &img4, &img5, &img6};
    for (int slot = 0; slot < 5; ++slot) {
        auto *pic = new QWidget(client);
        pic->setGeometry(TwipsRect(SlotLeft[slot], SlotTop, SlotSize, SlotSize));
        pic->setAutoFillBackground(true);
        QPalette slotPalette = pic->palette();
        slotPalette.setColor(QPalette::Window, SlotBackground);
        pic->setPalette(slotPalette);
        picVorran[slot] = pic;

        for (int face = 1; face <= 6; ++face) {
            auto *image = new QLabel(pic);
            image->setGeometry(0, 0, Px(FaceSizes[face].width), Px(FaceSizes[face].height));
            image->setPixmap(bitmaps[face]);
            image->hide();
            (*arrays[face])[slot] = image;
        }
    }

    tmrDelay = new QTimer(this);
    tmrDelay->setInterval(1000);
    connect(tmrDelay, &QTimer::timeout, this, &frmZemblesOnVorran::tmrDelay_Timer);
}

void frmZemblesOnVorran::CreateMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuNew = mnuFile->addAction(QStringLiteral("&New Game"), this, &frmZemblesOnVorran::mnuNew_Click);
    mnuExit = mnuFile->addAction(QStringLiteral("&Exit"), this, &frmZemblesOnVorran::mnuExit_Click);

    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuTime = mnuEdit->addMenu(QStringLiteral("&Time Between Change"));
    mnu5 = mnuTime->addAction(QStringLiteral("5"), this, &frmZemblesOnVorran::mnu5_Click);
    mnu10 = mnuTime->addAction(QStringLiteral("10"), this, &frmZemblesOnVorran::mnu10_Click);
    mnu15 = mnuTime->addAction(QStringLiteral("15"), this, &frmZemblesOnVorran::mnu15_Click);
    // Checkable on their own, not a group: the window starts with all three checked and
    // the load clears two of them.
    for (QAction *entry : {mnu5, mnu10, mnu15}) {
        entry->setCheckable(true);
        entry->setChecked(true);
    }

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHint = mnuHelp->addAction(QStringLiteral("&Hint"), this, &frmZemblesOnVorran::mnuHint_Click);
    mnuSolution = mnuHelp->addAction(QStringLiteral("&Solution"), this, &frmZemblesOnVorran::mnuSolution_Click);
    mnuOnlineHelp = mnuHelp->addAction(QStringLiteral("&Online Help"), this,
                                       &frmZemblesOnVorran::mnuOnlineHelp_Click);
}

const frmZemblesOnVorran::ImageArray &frmZemblesOnVorran::img(int face) const
{
    const ImageArray *const arrays[6] = {&img1, &img2, &img3, &img4, &img5, &img6};
    return *arrays[face - 1];
}

int frmZemblesOnVorran::MsgBox(const QString &text, const QString &title, int style)
{
    return messages->MsgBox(this, text, title, style);
}

// ---- Start and the dice ----

void frmZemblesOnVorran::Form_Load()
{
    intGuesses = 0;
    mnu10->setChecked(false);
    mnu15->setChecked(false);
    NextVorran();
}

void frmZemblesOnVorran::NextVorran()
{
    intAnswer = 0;
    txtGuess->setText(QString());
    lblMessage->setText(QString());
    for (int slot = 0; slot < 5; ++slot)
        for (int face = 1; face <= 6; ++face)
            img(face)[slot]->hide();
    tmrDelay->stop();
    intTicks = 0;

    for (int slot = 0; slot < 5; ++slot) {
        random->Reseed();
        const double r = random->Draw();
        const auto n = static_cast<std::int16_t>(RoundHalfEven(r * 6.0));
        // A draw that rounds to 0 shows a three too, so three comes up more often.
        const int face = (n >= 1 && n <= 6) ? n : 3;
        img(face)[slot]->show();
    }

    ZembleCount();
}

void frmZemblesOnVorran::ZembleCount()
{
    // Read the pictures' own shown setting: during the load the window is not on screen
    // yet, and isVisible() would still be false.
    intAnswer = 0;
    for (int slot = 0; slot < 5; ++slot) {
        if (!img3[slot]->isHidden())
            intAnswer += 2;
        if (!img5[slot]->isHidden())
            intAnswer += 4;
    }
}

// ---- The guess ----

void frmZemblesOnVorran::txtGuess_Change()
{
    cmdCheck->setEnabled(!txtGuess->text().isEmpty());
}

void frmZemblesOnVorran::txtGuess_KeyUp(std::int16_t KeyCode, std::int16_t Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == KeyReturn)
        cmdCheck_Click();
}

bool frmZemblesOnVorran::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtGuess) {
        if (event->type() == QEvent::FocusOut) {
            enterPressed = false;
        } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const std::int16_t code = KeyCodeOf(key);
            if (key->isAutoRepeat())
                return false;
            if (event->type() == QEvent::KeyPress) {
                if (code == KeyReturn)
                    enterPressed = true;
            } else if (code != KeyReturn || enterPressed) {
                if (code == KeyReturn)
                    enterPressed = false;
                // No handler reads the shift state, so none is passed on.
                txtGuess_KeyUp(code, 0);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmZemblesOnVorran::cmdCheck_Click()
{
    if (!cmdCheck->isEnabled())
        return;

    if (!IsNumeric(txtGuess->text())) {
        MsgBox(GameText::NotANumber, GameText::NotANumberTitle, MessageStyle::Exclamation);
        return;
    }
    const std::optional<std::int16_t> guess = ToInteger(txtGuess->text());
    if (!guess) {
        MsgBox(GameText::OutOfRange, GameText::NotANumberTitle, MessageStyle::Exclamation);
        return;
    }
    intGuess = *guess;
    // The count stops at its top rather than wrap round to a negative number.
    if (intGuesses < std::numeric_limits<std::int16_t>::max())
        ++intGuesses;

    if (intGuess == intAnswer) {
        lblMessage->setText(GameText::CorrectHead + QString::number(intGuesses) + GameText::CorrectTail);
        txtGuess->setEnabled(false);
        mnuNew->setEnabled(true);
    } else {
        lblMessage->setText(GameText::Incorrect + QString::number(intAnswer));
        // A second wrong guess in the same pause keeps the running second going.
        if (!tmrDelay->isActive())
            tmrDelay->start();
        mnuNew->setEnabled(true);
    }
    cmdCheck->setEnabled(false);
}

// ---- The waiting time ----

void frmZemblesOnVorran::SetChosenWaitingTime(QAction *chosen)
{
    for (QAction *entry : {mnu5, mnu10, mnu15})
        entry->setChecked(entry == chosen);
}

void frmZemblesOnVorran::mnu5_Click()
{
    SetChosenWaitingTime(mnu5);
}

void frmZemblesOnVorran::mnu10_Click()
{
    SetChosenWaitingTime(mnu10);
}

void frmZemblesOnVorran::mnu15_Click()
{
    SetChosenWaitingTime(mnu15);
}

void frmZemblesOnVorran::tmrDelay_Timer()
{
    const std::int16_t waitingTime = mnu5->isChecked() ? 5 : mnu10->isChecked() ? 10 : 15;
    if (intTicks == waitingTime) {
        if (!txtGuess->isEnabled()) {
            // A right guess came during the pause: its message and dice stay until New Game,
            // and the pause simply ends.
            tmrDelay->stop();
            intTicks = 0;
            return;
        }
        txtGuess->setFocus();
        NextVorran();
        cmdCheck->setEnabled(true);
    } else if (intTicks < std::numeric_limits<std::int16_t>::max()) {
        ++intTicks;
    }
}

// ---- File menu ----

void frmZemblesOnVorran::mnuNew_Click()
{
    intGuesses = 0;
    cmdCheck->setEnabled(false);
    mnuNew->setEnabled(false);
    txtGuess->setEnabled(true);
    txtGuess->setFocus();
    NextVorran();
}

void frmZemblesOnVorran::mnuExit_Click()
{
    close();
}

void frmZemblesOnVorran::closeEvent(QCloseEvent *event)
{
    // The event loop may still deliver a queued tick before it ends; the game is over.
    tmrDelay->stop();
    QMainWindow::closeEvent(event);
}

// ---- Help menu ----

void frmZemblesOnVorran::mnuHint_Click()
{
    MsgBox(GameText::Hint, GameText::HintTitle, MessageStyle::Information);
}

void frmZemblesOnVorran::mnuSolution_Click()
{
    if (MsgBox(GameText::CheatQuestion, GameText::CheatTitle, MessageStyle::Exclamation | MessageStyle::YesNo)
        == MessageResult::Yes) {
        MsgBox(GameText::Solution, GameText::SolutionTitle, MessageStyle::Information);
    } else {
        // After a right guess the box is disabled, and Qt leaves the focus where it is.
        txtGuess->setFocus();
    }
}

void frmZemblesOnVorran::mnuOnlineHelp_Click()
{
    shell->ShellExecute(winId(), GameText::HelpVerb, GameText::HelpAddress, QString(), QString(), SW_SHOWNORMAL);
}
