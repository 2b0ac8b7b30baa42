#include "vcltest.h"

#include <QAbstractButton>
#include <QApplication>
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
        QCOMPARE(seen.parent, &form->Window()); // over the active window
        if (type >= 0)
            QCOMPARE(result, mrOk);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void crLfBreaksLines()
    {
        TApplication app;
        kit::Kit kit;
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
            QVERIFY(box != nullptr);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            clicked = true;
        };
        ShowMessage("Впиши все буквы");
        QVERIFY(clicked);
        QCOMPARE(kit.messages.size(), std::size_t(1));
    }

    void windowBehindTakesNoInput()
    {
        TApplication app;
        auto *form = app.CreateForm<TAsk>();
        kit::Kit kit;
        kit.Show(*form);
        kit.whileMessageShown = [&](const kit::Message &) {
            QTest::mouseClick(form->Window().windowHandle(), Qt::LeftButton, {}, QPoint(20, 70));
            kit.Click(*form, "Label1");
        };
        ShowMessage("Неправильно ");
        QCOMPARE(form->clicks, 0);
        kit.Activate(*form);
        kit.Click(*form, "Label1");
        QCOMPARE(form->clicks, 1);
    }
};

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
