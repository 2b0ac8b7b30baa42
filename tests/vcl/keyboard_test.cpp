#include "vcltest.h"

#include <QTest>

#include <set>

using namespace vcl;

namespace {

using Log = std::vector<std::string>;

// Painted controls of each kind a child works with beside windowed ones: a word clicked, a
// word pressed, a picture dragged onto two drop places, a picture clicked at its places.
class TKeys : public TForm
{
public:
    TKeys()
    {
        SetCaption("Клавиши");
        SetClientSize(400, 300);
        Title = Make<TLabel>(this, "Title");
        Title->SetBounds(10, 0, 100, 16);
        Title->SetCaption("Слова");
        Word = Make<TLabel>(this, "Word");
        Word->SetAutoSize(false);
        Word->SetBounds(10, 20, 60, 20);
        Word->SetCaption("кот");
        Word->OnMouseDown = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                                   int y) {
            Say(sender, "down " + std::to_string(button == mbLeft) + " " +
                            std::to_string(shift == ssLeft) + " " + std::to_string(x) + "," +
                            std::to_string(y));
        };
        Word->OnClick = [this](TObject *sender) {
            Say(sender, "click");
        };
        Word->OnMouseUp = [this](TObject *sender, TMouseButton, TShiftState shift, int x, int y) {
            Say(sender,
                "up " + std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
        };
        Next = Make<TLabel>(this, "Next");
        Next->SetBounds(100, 20, 60, 20);
        Next->SetCaption("дом");
        Next->OnMouseDown = [this](TObject *sender, TMouseButton, TShiftState, int, int) {
            Say(sender, "down");
        };
        Below = Make<TLabel>(this, "Below");
        Below->SetBounds(10, 60, 60, 20);
        Below->SetCaption("лес");
        Below->OnClick = [this](TObject *sender) {
            Say(sender, "click");
            Below->Hide();
        };
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(200, 20, 80, 24);
        Edit1->OnExit = [this](TObject *sender) {
            Say(sender, "exit");
        };
        Covered = Make<TLabel>(this, "Covered");
        Covered->SetBounds(205, 22, 30, 20);
        Covered->SetCaption("а");
        Covered->OnClick = [this](TObject *sender) {
            Say(sender, "click");
        };
        Picture = Make<TImage>(this, "Picture");
        Picture->SetBounds(10, 100, 40, 40);
        vcltest::DraggedByTheMouse(*Picture, [this] {
            // Snapped to a 50 px grid below y 200, as a strip does.
            if (Picture->Top() > 200)
                Picture->SetBounds(Picture->Left() / 50 * 50, 220, 40, 40);
            log.push_back("dropped " + std::to_string(Picture->Left()) + "," +
                          std::to_string(Picture->Top()));
        });
        SetKeyDropPlaces({{60, 240, "1"}, {160, 240, "2"}});
        Glade = Make<TImage>(this, "Glade");
        Glade->SetBounds(300, 100, 90, 90);
        Glade->OnClick = [this](TObject *) {
            log.push_back("glade " + std::to_string(Mouse->CursorPos().x) + "," +
                          std::to_string(Mouse->CursorPos().y));
        };
        Glade->SetKeyPlaces({{20, 20, "вверху слева"},
                             {70, 20, "вверху справа"},
                             {20, 70, "внизу слева"},
                             {70, 70, "внизу справа"}});
        Cover = Make<TImage>(this, "Cover");
        Cover->SetBounds(350, 150, 40, 40);
        Memo1 = Make<TMemo>(this, "Memo1");
        Memo1->SetBounds(200, 220, 150, 60);
        Memo1->Lines().Add("Memo1");
    }
    void Say(TObject *sender, const std::string &what)
    {
        log.push_back(static_cast<TComponent *>(sender)->Name() + " " + what);
    }
    TLabel *Title, *Word, *Next, *Below, *Covered;
    TEdit *Edit1;
    TImage *Picture, *Glade, *Cover;
    TMemo *Memo1;
    Log log;
};

// Two speed buttons and nothing windowed, as a menu.
class TMenuKeys : public TForm
{
public:
    TMenuKeys()
    {
        SetClientSize(200, 100);
        for (const char *name : {"First", "Second"}) {
            auto *button = Make<TSpeedButton>(this, name);
            button->SetBounds(name[0] == 'F' ? 10 : 100, 10, 80, 80);
            button->SetCaption(name);
            button->OnClick = [this](TObject *sender) {
                log.push_back(static_cast<TComponent *>(sender)->Name());
            };
        }
    }
    Log log;
};

struct Shown
{
    TApplication app;
    TKeys *form = app.CreateForm<TKeys>();
    kit::Kit kit;
    Shown() { kit.Show(*form); }
    std::string Focused() const { return kit::Kit::FocusedName(*form); }
    void Press(std::initializer_list<kit::Key> keys)
    {
        for (kit::Key key : keys)
            kit.Press(key);
    }
};

// Every other pixel along the control's top and left edges is black.
bool Dotted(TForm &form, const TRect &r)
{
    int black = 0;
    int all = 0;
    for (int x = r.left; x < r.right; ++x, ++all)
        black += kit::Kit::PixelAt(form, x, r.top) == clBlack;
    for (int y = r.top; y < r.bottom; ++y, ++all)
        black += kit::Kit::PixelAt(form, r.left, y) == clBlack;
    return std::abs(2 * black - all) <= 2;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    // Tab and Shift+Tab walk one chain in creation order: painted controls a click works on,
    // the windowed ones, a picture with places; never a control without a click, one out of
    // sight or one under a box.
    void tabWalksPaintedAndWindowed()
    {
        Shown t;
        QCOMPARE(t.Focused(), std::string("Edit1"));
        Log walk;
        for (int i = 0; i < 7; ++i) {
            t.kit.Press(kit::Key::Tab);
            walk.push_back(t.Focused());
        }
        QCOMPARE(walk, (Log{"Picture", "Glade", "Memo1", "Word", "Next", "Below", "Edit1"}));
        t.kit.Press(kit::Key::BackTab);
        QCOMPARE(t.Focused(), std::string("Below"));
        QCOMPARE(t.form->log, (Log{"Edit1 exit", "Edit1 exit"}));
        t.form->Next->Hide();
        t.Press({kit::Key::BackTab, kit::Key::Tab});
        QCOMPARE(t.Focused(), std::string("Below"));
        QCOMPARE(t.form->log.size(), std::size_t(2)); // no key clicked anything
    }

    // Space and Enter run what a left click runs: the press at the centre, the click, the
    // release, each with the control as Sender; the arrows keep to the row.
    void spaceAndEnterClick()
    {
        Shown t;
        t.Press({kit::Key::Tab, kit::Key::Tab, kit::Key::Tab, kit::Key::Tab});
        QCOMPARE(t.Focused(), std::string("Word"));
        t.form->log.clear();
        t.kit.Press(kit::Key::Space);
        QCOMPARE(t.form->log, (Log{"Word down 1 1 30,10", "Word click", "Word up 0 30,10"}));
        t.form->log.clear();
        t.kit.Press(kit::Key::Enter);
        QCOMPARE(t.form->log.size(), std::size_t(3));
        t.kit.Press(kit::Key::Right);
        QCOMPARE(t.Focused(), std::string("Next"));
        t.kit.Press(kit::Key::Right); // nothing further in the row: the edit is not painted
        QCOMPARE(t.Focused(), std::string("Next"));
        t.kit.Press(kit::Key::Down);
        QCOMPARE(t.Focused(), std::string("Below"));
        // A control that hides on its click hands the focus on.
        t.form->log.clear();
        t.kit.Press(kit::Key::Space);
        QCOMPARE(t.form->log, (Log{"Below click"}));
        QCOMPARE(t.Focused(), std::string("Edit1"));
    }

    // The dotted frame shows on the focused painted control only, and goes with the focus.
    void focusMarkFollowsTheFocus()
    {
        Shown t;
        const TRect word = t.form->Word->BoundsRect();
        QVERIFY(!Dotted(*t.form, word));
        t.Press({kit::Key::Tab, kit::Key::Tab, kit::Key::Tab, kit::Key::Tab});
        QVERIFY(Dotted(*t.form, word));
        t.kit.Press(kit::Key::Tab);
        QVERIFY(!Dotted(*t.form, word));
        QVERIFY(Dotted(*t.form, t.form->Next->BoundsRect()));
        t.Press({kit::Key::Tab, kit::Key::Tab});
        QCOMPARE(t.Focused(), std::string("Edit1"));
        for (const char *name : {"Word", "Next", "Below"})
            QVERIFY2(!Dotted(*t.form, kit::Kit::Get(*t.form, name).BoundsRect()), name);
    }

    // A window with nothing windowed starts with its first painted control focused, and
    // Enter clicks it.
    void firstPaintedControlTakesTheFocus()
    {
        TApplication app;
        auto *form = app.CreateForm<TMenuKeys>();
        kit::Kit kit;
        kit.Show(*form);
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("First"));
        kit.Press(kit::Key::Enter);
        kit.Press(kit::Key::Tab);
        kit.Press(kit::Key::Space);
        kit.Press(kit::Key::Tab);
        QCOMPARE(form->log, (Log{"First", "Second"}));
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("First"));
    }

    // A child who only uses the mouse sees no dotted frame; once a key has worked in the
    // window it shows, its dots black and white by turns so that a dark edge shows them too.
    void dottedFrameWaitsForTheKeyboard()
    {
        TApplication app;
        auto *form = app.CreateForm<TMenuKeys>();
        kit::Kit kit;
        kit.Show(*form);
        const TRect first = kit::Kit::Get(*form, "First").BoundsRect();
        const TRect second = kit::Kit::Get(*form, "Second").BoundsRect();
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("First"));
        QVERIFY(!Dotted(*form, first));
        kit.Click(*form, "Second");
        QVERIFY(!Dotted(*form, first) && !Dotted(*form, second));
        kit.Press(kit::Key::Tab);
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("Second"));
        QVERIFY(Dotted(*form, second));
        const TColor even = kit::Kit::PixelAt(*form, second.left, second.top);
        const TColor odd = kit::Kit::PixelAt(*form, second.left + 1, second.top);
        QCOMPARE((std::set<TColor>{even, odd}), (std::set<TColor>{clBlack, clWhite}));
        for (int x = second.left; x < second.right; ++x)
            QCOMPARE(kit::Kit::PixelAt(*form, x, second.top),
                     (x - second.left) % 2 == 0 ? even : odd);
        // The mouse leaves the frame on in that window.
        kit.Click(*form, "First");
        QVERIFY(Dotted(*form, second));
    }

    // Carried by the keys, a picture ends where the same drop with the mouse leaves it.
    void carriedLikeDragged_data()
    {
        QTest::addColumn<QList<int>>("keys"); // kit::Key values, or -1 - digit
        QTest::addColumn<QPoint>("drop");     // the mouse's release point for the same drop
        QTest::addColumn<QString>("dropped");
        const int right = int(kit::Key::Right);
        QTest::newRow("first place") << QList<int>{right} << QPoint(60, 240) << "dropped 0,220";
        QTest::newRow("second place")
            << QList<int>{right, right} << QPoint(160, 240) << "dropped 100,220";
        QTest::newRow("digit 2") << QList<int>{-2} << QPoint(160, 240) << "dropped 100,220";
        QTest::newRow("past the last")
            << QList<int>{right, right, right} << QPoint(160, 240) << "dropped 100,220";
    }
    void carriedLikeDragged()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QPoint, drop);
        QFETCH(QString, dropped);
        TRect byMouse;
        {
            Shown t;
            t.kit.DragBetween(*t.form, {30, 120}, {drop.x(), drop.y()});
            byMouse = t.form->Picture->BoundsRect();
            QCOMPARE(t.form->log, Log{dropped.toStdString()});
        }
        Shown t;
        t.kit.Press(kit::Key::Tab);
        QCOMPARE(t.Focused(), std::string("Picture"));
        t.form->log.clear();
        t.kit.Press(kit::Key::Space);
        for (int key : keys) {
            if (key < 0)
                t.kit.Type(std::to_string(-key));
            else
                t.kit.Press(kit::Key(key));
        }
        QVERIFY(t.form->log.empty());
        t.kit.Press(kit::Key::Enter);
        QCOMPARE(t.form->log, Log{dropped.toStdString()});
        QCOMPARE(t.form->Picture->BoundsRect(), byMouse);
        QVERIFY(!t.form->Picture->OnMouseMove); // the drag has ended
    }

    void escapePutsBack()
    {
        Shown t;
        t.Press({kit::Key::Tab, kit::Key::Space, kit::Key::Right, kit::Key::Right});
        QCOMPARE(t.form->Picture->Left(), 140);
        t.kit.Press(kit::Key::Escape);
        QCOMPARE(t.form->Picture->BoundsRect(), (TRect{10, 100, 50, 140}));
        QCOMPARE(t.form->log, (Log{"Edit1 exit", "dropped 10,100"}));
        // Tab while carrying puts it back too.
        t.Press({kit::Key::Space, kit::Key::Right, kit::Key::Tab});
        QCOMPARE(t.form->Picture->BoundsRect(), (TRect{10, 100, 50, 140}));
        QCOMPARE(t.Focused(), std::string("Glade"));
    }

    // A picture with places is clicked at the marked one, the pointer reading that place;
    // a place under another picture clicks that one, as the mouse would.
    void placesClickWhereMarked()
    {
        Shown t;
        t.Press({kit::Key::Tab, kit::Key::Tab});
        QCOMPARE(t.Focused(), std::string("Glade"));
        t.form->log.clear();
        const TPoint topLeft = t.kit.ClientToScreen(*t.form, 320, 120);
        t.kit.Press(kit::Key::Enter);
        t.Press({kit::Key::Right, kit::Key::Space});
        t.Press({kit::Key::Down, kit::Key::Left, kit::Key::Space});
        t.kit.Type("4");
        t.kit.Press(kit::Key::Space); // under the cover, which has no handler
        QCOMPARE(
            t.form->log,
            (Log{"glade " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y),
                 "glade " + std::to_string(topLeft.x + 50) + "," + std::to_string(topLeft.y),
                 "glade " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y + 50)}));
        // The marker shows at the place, and goes at the mouse's first press.
        const TColor marked = kit::Kit::PixelAt(*t.form, 370 + 24, 170);
        QVERIFY(marked != kit::Kit::PixelAt(*t.form, 370 + 34, 170));
        t.kit.ClickAt(*t.form, 5, 295);
        QVERIFY(kit::Kit::PixelAt(*t.form, 370 + 24, 170) != marked);
    }

    // Tab leaves a memo; no tab is ever typed into it, also when nothing else takes the focus.
    void tabLeavesAMemo()
    {
        Shown t;
        t.Press({kit::Key::Tab, kit::Key::Tab, kit::Key::Tab});
        QCOMPARE(t.Focused(), std::string("Memo1"));
        t.kit.Press(kit::Key::Tab);
        QCOMPARE(t.Focused(), std::string("Word"));
        t.kit.Press(kit::Key::BackTab);
        QCOMPARE(t.Focused(), std::string("Memo1"));
        for (const char *name : {"Word", "Next", "Below", "Picture", "Glade", "Edit1"})
            kit::Kit::Get(*t.form, name).Hide();
        t.Press({kit::Key::Tab, kit::Key::BackTab});
        QCOMPARE(t.Focused(), std::string("Memo1"));
        QCOMPARE(kit::Kit::ShownText(*t.form, "Memo1"), std::string("Memo1"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
