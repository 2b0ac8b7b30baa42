#include "kit.h"

#include <QTest>

using namespace vcl;

namespace {

class TProbe : public TForm
{
public:
    TProbe()
    {
        SetCaption("Проба");
        SetClientSize(300, 200);
        Back = Make<TLabel>(this, "Back");
        Back->SetBounds(10, 10, 100, 40);
        Back->SetAutoSize(false);
        Front = Make<TLabel>(this, "Front");
        Front->SetBounds(50, 20, 100, 40);
        Front->SetAutoSize(false);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 100, 100, 30);
        Edit2 = Make<TEdit>(this, "Edit2");
        Edit2->SetBounds(150, 100, 100, 30);
        Back->OnClick = [this](TObject *) { clicks.push_back("Back"); };
        Front->OnClick = [this](TObject *) { clicks.push_back("Front"); };
        Edit1->OnChange = [this](TObject *) { changes++; };
        Edit1->OnEnter = [this](TObject *) { enters.push_back("Edit1"); };
        Edit2->OnEnter = [this](TObject *) { enters.push_back("Edit2"); };
    }
    TLabel *Back;
    TLabel *Front;
    TEdit *Edit1;
    TEdit *Edit2;
    std::vector<std::string> clicks;
    std::vector<std::string> enters;
    int changes = 0;
};

} // namespace

class FormsTest : public QObject
{
    Q_OBJECT
private slots:
    void topmostGetsClick()
    {
        TApplication app;
        auto *form = app.CreateForm<TProbe>();
        kit::Kit kit;
        kit.Show(*form);
        kit.ClickAt(*form, 60, 30);
        kit.ClickAt(*form, 15, 15);
        QCOMPARE(form->clicks, (std::vector<std::string>{"Front", "Back"}));
        QVERIFY(kit::Kit::HasFocus(*form, "Edit1"));
        kit.Type("Жук");
        QCOMPARE(form->Edit1->Text(), std::string("Жук"));
        QCOMPARE(form->changes, 3);
        kit.Press(kit::Key::Tab);
        QCOMPARE(form->enters, (std::vector<std::string>{"Edit1", "Edit2"}));
    }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
