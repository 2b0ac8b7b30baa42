/*
 * Stresses a small form library with input and closings that arrive at awkward moments: events in
 * random order, pastes of megabytes, windows closed under their own handlers, and an exception
 * thrown through a modal loop. Test slots build an application, then the forms, then a kit that
 * plays the user. Because ShowModal blocks until the window is gone, hooks such as onNext and
 * WhenShown must be set before it is called; the kit then runs them from inside the loop. Handlers
 * write what they saw to a log or counter, and the test checks that after the loop has returned.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QWindow>

#include <random>

using namespace vcl;
using Log = std::vector<std::string>;

namespace {

// A window shown modally from the mixed form; closed by the kit's close box.
class TDialog : public TForm
{
public:
    TDialog()
    {
        SetCaption("Окно");
        SetClientSize(200, 120);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 10, 100, 24);
        Ask = Make<TSpeedButton>(this, "Ask");
        Ask->SetBounds(120, 10, 40, 40);
        // ShowMessage returns only once the box is dismissed, so the two statements after it may
        // run on a window that closed in the meantime. The log entry tells which of the two
        // happened.
        Ask->OnClick = [this](TObject *) {
            ShowMessage("Неправильно ");
            Edit1->SetText("после"); // the window may be closed by now: it still exists
            log.push_back(Visible() ? "box closed, window up" : "box closed, window gone");
        };
        Next = Make<TButton>(this, "Next");
        Next->SetBounds(10, 60, 80, 30);
        Next->OnClick = [this](TObject *) {
            if (onNext)
                onNext();
        };
        // Counts before calling the hook, so an activation is recorded even if onActivate closes
        // the window.
        OnActivate = [this](TObject *) {
            ++activations;
            if (onActivate)
                onActivate();
        };
    }
    TEdit *Edit1;
    TSpeedButton *Ask;
    TButton *Next;
    // Both hooks may stay empty, and calling an empty std::function throws, which is why the
    // handlers test them first. A test can set them at any time before the event they answer.
    std::function<void()> onNext;
    std::function<void()> onActivate;
    Log log;
    int activations = 0;
};

// Shares all behaviour with TDialog, so two modal windows can be up at once as separate objects.
// Its constructor body runs after the base one, so this caption replaces the first.
class TSecond : public TDialog
{
public:
    TSecond() { SetCaption("Второе"); }
};

// Every kind of control, with handlers that change the window under the child's hands.
class TChaos : public TForm
{
public:
    TChaos()
    {
        SetCaption("Всё сразу");
        SetClientSize(400, 300);
        Picture = Make<TImage>(this, "Picture");
        Picture->SetBounds(0, 0, 400, 300);
        Picture->SetStretch(true);
        Toggle = Make<TLabel>(this, "Toggle");
        Toggle->SetBounds(10, 10, 80, 30);
        Toggle->SetCaption("Спрячь");
        // Flips rather than sets, so after many random clicks Drag may be in either state. A test
        // that depends on it has to show Drag first.
        Toggle->OnClick = [this](TObject *) {
            Drag->SetVisible(!Drag->Visible());
        };
        Drag = Make<TLabel>(this, "Drag");
        Drag->SetBounds(100, 10, 60, 30);
        Drag->SetCaption("Тяни");
        Drag->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int x, int y) {
            m_grab = {x, y};
        };
        // x and y are relative to the label, so the label moves by the pointer's distance from the
        // grab point. Grabbed at x = 5 with Left 100, a move to x = 12 sets Left to 107, which
        // puts the pointer back over 5 and keeps the next step from adding the same distance
        // again.
        Drag->OnMouseMove = [this](TObject *, TShiftState shift, int x, int y) {
            if (shift & ssLeft)
                Drag->SetBounds(Drag->Left() + x - m_grab.x, Drag->Top() + y - m_grab.y,
                                Drag->Width(), Drag->Height());
        };
        Word = Make<TLabel>(this, "Word");
        Word->SetBounds(170, 10, 60, 30);
        Word->SetCaption("ё");
        // The literal has 13 characters if the emoji counts as one, so the start runs from 1 to 13
        // and the length from 1 to 3. Some cuts ask for more than is left: x = 11 gives start 12
        // and length 3, with two characters remaining.
        Word->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int x, int) {
            Word->SetCaption(Copy("АБВГДЕЁЖЗИЙ😀猫", 1 + x % 13, 1 + x % 3));
        };
        Word->OnMouseEnter = [this](TObject *) {
            Word->SetColor(clYellow);
        };
        Word->OnMouseLeave = [this](TObject *) {
            Word->SetColor(clBtnFace);
        };
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 60, 150, 24);
        // Changes the text from inside its own change handler. A text cut to 5 no longer passes
        // the > 5 test, so the handler does not cut again even if SetText raises OnChange once
        // more.
        Edit1->OnChange = [this](TObject *) {
            ++changes;
            if (Length(Edit1->Text()) > 5)
                Edit1->SetText(Copy(Edit1->Text(), 1, 5));
        };
        Memo1 = Make<TMemo>(this, "Memo1");
        Memo1->SetBounds(10, 100, 150, 80);
        Button1 = Make<TButton>(this, "Button1");
        Button1->SetBounds(180, 60, 90, 30);
        Button1->SetCaption("Готово !");
        Button1->OnClick = [](TObject *) {
            ShowMessage("Неправильно ");
        };
        BitBtn1 = Make<TBitBtn>(this, "BitBtn1");
        BitBtn1->SetBounds(180, 100, 90, 30);
        BitBtn1->SetCaption("Окно");
        // Opens a modal loop from within a click handler. Tests that do not set `dialog` leave it
        // null, and then the click does nothing.
        BitBtn1->OnClick = [this](TObject *) {
            if (dialog != nullptr)
                dialog->ShowModal();
        };
        RadioGroup1 = Make<TRadioGroup>(this, "RadioGroup1");
        RadioGroup1->SetBounds(280, 60, 110, 100);
        for (const char *item : {"кот", "кит", "код"})
            RadioGroup1->Items().Add(item);
        Speed = Make<TSpeedButton>(this, "Speed");
        Speed->SetBounds(180, 200, 60, 40);
        Speed->SetCaption("Жми");
        // Lets other waiting events run before the box opens, so their handlers may nest inside
        // this one. The line is drawn from wherever OnMouseMove last put the pen.
        Speed->OnClick = [this](TObject *) {
            Application->ProcessMessages();
            MessageDlg("Задание не выполнено ", mtInformation, {mbOK}, 0);
            Picture->Canvas().LineTo(Random(400), Random(300));
        };
        OnMouseMove = [this](TObject *, TShiftState, int x, int y) {
            Picture->Canvas().MoveTo(x, y);
        };
    }
    TImage *Picture;
    TLabel *Toggle, *Drag, *Word;
    TEdit *Edit1;
    TMemo *Memo1;
    TButton *Button1;
    TBitBtn *BitBtn1;
    TRadioGroup *RadioGroup1;
    TSpeedButton *Speed;
    TForm *dialog = nullptr;
    int changes = 0;

private:
    // Where in Drag the button went down, in the label's own coordinates; written by OnMouseDown
    // and read by OnMouseMove.
    TPoint m_grab;
};

// Repeats a 32-byte phrase until at least `bytes` are reached, so the result can overshoot by part
// of a phrase; the extra 64 in reserve covers that. The phrase mixes characters of one, two and
// four UTF-8 bytes, so many possible cut points fall inside a character. With `lines`, a newline
// follows every fourth phrase, making lines of 129 bytes.
std::string Bulk(std::size_t bytes, bool lines)
{
    const std::string word = "Ёлка ёжик щука 😀 ";
    std::string text;
    text.reserve(bytes + 64);
    int n = 0;
    while (text.size() < bytes) {
        text += word;
        if (lines && ++n % 4 == 0)
            text += '\n';
    }
    return text;
}

} // namespace

// Slots make their own TApplication and forms, so no window state passes from one to the next. The
// kit is declared after the application and is therefore destroyed before it.
class BadInputTest : public QObject
{
    Q_OBJECT
private slots:
    // A fixed-seed storm of clicks, moves, drags, keys and pastes in any order, on the
    // window and on the modal windows and message boxes its handlers open.
    void randomEventsInAnyOrder()
    {
        TApplication app;
        auto *form = app.CreateForm<TChaos>();
        auto *dialog = app.CreateForm<TDialog>();
        form->dialog = dialog;
        kit::Kit kit;
        kit.Show(*form);
        // The seed is fixed and numbers are reduced with % instead of a standard distribution,
        // whose results differ between libraries. pick(n) gives 0 to n - 1 and needs n above zero.
        std::mt19937 rng(20240611);
        const auto pick = [&rng](int n) {
            return int(rng() % unsigned(n));
        };
        // mbLeft is listed twice so that half of the picks are left clicks, the ones the OnClick
        // handlers are there for.
        const TMouseButton buttons[] = {mbLeft, mbLeft, mbRight, mbMiddle};
        const kit::Key keys[] = {kit::Key::Tab,    kit::Key::BackTab, kit::Key::Backspace,
                                 kit::Key::Delete, kit::Key::Enter,   kit::Key::Space,
                                 kit::Key::Left,   kit::Key::End};
        const char *texts[] = {"ж", "Ёлка", "кот 😀", "猫", "и\xcc\x86", "", "\t", "abc"};
        // One random event on a window; `names` are its controls.
        const auto event = [&](TForm &target, const std::vector<std::string> &names) {
            // Keys, typing and pastes below take no window, so `target` matters only for the mouse
            // cases. `names` must not be empty, since an index is picked from its size.
            QWindow *window = WindowOf(target).windowHandle();
            const int x = pick(target.ClientWidth());
            const int y = pick(target.ClientHeight());
            switch (pick(9)) {
            case 0:
                kit.ClickAt(target, x, y, buttons[pick(4)]);
                break;
            case 1:
                kit.MoveTo(target, x, y);
                break;
            case 2:
                // Press, move and release use separately picked points, so a gesture can start on
                // one control and end on another.
                QTest::mousePress(window, Qt::LeftButton, {}, QPoint(x, y));
                QTest::mouseMove(window,
                                 QPoint(pick(target.ClientWidth()), pick(target.ClientHeight())));
                QTest::mouseRelease(
                    window, Qt::LeftButton, {},
                    QPoint(pick(target.ClientWidth()), pick(target.ClientHeight())));
                break;
            case 3:
                kit.Press(keys[pick(8)]);
                break;
            case 4:
                kit.Type(texts[pick(8)]);
                break;
            case 5:
                kit.Paste(texts[pick(8)]);
                break;
            case 6:
                QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(x, y));
                break;
            case 7:
                // The offsets run from -100 to 99, so a drag can go in any direction and leave the
                // window; the last argument is 1 to 4.
                kit.Drag(target, names[std::size_t(pick(int(names.size())))], pick(200) - 100,
                         pick(200) - 100, 1 + pick(4));
                break;
            case 8:
                kit.Click(target, names[std::size_t(pick(int(names.size())))], buttons[pick(4)]);
                break;
            }
            kit::Kit::Process();
        };
        const std::vector<std::string> mainNames = {"Toggle", "Drag",    "Word",    "Edit1",
                                                    "Memo1",  "Button1", "BitBtn1", "RadioGroup1",
                                                    "Speed",  "Picture"};
        const std::vector<std::string> dialogNames = {"Edit1", "Ask", "Next"};
        // Inside the modal window: events on it and on the blocked window behind, then
        // a close from anywhere (its close box, a Close() in a handler).
        dialog->onNext = [&] {
            if (pick(2))
                dialog->Close();
            else
                ShowMessage("Дальше");
        };
        // Holds one action for each of the first 30 windows shown modally; the kit closes later
        // ones itself. The lambdas capture locals by reference, so those must outlive every modal
        // loop, as they do here.
        std::vector<kit::FormAction> visits;
        for (int i = 0; i < 30; ++i)
            visits.push_back([&](TForm &shown) {
                // Plays 0 to 11 events, two thirds of them on the modal window and the rest on the
                // one behind. Visibility is tested again before each event because the previous
                // one may have closed the window.
                for (int j = 0, n = pick(12); j < n && shown.Visible(); ++j) {
                    if (pick(3))
                        event(shown, dialogNames);
                    else
                        event(*form, mainNames);
                }
                if (shown.Visible())
                    kit.CloseBox(shown);
            });
        kit.WhenShown(visits);
        // Shows the form again if it is no longer visible, so the remaining events do not go to a
        // hidden window.
        for (int i = 0; i < 600; ++i) {
            if (!form->Visible())
                kit.Show(*form);
            event(*form, mainNames);
        }
        qInfo("%zu message boxes, %zu modal windows, %d edit changes", kit.messages.size(),
              kit.shownCaptions.size(), form->changes);
        // The two lower bounds keep the test from passing on a run that hardly opened a window or
        // a box.
        QVERIFY(kit.shownCaptions.size() > 5);
        QVERIFY(kit.messages.size() > 10);
        QVERIFY(Length(form->Edit1->Text()) <= 5);
        QVERIFY(!dialog->Visible() && !dialog->Modal());
        // Still answering as before.
        kit.Show(*form);
        // The storm may have hidden Drag or left it lying over Toggle. Showing it at its starting
        // place, clear of Toggle, makes sure the click below lands on Toggle and has a known state
        // to flip.
        form->Drag->Show();
        form->Drag->SetBounds(100, 10, 60, 30);
        const bool shown = form->Drag->Visible();
        kit.Click(*form, "Toggle");
        QCOMPARE(form->Drag->Visible(), !shown);
        form->Edit1->SetFocus();
        form->Edit1->SetText("");
        // Three characters stay under the limit of 5, so OnChange leaves them alone.
        kit.Type("кот");
        QCOMPARE(form->Edit1->Text(), std::string("кот"));
    }

    void pasteMegabytesIntoAnEdit()
    {
        TApplication app;
        auto *form = app.CreateForm<TChaos>();
        // Replaces the constructor's handler, which would cut the text to 5 characters and hide
        // how much the edit itself keeps.
        form->Edit1->OnChange = [form](TObject *) {
            ++form->changes;
        };
        kit::Kit kit;
        kit.Show(*form);
        form->Edit1->SetFocus();
        // 4 MiB is exactly 131072 phrases of 32 bytes, on a single line.
        const std::string bulk = Bulk(4 << 20, false);
        kit.Paste(bulk);
        const std::string text = form->Edit1->Text();
        qInfo("pasted %zu bytes, the edit keeps %zu", bulk.size(), text.size());
        QVERIFY(!text.empty());
        QCOMPARE(bulk.compare(0, text.size(), text), 0); // a whole-character prefix at worst
        // However long the paste, it counts as one change.
        QCOMPARE(form->changes, 1);
        // Deleting at the end shows that the edit can still be edited after taking in as much as
        // it keeps.
        kit.Press(kit::Key::End);
        kit.Press(kit::Key::Backspace);
        QVERIFY(form->Edit1->Text().size() < text.size());
    }

    void pasteMegabytesIntoAMemo()
    {
        TApplication app;
        auto *form = app.CreateForm<TChaos>();
        kit::Kit kit;
        kit.Show(*form);
        form->Memo1->SetFocus();
        const std::string bulk = Bulk(2 << 20, true);
        kit.Paste(bulk);
        qInfo("pasted %zu bytes, the memo has %d lines", bulk.size(), form->Memo1->Lines().Count());
        // Kept within the edits' bound, a whole-character prefix of what was pasted.
        const std::string shown = kit::Kit::ShownText(*form, "Memo1");
        // The limit is in UTF-16 units, which QString::size counts, while std::string::size would
        // count bytes. A full line is 73 units with its newline, so 32767 units come to almost 449
        // lines. The lower bound catches text cut much too early.
        QVERIFY(QString::fromStdString(shown).size() <= 32767);
        QVERIFY(QString::fromStdString(shown).size() > 32700);
        QCOMPARE(bulk.compare(0, shown.size(), shown), 0);
        // A line comes back without its newline but with the trailing space.
        QCOMPARE(
            form->Memo1->Lines()[0],
            std::string("Ёлка ёжик щука 😀 Ёлка ёжик щука 😀 Ёлка ёжик щука 😀 Ёлка ёжик щука 😀 "));
        form->Memo1->Lines().Clear();
        QCOMPARE(form->Memo1->Lines().Count(), 0);
    }

    void closedWhileItsMessageBoxWaits()
    {
        TApplication app;
        app.CreateForm<TChaos>();
        auto *dialog = app.CreateForm<TDialog>();
        kit::Kit kit;
        // Runs while the box is up, so the dialog closes beneath it and ShowMessage then returns
        // into the handler of a closed window.
        kit.whileMessageShown = [&](const kit::Message &) {
            dialog->Close();
        };
        kit.WhenShown({[&](TForm &form) {
            kit.Click(form, "Ask");
        }});
        dialog->ShowModal();
        QVERIFY(!dialog->Visible());
        QCOMPARE(dialog->log, Log{"box closed, window gone"});
        QCOMPARE(dialog->Edit1->Text(), std::string("после"));
    }

    void closedWhileItsModalChildWaits()
    {
        TApplication app;
        app.CreateForm<TChaos>();
        auto *first = app.CreateForm<TDialog>();
        auto *second = app.CreateForm<TSecond>();
        kit::Kit kit;
        Log log;
        // The second modal loop runs inside the first window's click handler, so the first
        // ShowModal cannot return until the second has, even though its window closes earlier.
        first->onNext = [&] {
            second->ShowModal();
            log.push_back(first->Visible() ? "first still up" : "first closed meanwhile");
            first->Edit1->SetText("дальше");
        };
        // Actions are used in the order windows appear: the first serves `first`, the next serves
        // `second`.
        kit.WhenShown({[&](TForm &form) { kit.Click(form, "Next"); },
                       [&](TForm &form) {
                           first->Close(); // the window underneath goes while this one waits
                           kit.CloseBox(form);
                       }});
        first->ShowModal();
        QCOMPARE(log, Log{"first closed meanwhile"});
        QVERIFY(!first->Visible() && !second->Visible());
        QVERIFY(!first->Modal() && !second->Modal());
        QCOMPARE(first->Edit1->Text(), std::string("дальше"));
    }

    // The close box is clicked while a handler lets waiting messages through.
    void processMessagesWithACloseQueued()
    {
        TApplication app;
        app.CreateForm<TChaos>();
        auto *dialog = app.CreateForm<TDialog>();
        kit::Kit kit;
        dialog->onNext = [&] {
            // Posting only queues the close, so it waits until ProcessMessages delivers it in the
            // middle of the handler. Qt takes ownership of a posted event and deletes it, hence
            // the plain new.
            QCoreApplication::postEvent(&WindowOf(*dialog), new QCloseEvent);
            Application->ProcessMessages();
            dialog->log.push_back(dialog->Visible() ? "still up" : "closed inside the handler");
            // Pumps once more with the window already closed, before the handler returns to the
            // modal loop.
            Application->ProcessMessages();
        };
        kit.WhenShown({[&](TForm &form) {
            kit.Click(form, "Next");
        }});
        dialog->ShowModal();
        QCOMPARE(dialog->log, Log{"closed inside the handler"});
        QVERIFY(!dialog->Visible());
    }

    void closedFromOnActivateAfterAMessageBox()
    {
        TApplication app;
        app.CreateForm<TChaos>();
        auto *dialog = app.CreateForm<TDialog>();
        dialog->onActivate = [&] {
            ShowMessage("Все правильно, молодец");
            dialog->Close();
        };
        kit::Kit kit;
        dialog->ShowModal();
        QVERIFY(!dialog->Visible());
        // The message box opening and closing over the window must not count as another
        // activation.
        QCOMPARE(dialog->activations, 1);
        QCOMPARE(kit.messages.size(), std::size_t(1));
    }

    // A test's own mistake (a control name that does not exist) throws out of the loop:
    // the window is left consistent and can be shown again.
    void exceptionThroughTheLoop()
    {
        TApplication app;
        app.CreateForm<TChaos>();
        auto *dialog = app.CreateForm<TDialog>();
        kit::Kit kit;
        // Click throws std::invalid_argument for the unknown name, and the exception has to pass
        // through ShowModal to reach the test.
        kit.WhenShown({[&](TForm &form) {
            kit.Click(form, "NoSuchControl");
        }});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dialog->ShowModal());
        QVERIFY(!dialog->Modal());
        dialog->Close();
        dialog->ShowModal(); // no action left: the kit closes it with its close box
        // One activation for the showing that threw and one for the showing after it.
        QCOMPARE(dialog->activations, 2);
        QVERIFY(!dialog->Visible());
    }

    // A handler that shows its own window modally again while it is up: no second loop.
    void showModalOfAWindowAlreadyUp()
    {
        TApplication app;
        app.CreateForm<TChaos>();
        auto *dialog = app.CreateForm<TDialog>();
        kit::Kit kit;
        // If the inner call started a loop of its own, the log line would not be reached while the
        // window is up. Close then ends the one outer loop.
        dialog->onNext = [&] {
            dialog->ShowModal();
            dialog->log.push_back("returned at once");
            dialog->Close();
        };
        kit.WhenShown({[&](TForm &form) {
            kit.Click(form, "Next");
        }});
        dialog->ShowModal();
        QCOMPARE(dialog->log, Log{"returned at once"});
        QCOMPARE(dialog->activations, 1);
        QVERIFY(!dialog->Visible());
    }
};

QTEST_MAIN(BadInputTest)
#include "badinput_test.moc"
