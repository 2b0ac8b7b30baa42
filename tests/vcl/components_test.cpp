/*
 * Tests how components belong to a form and how they are found again: by index, by name, by exact
 * class and through the kit. Each test creates a form with eleven controls, one of each class and
 * a second label, and compares it with lists written in the order of creation. No window is shown,
 * as ownership and lookup are settled once the controls are constructed.
 */
#include "vcltest.h"

#include <QTest>

using namespace vcl;

namespace {

// The order of creation matters: kOrder, the index column of findByExactName_data() and the class
// list in exactClassTests() all follow it. Label13 begins with the whole of Label1, so a lookup
// that matches only a prefix is caught.
class TParts : public TForm
{
public:
    TParts()
    {
        Make<TLabel>(this, "Label1");
        Make<TEdit>(this, "Edit1");
        Make<TMemo>(this, "Memo1");
        Make<TButton>(this, "Button1");
        Make<TBitBtn>(this, "BitBtn1");
        Make<TSpeedButton>(this, "SpeedButton1");
        Make<TImage>(this, "Image1");
        Make<TRadioGroup>(this, "RadioGroup1");
        Make<TRxGIFAnimator>(this, "RxGIFAnimator1");
        Make<TMediaPlayer>(this, "MediaPlayer1");
        Make<TLabel>(this, "Label13");
    }
};

const std::vector<std::string> kOrder = {"Label1",         "Edit1",        "Memo1",  "Button1",
                                         "BitBtn1",        "SpeedButton1", "Image1", "RadioGroup1",
                                         "RxGIFAnimator1", "MediaPlayer1", "Label13"};

// The exact class of a component, as the programs' type tests see it.
std::string ClassOf(const TComponent &c)
{
    // ClassIs matches the exact class only, so the order of these checks is free: a base class
    // listed first does not catch a derived one.
    if (c.ClassIs<TLabel>())
        return "TLabel";
    if (c.ClassIs<TEdit>())
        return "TEdit";
    if (c.ClassIs<TMemo>())
        return "TMemo";
    if (c.ClassIs<TButton>())
        return "TButton";
    if (c.ClassIs<TBitBtn>())
        return "TBitBtn";
    if (c.ClassIs<TSpeedButton>())
        return "TSpeedButton";
    if (c.ClassIs<TImage>())
        return "TImage";
    if (c.ClassIs<TRadioGroup>())
        return "TRadioGroup";
    if (c.ClassIs<TRxGIFAnimator>())
        return "TRxGIFAnimator";
    if (c.ClassIs<TMediaPlayer>())
        return "TMediaPlayer";
    return "?";
}

} // namespace

class ComponentsTest : public QObject
{
    Q_OBJECT
private slots:
    void ownedInCreationOrder()
    {
        TApplication app;
        auto *form = app.CreateForm<TParts>();
        // A failed QCOMPARE leaves the test, so the loop cannot index past the end of kOrder.
        QCOMPARE(form->ComponentCount(), int(kOrder.size()));
        for (int i = 0; i < form->ComponentCount(); ++i) {
            QCOMPARE(form->Components(i)->Name(), kOrder[std::size_t(i)]);
            QCOMPARE(form->Components(i)->Owner(), static_cast<TComponent *>(form));
            auto *control = dynamic_cast<TControl *>(form->Components(i));
            QVERIFY(control != nullptr);
            QCOMPARE(control->Form(), static_cast<TForm *>(form));
        }
    }

    void findByExactName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index"); // -1: not found
        QTest::newRow("Label1") << "Label1" << 0;
        QTest::newRow("Label13, not Label1") << "Label13" << 10;
        QTest::newRow("prefix only") << "Label" << -1;
        QTest::newRow("longer than any") << "Label130" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("trailing blank") << "Edit1 " << -1;
        QTest::newRow("media player") << "MediaPlayer1" << 9;
    }
    void findByExactName()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        TApplication app;
        auto *form = app.CreateForm<TParts>();
        TComponent *found = form->FindComponent(name.toStdString());
        // Compares pointers, so the component found must be the very one at that index.
        // Components() is not called for a negative index.
        QCOMPARE(found, index < 0 ? nullptr : form->Components(index));
    }

    // A program tests classes exactly: a bit button is no button, a memo no edit.
    void exactClassTests()
    {
        TApplication app;
        auto *form = app.CreateForm<TParts>();
        // The loop indexes this list up to ComponentCount(), so a control added to TParts needs an
        // entry here as well. The last one is for Label13.
        const std::vector<std::string> classes = {
            "TLabel", "TEdit",       "TMemo",          "TButton",      "TBitBtn", "TSpeedButton",
            "TImage", "TRadioGroup", "TRxGIFAnimator", "TMediaPlayer", "TLabel"};
        for (int i = 0; i < form->ComponentCount(); ++i)
            QCOMPARE(ClassOf(*form->Components(i)), classes[std::size_t(i)]);
        QVERIFY(!form->FindComponent("BitBtn1")->ClassIs<TButton>());
        QVERIFY(!form->FindComponent("Memo1")->ClassIs<TEdit>());
        // The form follows the same rule: it is a TParts, not its base class.
        QVERIFY(!form->ClassIs<TForm>());
        QVERIFY(form->ClassIs<TParts>());
    }

    void kitFindsByName()
    {
        TApplication app;
        auto *form = app.CreateForm<TParts>();
        QCOMPARE(&kit::Kit::Get<TEdit>(*form, "Edit1"), form->FindComponent("Edit1"));
        QVERIFY_THROWS_EXCEPTION(std::bad_cast, kit::Kit::Get<TEdit>(*form, "Memo1"));
        // The two failures differ: a known name of the wrong class gives bad_cast, an unknown name
        // invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, kit::Kit::Get(*form, "Edit9"));
    }

    // Controls live on a form; anything else as owner is a programming error, told at once.
    void controlNeedsAForm()
    {
        TApplication app;
        auto *form = app.CreateForm<TParts>();
        auto *label = static_cast<TLabel *>(form->FindComponent("Label1"));
        // A label is a component on a form, yet it cannot own a control. The check also accepts
        // exceptions derived from logic_error.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, TLabel stray(label));
    }
};

QTEST_MAIN(ComponentsTest)
#include "components_test.moc"
