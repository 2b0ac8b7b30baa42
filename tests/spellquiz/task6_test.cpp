/*
 * Checks the window TForm6, in which three words are typed below three picture puzzles and then
 * judged. Most tests build a fresh AnswerWindow with three boxes, type or click in it, and compare
 * the message, the box texts, SolvedCount and whether the window is still open. The layout and
 * colour tests read positions and pixels from the form. The last test starts the whole program
 * instead, so that it can open the same window three times and see what it keeps in between.
 */
#include "answers.h"

#include "Unit6.h"

#include <QTest>

using namespace vcl;

namespace {

using Task6 = AnswerWindow<TForm6>;

// Both texts are compared whole, so the blank before the line break in kWrong counts too.
const std::string kRight = "Все правильно, молодец";
const std::string kWrong = "Неправильно \nПравильные ответы СОВА,СЛИВА,НАДО";

// The four numbers are left, top, width and height: QRect(24, 56, 200, 200) covers the columns 24
// to 223.
QRect Bounds(TForm &form, const std::string &name)
{
    const TControl &c = kit::Kit::Get(form, name);
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

} // namespace

class Task6Test : public QObject
{
    Q_OBJECT
private slots:
    void titleRowsPicturesAndBoxes()
    {
        Task6 t(3);
        TForm &f = *t.form;
        // The rows stack without a gap: 0 + 24 = 24, 24 + 24 = 48, and Image16 fills the rest down
        // to 48 + 405 = 453.
        QCOMPARE(Bounds(f, "Label3"), QRect(0, 0, 688, 24));
        QCOMPARE(Bounds(f, "Label4"), QRect(0, 24, 688, 24));
        QCOMPARE(Bounds(f, "Image16"), QRect(0, 48, 688, 405));
        QCOMPARE(kit::Kit::Get<TLabel>(f, "Label3").Caption(), std::string("Задание 6"));
        QCOMPARE(kit::Kit::Get<TLabel>(f, "Label4").Caption(), std::string("Отгадай ребусы:"));
        // The title rows stand on the window colour, right across it.
        QCOMPARE(kit::Kit::PixelAt(f, 680, 10), ColorToRGB(clBtnFace));
        QCOMPARE(kit::Kit::PixelAt(f, 680, 40), ColorToRGB(clBtnFace));
        const int lefts[3] = {24, 240, 448};
        const int boxLefts[3] = {48, 272, 472};
        for (int n = 1; n <= 3; ++n) {
            const std::string image = "Image" + IntToStr(n);
            QCOMPARE(Bounds(f, image), QRect(lefts[n - 1], 56, 200, 200));
            QCOMPARE(kit::Kit::Get<TImage>(f, image).Picture().Width(), 200);
            QCOMPARE(kit::Kit::Get<TImage>(f, image).Picture().Height(), 200);
            // Each box hides the picture's bottom three rows.
            QCOMPARE(Bounds(f, Task6::Box(n)), QRect(boxLefts[n - 1], 253, 145, 49));
        }
        // Five steps from Edit1 give six names, and the last is Edit1 again, so the tab order is a
        // closed ring of five controls.
        QCOMPARE(t.TabWalk(5), (std::vector<std::string>{"Edit1", "Edit2", "Edit3", "Button1",
                                                         "Button2", "Edit1"}));
    }

