/*
 * Checks the boxes that ShowMessage and MessageDlg put up: title, text, buttons, size, window
 * flags and the hold they keep on the window behind. Both calls return only once the box is
 * closed, so a test sets the kit's whileMessageShown first and looks at the box from inside that
 * callback. What it finds is copied into locals and compared after the call returns. The kit also
 * records each box in `messages`, which gives a second view of the same title and text.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

using namespace vcl;

namespace {

class TAsk : public TForm
{
public:
    TAsk()
    {
        SetCaption("Вопрос");
        SetClientSize(200, 100);
        Label1 = Make<TLabel>(this, "Label1");
        Label1->SetBounds(10, 60, 50, 20);
        // Counts the clicks that get through to the form, so a test can tell a blocked click from
        // a delivered one.
        Label1->OnClick = [this](TObject *) {
            ++clicks;
        };
    }
    TLabel *Label1;
    int clicks = 0;
};

// What the box that is up looks like to the child.
struct Seen
{
    QString title;
    QString text;
    QStringList buttons;
    QWidget *parent = nullptr;
    bool modal = false;
};

// Works only while a box is up, so it is called from whileMessageShown. With no message box active
// it returns an empty Seen, and the comparisons fail on that instead of on a null pointer.
Seen Look()
{
    Seen seen;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (box == nullptr)
        return seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text();
    seen.parent = box->parentWidget();
    seen.modal = box->windowModality() == Qt::ApplicationModal;
    return seen;
}

} // namespace

class MessagesTest : public QObject
{
    Q_OBJECT
private slots:
    void kindsTitlesAndOneOkButton_data()
    {
        QTest::addColumn<int>("type"); // -1: ShowMessage
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        // ShowMessage has no kind and takes the application's title, which the test sets below;
        // the MessageDlg rows are titled by their kind whatever the application is called.
        QTest::newRow("ShowMessage") << -1 << ""
                                     << "Игры";
        QTest::newRow("mtInformation") << int(mtInformation) << "Information"
                                       << "Information";
        QTest::newRow("mtError") << int(mtError) << "Error"
                                 << "Error";
    }
    void kindsTitlesAndOneOkButton()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        TApplication app;
        app.SetTitle("Игры");
        auto *form = app.CreateForm<TAsk>();
        kit::Kit kit;
        kit.Show(*form);
        Seen seen;
        // Set before the box is opened, since the calls below block until it is closed and there
        // is no later moment to look at it.
        kit.whileMessageShown = [&](const kit::Message &) {
            seen = Look();
        };
        const std::string text = "Без ошибок. Молодец!!! ";
        int result = 0;
        if (type < 0)
            ShowMessage(text);
        else
            result = MessageDlg(text, TMsgDlgType(type), {mbOK}, 0);
        QCOMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.messages[0].kind, kind.toStdString());
        QCOMPARE(kit.messages[0].title, title.toStdString());
        QCOMPARE(kit.messages[0].text, text);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, QString::fromStdString(text)); // the trailing blank stays
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY(seen.modal);
        // Owned by the form's window, so it stays above that window and is not a separate one.
        QCOMPARE(seen.parent, &WindowOf(*form)); // over the active window
        // ShowMessage returns nothing and leaves `result` at 0, so there is an answer to check for
        // MessageDlg alone.
        if (type >= 0)
            QCOMPARE(result, mrOk);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void crLfBreaksLines()
    {
        TApplication app;
        kit::Kit kit;
        // No form exists here, so the box has to come up without a window to belong to.
        MessageDlg("Найдены ошибки, правильно:\r\nкот\r\nкит", mtError, {mbOK}, 0);
        QCOMPARE(kit.messages.at(0).text, std::string("Найдены ошибки, правильно:\nкот\nкит"));
    }

    // Enter answers a box (the kit's way); a click on OK does too.
    void clickOnOkCloses()
    {
        TApplication app;
        kit::Kit kit;
        bool clicked = false;
        kit.whileMessageShown = [&](const kit::Message &) {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A failed QVERIFY leaves just this lambda, not the test, which is why `clicked` is
            // checked again after the box has closed.
            QVERIFY(box != nullptr);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            clicked = true;
        };
        ShowMessage("Впиши все буквы");
        QVERIFY(clicked);
        QCOMPARE(kit.messages.size(), std::size_t(1));
    }

    // The whole title shows in the title bar beside its buttons, a line that the screen can
    // hold stays whole, and the box is a dialog: a close box, no minimise or maximise.
    void boxFitsItsTitleAndLines_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("long title, short text") << "Игры для развития фонематического слуха"
                                                << "Впиши все буквы";
        QTest::newRow("a long line of answers")
            << "Kavalinki"
            << "Неправильно \r\nПравильные ответы: барабан, жук, ежи, кот, ножи, самолет, "
               "щетка, барабан, жук, ежи, кот";
    }
    void boxFitsItsTitleAndLines()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        TApplication app;
        app.SetTitle(title.toStdString());
        kit::Kit kit;
        int width = 0;
        int labelHeight = 0;
        Qt::WindowFlags flags;
        QFont labelFont;
        // The size, flags and font are copied out while the box is up; they are needed after
        // ShowMessage has returned and the box is closed.
        kit.whileMessageShown = [&](const kit::Message &) {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            width = box->width();
            flags = box->windowFlags();
            // The object name Qt itself gives to the label that holds a message box's text.
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                labelHeight = label->height();
                labelFont = label->font();
            }
        };
        ShowMessage(text.toStdString());

        // Qt does not tell how wide a title bar's text is, so a bold application font stands for
        // it.
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        // The title's text and three buttons of at least 16 px.
        QVERIFY2(width >= QFontMetrics(titleFont).horizontalAdvance(title) + 3 * 16,
                 qPrintable(QStringLiteral("the box is %1 px wide").arg(width)));
        const QFontMetrics metrics(labelFont);
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        // The box must be wider than its widest line, measured in the label's own font, or that
        // line would have to wrap.
        for (const QString &line : lines)
            QVERIFY2(width > metrics.horizontalAdvance(line),
                     qPrintable(QStringLiteral("%1 px for \"%2\"").arg(width).arg(line)));
        // A wrapped line adds a row, and this notices it: two lines must stay under three line
        // heights, so a third row is already too much.
        QVERIFY2(labelHeight < (int(lines.size()) + 1) * metrics.lineSpacing(),
                 qPrintable(
                     QStringLiteral("%1 lines shown as %2 px").arg(lines.size()).arg(labelHeight)));
        // The mask leaves the window's type and drops the hint bits, which are checked one by one
        // below.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    void windowBehindTakesNoInput()
    {
        TApplication app;
        auto *form = app.CreateForm<TAsk>();
        kit::Kit kit;
        kit.Show(*form);
        kit.whileMessageShown = [&](const kit::Message &) {
            // The point (20, 70) lies on Label1, which covers 10 to 60 across and 60 to 80 down.
            // The click is tried through the window system and through the kit, and neither may
            // reach the label.
            QTest::mouseClick(WindowOf(*form).windowHandle(), Qt::LeftButton, {}, QPoint(20, 70));
            kit.Click(*form, "Label1");
        };
        ShowMessage("Неправильно ");
        QCOMPARE(form->clicks, 0);
        // Once the box is gone the same click counts, which shows that the zero above came from
        // the box and not from a click that missed.
        kit.Activate(*form);
        kit.Click(*form, "Label1");
        QCOMPARE(form->clicks, 1);
    }
};

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
