#include "heard.h"
#include "kit.h"
#include "program.h"
#include "texts.h"

#include "Unit1.h"
#include "Unit4.h"
#include "Unit5.h"
#include "uMain.h"

#include <QTest>

using namespace vcl;

namespace {

using Texts = std::vector<std::string>;

const std::string kRight = "Все правильно, молодец";

struct Program
{
    TApplication app;
    kit::Kit kit;
    Program()
    {
        StartProgram(app);
        SolvedCount = 0;
    }
    template<class Form>
    Form &Shown()
    {
        auto &form = app.Form<Form>();
        kit.Show(form);
        return form;
    }
};

std::vector<std::string> Walk(kit::Kit &kit, TForm &form)
{
    std::vector<std::string> names{kit::Kit::FocusedName(form)};
    for (int i = 0; i < 40; ++i) {
        kit.Press(kit::Key::Tab);
        names.push_back(kit::Kit::FocusedName(form));
        if (names.back() == names.front())
            break;
    }
    return names;
}

TRect Bounds(TForm &form, const std::string &name)
{
    return kit::Kit::Get(form, name).BoundsRect();
}

// Task 1 by keys: from the instruction to each picture, carried to its cell by its digit.
const char *const kTask1Right = "Tab Tab Tab Space 7 Space Tab Space 1 Space Tab Space 2 Space "
                                "Tab Space 3 Space Tab Space 5 Space Tab Space 4 Space "
                                "Tab Space 6 Space Tab Tab Enter";

// Task 4 by keys: Tab to the word, the arrows to its wrong letter, Space opens its box.
const char *const kTask4Right = "Tab Tab Right Right Right Right Space ш "
                                "Tab Tab Tab Right Space з "
                                "Tab Right Right Right Right Right Space л "
                                "Tab Tab Right Right Right Space щ "
                                "Tab Right Space ч Tab Enter";

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    // The start window's picture button has the focus: Enter starts the row.
    void enterStartsTheRow()
    {
        Program p;
        auto &main = p.Shown<TfoMain>();
        QCOMPARE(kit::Kit::FocusedName(main), std::string("SpeedButton1"));
        p.kit.Keys("Enter");
        QCOMPARE(p.kit.shownCaptions.size(), std::size_t(8));
        QCOMPARE(p.kit.shownCaptions.front(), std::string("1"));
    }

    void pictureWalk()
    {
        Program p;
        auto &task = p.Shown<TForm1>();
        QCOMPARE(Walk(p.kit, task), (std::vector<std::string>{
                                        "Memo1", "Button1", "Button2", "Image4", "Image1", "Image2",
                                        "Image3", "Image5", "Image6", "Image7", "Memo1"}));
    }

    // Carried by the keys to a cell, a picture lands where the same drop with the mouse, its
    // centre let go over the cell's, leaves it.
    void carriedToEachCell_data()
    {
        QTest::addColumn<int>("cell");
        for (int cell = 1; cell <= 7; ++cell)
            QTest::newRow(std::to_string(cell).c_str()) << cell;
    }
    void carriedToEachCell()
    {
        QFETCH(int, cell);
        const TPoint drop{100 * cell - 50, 402};
        TRect byMouse;
        {
            Program p;
            auto &task = p.Shown<TForm1>();
            const TRect from = Bounds(task, "Image5");
            p.kit.DragBetween(task, {(from.left + from.right) / 2, (from.top + from.bottom) / 2},
                              drop);
            byMouse = Bounds(task, "Image5");
        }
        QCOMPARE(byMouse.left, 100 * (cell - 1));
        QCOMPARE(byMouse.top, 352);
        Program p;
        auto &task = p.Shown<TForm1>();
        p.kit.Keys("Tab Tab Tab Tab Tab Tab Tab");
        QCOMPARE(kit::Kit::FocusedName(task), std::string("Image5"));
        p.kit.Keys("Space " + std::to_string(cell) + " Enter");
        QCOMPARE(Bounds(task, "Image5"), byMouse);
        // Another digit now picks nothing up; Escape in a carry puts the picture back.
        p.kit.Keys("Space Right Right Escape");
        QCOMPARE(Bounds(task, "Image5"), byMouse);
    }

    // Task 1 by ear: the picture taken, each cell with what lies in it, the drop and the
    // putting back told; a picture in the strip is read with its cell.
    void task1HeardWhileCarrying()
    {
        kit::Heard heard;
        Program p;
        auto &task = p.Shown<TForm1>();
        p.kit.Keys("Tab Tab Tab Tab");
        QCOMPARE(kit::Kit::FocusedName(task), std::string("Image1"));
        heard.Clear();
        p.kit.Keys("Space 3 Space");
        QCOMPARE(heard.News(), (Texts{"взято: барабан", "клетка 3, пусто", "клетка 3: барабан"}));
        p.kit.Keys("Tab");
        heard.Clear();
        p.kit.Keys("Space 3 Right Escape");
        QCOMPARE(heard.News(), (Texts{"взято: жук", "клетка 3: барабан", "клетка 4, пусто",
                                      "на старом месте: жук"}));
        QCOMPARE(heard.Focused(), Texts{});
        p.kit.Keys("BackTab");
        QCOMPARE(heard.Focused(), Texts{"барабан, клетка 3"});
    }

    void task1ByKeys()
    {
        Program p;
        auto &task = p.Shown<TForm1>();
        p.kit.Keys(kTask1Right);
        QCOMPARE(p.kit.messages.size(), std::size_t(1));
        QCOMPARE(p.kit.messages[0].text, kRight);
        QCOMPARE(SolvedCount, 1);
        QVERIFY(!task.Visible());
    }

    // Tab goes through Task 4's sentences by word, never onto a wrong letter alone.
    void task4ByKeys()
    {
        Program p;
        auto &task = p.Shown<TForm4>();
        QCOMPARE(Walk(p.kit, task),
                 (std::vector<std::string>{
                     "Memo1",  "Label1", "Label1", "Label1", "Label1",  "Label5",  "Label5",
                     "Label5", "Label6", "Label6", "Label6", "Label7",  "Label7",  "Label7",
                     "Label7", "Label8", "Label8", "Label8", "Button1", "Button2", "Memo1"}));
        // Space on a word frames its first letter; on a letter that is right it does nothing.
        p.kit.Keys("Tab Space Space");
        QVERIFY(!kit::Kit::Get(task, "Edit2").Visible());
        p.kit.Keys("BackTab");
        p.kit.Keys(kTask4Right);
        QCOMPARE(p.kit.messages.size(), std::size_t(1));
        QCOMPARE(p.kit.messages[0].text, kRight);
        QCOMPARE(SolvedCount, 1);
    }

    // The pyramid's words are taken with Space, shortest first, moving along the row.
    void task5ByKeys()
    {
        Program p;
        auto &task = p.Shown<TForm5>();
        p.kit.Keys("Tab Tab Tab Tab Tab Tab");
        QCOMPARE(kit::Kit::FocusedName(task), std::string("Label1"));
        p.kit.Keys("Right Right Right Space");
        // The word taken hides; the focus goes on along the chain, round to the first button.
        QCOMPARE(kit::Kit::FocusedName(task), std::string("Button1"));
        p.kit.Keys("BackTab Space");
        QCOMPARE(kit::Kit::ShownText(task, "Edit1"), std::string("ден"));
        QCOMPARE(kit::Kit::ShownText(task, "Edit2"), std::string("звер"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