    // The white of a rebus lets the gradient through; its lines and letters stay pure.
    void rebusesStandOnTheGradient_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QPoint>("green");
        QTest::addColumn<QPoint>("red");
        QTest::addColumn<QPoint>("white");
        QTest::newRow("сова") << "Image1" << QPoint(100, 114) << QPoint(67, 88) << QPoint(100, 60);
        QTest::newRow("слива") << "Image2" << QPoint(100, 122) << QPoint(53, 88)
                               << QPoint(100, 140);
        QTest::newRow("надо") << "Image3" << QPoint(97, 98) << QPoint(83, 61) << QPoint(97, 61);
    }
    void rebusesStandOnTheGradient()
    {
        QFETCH(QString, image);
        QFETCH(QPoint, green);
        QFETCH(QPoint, red);
        QFETCH(QPoint, white);
        Task6 t(3);
        const TControl &picture = kit::Kit::Get(*t.form, image.toStdString());
        // The points count from the picture's own corner: the green point of Image2, (100, 122),
        // is read at 240 + 100 = 340 and 56 + 122 = 178.
        const auto at = [&](QPoint p) {
            return kit::Kit::PixelAt(*t.form, picture.Left() + p.x(), picture.Top() + p.y());
        };
        QCOMPARE(at(green), clLime);
        QCOMPARE(at(red), clRed);
        // Pure green over the gradient, which is greener than white at the top.
        const TColor through = at(white);
        // On a row where the gradient itself was white, an opaque picture would pass the next
        // comparison, so white is ruled out first.
        QVERIFY(through != clWhite);
        // Column 680 lies to the right of Image3, which ends at 448 + 200 = 648, so it shows the
        // bare gradient. The comparison relies on the gradient keeping one colour along a row.
        QCOMPARE(through, kit::Kit::PixelAt(*t.form, 680, picture.Top() + white.y()));
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("small") << QStringList{"сова", "слива", "надо"} << true;
        QTest::newRow("capitals") << QStringList{"СОВА", "СЛИВА", "НАДО"} << true;
        // Each box takes its word in small letters or in capitals, whatever the other boxes use.
        QTest::newRow("one small") << QStringList{"СОВА", "слива", "НАДО"} << true;
        // Mixed case within one word is wrong, so the comparison does not simply ignore case.
        QTest::newRow("first letter a capital") << QStringList{"Сова", "слива", "надо"} << false;
        QTest::newRow("a trailing blank") << QStringList{"сова", "слива ", "надо"} << false;
        // It looks the same on the screen, but the Latin letter is a different character, so the
        // texts differ.
        QTest::newRow("Latin o") << QStringList{"сoва", "слива", "надо"} << false;
        QTest::newRow("only the last wrong") << QStringList{"сова", "слива", "над"} << false;
    }
    void answers()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        Task6 t(3);
        for (int n = 1; n <= 3; ++n)
            t.TypeInto(n, typed[n - 1].toStdString());
        // Three filled boxes get a verdict, and the window closes whether it is right or wrong.
        QCOMPARE(t.Check(), right ? kRight : kWrong);
        QCOMPARE(SolvedCount, right ? 1 : 0);
        QVERIFY(!t.form->Visible());
    }

    void anEmptyBoxKeepsTheWindowOpen()
    {
        Task6 t(3);
        t.TypeAll({"сова", "", "надо"});
        QCOMPARE(t.Check(), std::string("Впиши все слова"));
        QVERIFY(t.form->Visible());
        QCOMPARE(SolvedCount, 0);
        // The refusal must not clear the boxes: the second attempt below fills box 2 alone and
        // relies on the other two words.
        QCOMPARE(t.Texts(), (std::vector<std::string>{"сова", "", "надо"}));
        t.kit.Activate(*t.form);
        t.TypeInto(2, "слива");
        QCOMPARE(t.Check(), kRight);
        QCOMPARE(SolvedCount, 1);
    }

    void anyLengthMayBeTyped()
    {
        Task6 t(3);
        const std::string long_(300, 'a');
        t.TypeInto(1, "совасовасова");
        t.kit.Paste(long_);
        // The pasted text lands behind the typed one, and nothing is cut off at either step.
        QCOMPARE(t.Text(1), "совасовасова" + long_);
    }

    void againEmptiesTheBoxes()
    {
        Task6 t(3);
        // The third word is unfinished, so a verdict on these boxes would be a wrong one; Button2
        // has to clear them without giving any.
        t.TypeAll({"сова", "слива", "на"});
        t.kit.Click(*t.form, "Button2");
        QCOMPARE(t.Texts(), std::vector<std::string>(3));
        QVERIFY(t.form->Visible());
        QVERIFY(t.kit.messages.empty());
        QCOMPARE(SolvedCount, 0);
    }

    void boxesFollowTheRightEdge()
    {
        Task6 t(3);
        t.form->SetClientSize(788, 503);
        // The window grows from 688 to 788 wide, so the boxes move by 100 (48 to 148, 472 to 572)
        // while the pictures and the button stay. The 50 pixels of extra height move none of them.
        QCOMPARE(Bounds(*t.form, "Edit1"), QRect(148, 253, 145, 49));
        QCOMPARE(Bounds(*t.form, "Edit3"), QRect(572, 253, 145, 49));
        QCOMPARE(Bounds(*t.form, "Image1"), QRect(24, 56, 200, 200));
        QCOMPARE(Bounds(*t.form, "Image3"), QRect(448, 56, 200, 200));
        QCOMPARE(Bounds(*t.form, "Label4"), QRect(0, 24, 788, 24));
        QCOMPARE(Bounds(*t.form, "Button1"), QRect(328, 336, 129, 41));
    }

    void theRowFindsTheBoxesAsTheyWereLeft()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        // SpeedButton1 leads through the task windows in turn. The five empty entries stand for
        // the windows before this one, and the action gets the sixth.
        const auto task6 = [&](const kit::FormAction &action) {
            kit.WhenShown({{}, {}, {}, {}, {}, action});
            kit.Activate(main);
            kit.Click(main, "SpeedButton1");
        };
        task6([&](TForm &form) {
            kit.Activate(form);
            kit.Type("СОВА");
            kit.Click(form, "Edit2");
            kit.Type("СЛИВА");
            kit.CloseBox(form);
        });
        // Filled while the window is open and compared once it has closed.
        std::vector<std::string> texts;
        std::string focused;
        task6([&](TForm &form) {
            kit.Activate(form);
            for (int n = 1; n <= 3; ++n)
                texts.push_back(kit::Kit::ShownText(form, Task6::Box(n)));
            focused = kit::Kit::FocusedName(form);
            kit.Click(form, "Edit3");
            kit.Type("надо");
            kit.Click(form, "Button1");
        });
        QCOMPARE(texts, (std::vector<std::string>{"СОВА", "СЛИВА", ""}));
        // The focus outlives the closing as well: Edit2 was the last box typed into.
        QCOMPARE(focused, std::string("Edit2"));
        QCOMPARE(SolvedCount, 1);
        // On the third visit the words are still in place. They are judged right again, but
        // SolvedCount must not rise a second time.
        task6([&](TForm &form) {
            kit.Activate(form);
            kit.Click(form, "Button1");
        });
        QCOMPARE(kit.messages.back().text, kRight);
        QCOMPARE(SolvedCount, 1);
    }
};

// The Q_OBJECT class is defined in a .cpp, so the code that moc generates for it has to be
// included here, after the class.
QTEST_MAIN(Task6Test)
#include "task6_test.moc"
