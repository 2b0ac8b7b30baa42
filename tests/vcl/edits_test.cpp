/*
 * Drives single-line edit boxes on a shown form with simulated keys, clicks and pastes, and checks
 * which events they raise, what selection or caret a focus change leaves, and how colours, anchors
 * and read-only behave. The form's own handlers append to two logs, one for focus moves and one
 * for text changes, and a test compares them with the steps it drove. Showing the form and
 * preparing its text also write to these logs, so a test that looks only at later events clears
 * the log after its preparation. The order prepare, clear, act, compare therefore matters.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QLineEdit>
#include <QTest>

using namespace vcl;
using Log = std::vector<std::string>;

namespace {

// The boxes are created in the order the tests tab through them: Edit1 has the focus after the
// first showing and Tab leads to Edit2. Going backwards from Edit1 the tests expect Ask and then
// Wide, so adding or reordering controls here changes the expected logs.
class TEdits : public TForm
{
public:
    TEdits()
    {
        SetCaption("Поля");
        SetClientSize(300, 200);
        Edit1 = Field("Edit1", 10, 10, 120);
        Edit2 = Field("Edit2", 10, 50, 120);
        // Three letters in a box 120 px wide leave a wide blank part on the right: the tests click
        // at x = 2 to land before the text and at x = 110 to land after it.
        Edit2->SetText("кот");
        Edit3 = Field("Edit3", 10, 90, 120);
        Corner = Field("Corner", 200, 10, 90);
        // Anchored right but not left, so it moves with the right edge and keeps its width. Its
        // right side is at 200 + 90 = 290, 10 px short of the client width.
        Corner->SetAnchors(akTop | akRight);
        Wide = Field("Wide", 10, 130, 280);
        // Anchored on both sides, so it stretches: 10 + 280 = 290 leaves the same 10 px gap, which
        // has to survive a resize.
        Wide->SetAnchors(akLeft | akTop | akRight);
        // A graphic control takes no focus: its message box is no move inside the window.
        Ask = Make<TSpeedButton>(this, "Ask");
        Ask->SetBounds(150, 50, 40, 40);
        Ask->SetCaption("?");
        Ask->OnClick = [](TObject *) {
            ShowMessage("Вопрос");
        };
        // The text is recorded before it is replaced, so the outer change is logged ahead of the
        // one it causes. SetText("AB") runs this handler again from inside itself, and it stops
        // there because "AB" no longer equals "ab".
        Edit1->OnChange = [this](TObject *) {
            seen.push_back(Edit1->Text());
            if (Edit1->Text() == "ab")
                Edit1->SetText("AB");
        };
    }

    // Makes one box whose handlers write "name.Enter" and "name.Exit" to the shared log. The
    // handlers hold their own copy of the name, since they run long after the reference passed in
    // here may have ended.
    TEdit *Field(const std::string &name, int x, int y, int w)
    {
        auto *edit = Make<TEdit>(this, name);
        edit->SetBounds(x, y, w, 24);
        edit->Font().Set("Arial", 16);
        edit->OnEnter = [this, name](TObject *) {
            log.push_back(name + ".Enter");
        };
        edit->OnExit = [this, name](TObject *) {
            log.push_back(name + ".Exit");
        };
        return edit;
    }

    TEdit *Edit1, *Edit2, *Edit3, *Corner, *Wide;
    TSpeedButton *Ask;
    // Focus moves, in the order they happened across all the boxes.
    Log log;
    // The text of Edit1 as it stood at each OnChange, so both the number of events and their
    // moment can be checked.
    Log seen;
};

// Travels through the data table as an int, which needs no metatype declaration, and is cast back
// in the test.
enum Change { Typed, OverSelection, Backspace, Delete, Pasted, Program, Cleared };

// Gives access to Qt state such as the selection. The cast is unchecked: it relies on the widget
// behind a TEdit being a QLineEdit.
QLineEdit *LineEdit(TEdit &edit)
{
    return static_cast<QLineEdit *>(ImplOf(edit).widget.data());
}

} // namespace

class EditsTest : public QObject
{
    Q_OBJECT
private slots:
    // The expected logs start from "xy". Two typed letters make two entries, while a paste of
    // three letters makes one.
    void onChangeForEveryChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<Log>("expected");
        QTest::newRow("typed") << int(Typed) << Log{"xyв", "xyвг"};
        // Replacing the selected "xy" is one change: an empty text between the removal and the new
        // letter would show up as an extra entry.
        QTest::newRow("typed over the selection") << int(OverSelection) << Log{"я"};
        QTest::newRow("backspace") << int(Backspace) << Log{"x"};
        QTest::newRow("delete") << int(Delete) << Log{"y"};
        QTest::newRow("pasted") << int(Pasted) << Log{"xyЖук"};
        QTest::newRow("set by the program") << int(Program) << Log{"кот"};
        QTest::newRow("emptied by the program") << int(Cleared) << Log{""};
    }
    void onChangeForEveryChange()
    {
        QFETCH(int, change);
        QFETCH(Log, expected);
        TApplication app;
        auto *form = app.CreateForm<TEdits>();
        kit::Kit kit;
        kit.Show(*form);
        form->Edit1->SetText("xy");
        // Edit1 already has the focus from the showing, so it is left and entered again. Returning
        // by SetFocus selects the whole "xy", which the row that types over the selection needs;
        // the other keyboard rows press Home or End first to drop it.
        form->Edit2->SetFocus();
        form->Edit1->SetFocus();
        // Forgets the entry made by SetText("xy") above.
        form->seen.clear();
        switch (Change(change)) {
        case Typed:
            kit.Press(kit::Key::End);
            kit.Type("вг");
            break;
        case OverSelection:
            kit.Type("я");
            break;
        case Backspace:
            kit.Press(kit::Key::End);
            kit.Press(kit::Key::Backspace);
            break;
        case Delete:
            kit.Press(kit::Key::Home);
            kit.Press(kit::Key::Delete);
            break;
        case Pasted:
            kit.Press(kit::Key::End);
            kit.Paste("Жук");
            break;
        case Program:
            form->Edit1->SetText("кот");
            break;
        case Cleared:
            form->Edit1->SetText("");
            break;
        }
        QCOMPARE(form->seen, expected);
        QCOMPARE(form->Edit1->Text(), expected.back());
    }

    void handlerChangingTheTextRunsAgain()
    {
        TApplication app;
        auto *form = app.CreateForm<TEdits>();
        kit::Kit kit;
        kit.Show(*form);
        // After "a" the handler changes nothing. After "ab" it logs "ab", sets "AB" and is run
        // again for that, which gives three entries for two keys.
        kit.Type("ab");
        QCOMPARE(form->seen, (Log{"a", "ab", "AB"}));
        QCOMPARE(form->Edit1->Text(), std::string("AB"));
        QCOMPARE(kit::Kit::ShownText(*form, "Edit1"), std::string("AB"));
    }

    void enterAndExitOnlyForMovesInsideTheWindow()
    {
        TApplication app;
        auto *form = app.CreateForm<TEdits>();
        kit::Kit kit;
        kit.Show(*form);
        // The first showing enters Edit1 without any Exit before it.
        QCOMPARE(form->log, (Log{"Edit1.Enter"}));
        // Three moves between boxes by three different means, Tab, a click and SetFocus, each
        // giving one Exit followed by one Enter. The BackTab after them gives only Edit1.Exit, as
        // the button has no logging handlers.
        kit.Press(kit::Key::Tab);
        kit.Click(*form, "Edit3");
        form->Edit1->SetFocus();
        kit.Press(kit::Key::BackTab);
        // Back from the first box to the button painted before it, which the box is left for.
        QCOMPARE(form->log, (Log{"Edit1.Enter", "Edit1.Exit", "Edit2.Enter", "Edit2.Exit",
                                 "Edit3.Enter", "Edit3.Exit", "Edit1.Enter", "Edit1.Exit"}));
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("Ask"));
        // Moves on from the button to Wide, so that an edit box holds the focus when the message
        // box opens.
        kit.Press(kit::Key::BackTab);

        form->log.clear();
        kit.Click(*form, "Ask");
        // Proves that the box really appeared; without this an empty log would also result from a
        // click that did nothing.
        QCOMPARE(kit.messages.size(), std::size_t(1));
        kit.Activate(*form);
        QCOMPARE(form->log, Log{});
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("Wide"));
    }

    // A click on a window that is not active gives the focus when the window activates:
    // still a move with OnEnter, and still a left click (no select-all).
    void clickOnAnInactiveWindow()
    {
        TApplication app;
        auto *form = app.CreateForm<TEdits>();
        auto *other = app.CreateForm<TEdits>();
        kit::Kit kit;
        kit.Show(*form);
        kit.Show(*other);
        QVERIFY(!WindowOf(*form).isActiveWindow());
        form->log.clear();
        // 110 px into the box is beyond the three letters and 12 is half its height, so the caret
        // goes to the end and the "ы" typed later gives "коты".
        kit.ClickAt(*form, form->Edit2->Left() + 110, form->Edit2->Top() + 12);
        kit.Activate(*form);
        QCOMPARE(form->log, (Log{"Edit1.Exit", "Edit2.Enter"}));
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("Edit2"));
        QVERIFY(!LineEdit(*form->Edit2)->hasSelectedText());
        kit.Type("ы");
        QCOMPARE(form->Edit2->Text(), std::string("коты"));
    }

    void focusNotByLeftClickSelectsAll_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("first showing") << "show";
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Shift+Tab") << "backtab";
        QTest::newRow("SetFocus") << "setfocus";
        QTest::newRow("right click") << "right";
    }
    void focusNotByLeftClickSelectsAll()
    {
        QFETCH(QString, how);
        TApplication app;
        auto *form = app.CreateForm<TEdits>();
        kit::Kit kit;
        TEdit *target = form->Edit1;
        // Set before the showing, as the first row needs text to select at that very moment.
        form->Edit1->SetText("жук");
        if (how == "show") {
            kit.Show(*form);
        } else {
            kit.Show(*form);
            // Shift+Tab is tested from Edit2 back to Edit1, the other rows from Edit1 forward to
            // Edit2.
            target = how == "backtab" ? form->Edit1 : form->Edit2;
            if (how == "backtab")
                form->Edit2->SetFocus();
            else
                form->Edit1->SetFocus();
            kit.Press(kit::Key::End); // leave the first edit with no selection
            if (how == "tab")
                kit.Press(kit::Key::Tab);
            else if (how == "backtab")
                kit.Press(kit::Key::BackTab);
            else if (how == "setfocus")
                form->Edit2->SetFocus();
            else
                kit.Click(*form, "Edit2", mbRight);
        }
        QCOMPARE(form->ActiveControl(), static_cast<TWinControl *>(target));
        QVERIFY(LineEdit(*target)->hasSelectedText());
        // hasSelectedText would also accept a partial selection. Ending with just "я" shows that
        // the whole text was selected and replaced.
        kit.Type("я");
        QCOMPARE(target->Text(), std::string("я"));
    }

    // A left click puts the caret where the child clicked.
    void leftClickPlacesTheCaret_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("expected");
        QTest::newRow("before the text") << 2 << "якот";
        QTest::newRow("after the text") << 110 << "котя";
    }
    void leftClickPlacesTheCaret()
    {
        QFETCH(int, x);
        QFETCH(QString, expected);
        TApplication app;
        auto *form = app.CreateForm<TEdits>();
        kit::Kit kit;
        kit.Show(*form);
        kit.ClickAt(*form, form->Edit2->Left() + x, form->Edit2->Top() + 12);
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("Edit2"));
        QVERIFY(!LineEdit(*form->Edit2)->hasSelectedText());
        kit.Type("я");
        QCOMPARE(form->Edit2->Text(), expected.toStdString());
    }

    void colourAndFontColour()
    {
        TApplication app;
        auto *form = app.CreateForm<TEdits>();
        kit::Kit kit;
        kit.Show(*form);
        // The sampled point lies 10 px inside the right edge, clear of the three letters set
        // below, so it shows the background and not a glyph.
        const QRect box = vcltest::Bounds(*form->Edit3);
        QCOMPARE(kit::Kit::PixelAt(*form, box.right() - 10, box.center().y()), clWhite);
        form->Edit3->SetColor(clAqua);
        form->Edit3->Font().SetColor(clRed);
        form->Edit3->SetText("ШШШ");
        const QImage shot = vcltest::Snapshot(*form);
        QCOMPARE(vcltest::At(shot, box.right() - 10, box.center().y()), clAqua);
        int red = 0;
        vcltest::WhereColour(shot, box, clRed, &red);
        // A lower bound, because the number of purely red pixels depends on how the glyphs are
        // smoothed.
        QVERIFY(red > 20);
    }

    void anchorsOnAResizableWindow()
    {
        TApplication app;
        auto *form = app.CreateForm<TEdits>();
        kit::Kit kit;
        kit.Show(*form);
        // The window grows by 100 px: Corner moves from 200 to 300, Wide widens from 280 to 380,
        // and Edit1 stays as designed.
        WindowOf(*form).resize(400, 200);
        kit::Kit::Process();
        QCOMPARE(vcltest::Bounds(*form->Corner), QRect(300, 10, 90, 24));
        QCOMPARE(vcltest::Bounds(*form->Wide), QRect(10, 130, 380, 24));
        QCOMPARE(vcltest::Bounds(*form->Edit1), QRect(10, 10, 120, 24));
        // The Qt widget has to follow too, not just the bounds the control reports.
        QCOMPARE(ImplOf(*form->Corner).widget->geometry(), QRect(300, 10, 90, 24));
        // Now 50 px narrower than designed: Corner goes to 200 - 50 = 150 and Wide to 280 - 50 =
        // 230.
        form->SetClientSize(250, 200);
        QCOMPARE(vcltest::Bounds(*form->Corner), QRect(150, 10, 90, 24));
        QCOMPARE(vcltest::Bounds(*form->Wide), QRect(10, 130, 230, 24));
    }

    void readOnlyTakesNoTyping()
    {
        TApplication app;
        auto *form = app.CreateForm<TEdits>();
        kit::Kit kit;
        kit.Show(*form);
        // Filled before the box becomes read-only, and the log is cleared afterwards, so any entry
        // left at the end comes from the keys or the paste.
        form->Edit1->SetText("дом");
        form->Edit1->SetReadOnly(true);
        form->seen.clear();
        form->Edit1->SetFocus();
        kit.Type("я");
        kit.Press(kit::Key::Backspace);
        kit.Paste("кот");
        QCOMPARE(form->Edit1->Text(), std::string("дом"));
        QCOMPARE(form->seen, Log{});
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(EditsTest)
#include "edits_test.moc"
