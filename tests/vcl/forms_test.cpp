/*
 * Exercises windows as a whole: clicks on overlapping controls, borders and placing, the life of
 * the main window, and modal windows with the message boxes above them. ShowModal and Run block
 * until the window or program ends, so the steps for that time are handed over beforehand, through
 * the kit's WhenShown and whileMessageShown or a zero timer, and run from inside the loop. Those
 * steps note what they saw in local variables, which are compared once the blocking call has
 * returned. A step that failed to close its window would keep the test waiting.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace vcl;
using Log = std::vector<std::string>;

namespace {

// The plain window, mostly used as the main one. Its two labels overlap from x = 50 to 110 and y =
// 20 to 50, so a point can be picked that lies in both or in one alone.
class TProbe : public TForm
{
public:
    TProbe()
    {
        SetCaption("Проба");
        SetClientSize(300, 200);
        Back = Make<TLabel>(this, "Back");
        Back->SetBounds(10, 10, 100, 40);
        // The labels have no caption, so their size must stay fixed for there to be an area to
        // click.
        Back->SetAutoSize(false);
        Front = Make<TLabel>(this, "Front");
        Front->SetBounds(50, 20, 100, 40);
        Front->SetAutoSize(false);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 100, 100, 30);
        Edit2 = Make<TEdit>(this, "Edit2");
        Edit2->SetBounds(150, 100, 100, 30);
        Back->OnClick = [this](TObject *) {
            clicks.push_back("Back");
        };
        Front->OnClick = [this](TObject *) {
            clicks.push_back("Front");
        };
        Edit1->OnChange = [this](TObject *) {
            changes++;
        };
        Edit1->OnEnter = [this](TObject *) {
            enters.push_back("Edit1");
        };
        Edit2->OnEnter = [this](TObject *) {
            enters.push_back("Edit2");
        };
    }
    TLabel *Back;
    TLabel *Front;
    TEdit *Edit1;
    TEdit *Edit2;
    std::vector<std::string> clicks;
    std::vector<std::string> enters;
    // Counts the OnChange events of Edit1.
    int changes = 0;
};

// A window shown modally: three edits (the last created is first in tab order), a
// button that closes it, a speed button with a message box, and a log of what ran.
class TDialog : public TForm
{
public:
    TDialog()
    {
        SetCaption("Окно");
        SetClientSize(240, 160);
        SetBorderStyle(bsSingle);
        SetFormPosition(poScreenCenter);
        // Assigned before the controls exist, yet it requires Edit3 to be found and the window to
        // be hidden. It logs "created" only if it runs after the whole constructor and before the
        // first showing.
        OnCreate = [this](TObject *) {
            created.push_back(FindComponent("Edit3") != nullptr && !Visible() ? "created"
                                                                              : "wrong");
        };
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 10, 100, 24);
        // The tab orders 1, 2 and 0 put Edit3 first although it is created last, which tells tab
        // order from creation order in the focus tests.
        Edit1->SetTabOrder(1);
        Edit2 = Make<TEdit>(this, "Edit2");
        Edit2->SetBounds(10, 40, 100, 24);
        Edit2->SetTabOrder(2);
        Edit3 = Make<TEdit>(this, "Edit3");
        Edit3->SetBounds(10, 70, 100, 24);
        Edit3->SetTabOrder(0);
        Done = Make<TButton>(this, "Done");
        Done->SetBounds(130, 120, 100, 30);
        Done->SetCaption("Готово !");
        Done->OnClick = [this](TObject *) {
            // An empty std::function throws when called, so tests that need no step here can leave
            // it unset. It runs before Close, so that a second modal window can be opened while
            // this one is still visible.
            if (onDone)
                onDone();
            Close();
        };
        Ask = Make<TSpeedButton>(this, "Ask");
        Ask->SetBounds(130, 10, 40, 40);
        Ask->OnClick = [](TObject *) {
            MessageDlg("Задание не выполнено ", mtInformation, {mbOK}, 0);
        };
        OnActivate = [this](TObject *) {
            // Counted before a possible Close, so a showing that ends at once is counted as well.
            ++activations;
            if (closeOnActivate)
                Close();
        };
    }
    TEdit *Edit1, *Edit2, *Edit3;
    TButton *Done;
    TSpeedButton *Ask;
    std::function<void()> onDone;
    Log created;
    int activations = 0;
    bool closeOnActivate = false;
};

// Same contents under another type and caption, so that two dialogs can be open together and told
// apart in the logs.
class TSecond : public TDialog
{
public:
    TSecond() { SetCaption("Второе"); }
};

// A click as the window system delivers it: refused to a window a modal one blocks.
void SystemClick(TForm &form, int x, int y)
{
    // Sent to the native window and not to a widget, so Qt's own modal blocking decides whether it
    // arrives. The handle exists only once the window has been created natively, so the form must
    // have been shown before.
    QTest::mouseClick(WindowOf(form).windowHandle(), Qt::LeftButton, {}, QPoint(x, y));
    kit::Kit::Process();
}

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
        // (60, 30) lies in both labels and must reach Front, the later one; (15, 15) lies in Back
        // alone.
        kit.ClickAt(*form, 60, 30);
        kit.ClickAt(*form, 15, 15);
        QCOMPARE(form->clicks, (std::vector<std::string>{"Front", "Back"}));
        // Clicking the labels has not taken the focus from the first edit, so the letters typed
        // next arrive there, with one OnChange for each of the three.
        QVERIFY(kit::Kit::HasFocus(*form, "Edit1"));
        kit.Type("Жук");
        QCOMPARE(form->Edit1->Text(), std::string("Жук"));
        QCOMPARE(form->changes, 3);
        kit.Press(kit::Key::Tab);
        QCOMPARE(form->enters, (std::vector<std::string>{"Edit1", "Edit2"}));
    }

    void captionClientSizeAndBorder()
    {
        TApplication app;
        auto *probe = app.CreateForm<TProbe>();
        auto *dialog = app.CreateForm<TDialog>();
        kit::Kit kit;
        kit.Show(*probe);
        kit.Show(*dialog);
        QCOMPARE(WindowOf(*probe).windowTitle(), QStringLiteral("Проба"));
        // QWidget::size() leaves out the frame, so it is the client size that has to match.
        QCOMPARE(WindowOf(*probe).size(), QSize(300, 200));
        QCOMPARE(WindowOf(*dialog).size(), QSize(240, 160));
        QCOMPARE(dialog->ClientWidth(), 240);
        QCOMPARE(dialog->ClientHeight(), 160);
        // Both offer the title bar's maximise.
        QVERIFY(WindowOf(*dialog).windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(WindowOf(*probe).windowFlags() & Qt::WindowMaximizeButtonHint);
        probe->SetCaption("Другое");
        QCOMPARE(WindowOf(*probe).windowTitle(), QStringLiteral("Другое"));
    }

    // A single border is not dragged to another size, but maximised it fills the screen with
    // its controls where they were, and restored it has its size again; a sizeable one keeps
    // the size it is dragged to.
    void singleBorderMaximisesAndKeepsItsSize()
    {
        TApplication app;
        auto *probe = app.CreateForm<TProbe>();
        auto *dialog = app.CreateForm<TDialog>();
        kit::Kit kit;
        kit.Show(*probe);
        kit.Show(*dialog);
        QWidget &window = WindowOf(*dialog);
        // Asks for a size a single border must not keep; the comparison waits, since the size may
        // come back only after some events.
        window.resize(300, 220);
        QTRY_COMPARE(window.size(), QSize(240, 160));
        WindowOf(*probe).resize(350, 250);
        // Runs the pending events first, so that a late return to the old size would be noticed.
        QTest::qWait(0);
        QCOMPARE(WindowOf(*probe).size(), QSize(350, 250));

        window.setWindowState(Qt::WindowMaximized);
        const QSize screen = window.screen()->availableGeometry().size();
        // Waits for the window to grow, then lets events run and checks again: a fixed size put
        // back just after maximising would pass the first check but not the second.
        QTRY_VERIFY(window.width() > 240 && window.height() > 160);
        QTest::qWait(0);
        QVERIFY(window.width() > 240 && window.height() > 160);
        QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());
        QCOMPARE(dialog->ClientWidth(), window.width());
        // Done keeps its designed place and does not follow the corner of the enlarged window.
        QCOMPARE(vcltest::Bounds(*dialog->Done), QRect(130, 120, 100, 30));
        QCOMPARE(vcltest::Bounds(*dialog->Edit1), QRect(10, 10, 100, 24));

        window.setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(window.size(), QSize(240, 160));
        QCOMPARE(dialog->ClientWidth(), 240);
    }

    // Left and Top are the outer frame's corner; the client area starts inside the frame.
    void designedAndCentredPositions()
    {
        TApplication app;
        auto *probe = app.CreateForm<TProbe>();
        auto *dialog = app.CreateForm<TDialog>();
        // Set while the window is still hidden, so the first showing has to honour it.
        probe->SetPosition(100, 50);
        kit::Kit kit;
        kit.Show(*probe);
        QCOMPARE(probe->Left(), 100);
        QCOMPARE(probe->Top(), 50);
        const TPoint client = kit.ClientToScreen(*probe, 0, 0);
        QVERIFY(client.x >= 100 && client.y >= 50);
        QCOMPARE(probe->Width(), WindowOf(*probe).frameGeometry().width());
        // Left border, client width and right border must add up to the outer width: with borders
        // of 4 px, 4 + 300 + 4 = 308. QRect::right() is one less than left plus width, but in both
        // rectangles, so the difference is the border itself.
        QCOMPARE(
            client.x - probe->Left() + probe->ClientWidth() +
                (WindowOf(*probe).frameGeometry().right() - WindowOf(*probe).geometry().right()),
            probe->Width());

        kit.Show(*dialog);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = WindowOf(*dialog).frameGeometry();
        // One pixel of tolerance, since halving an odd size rounds.
        QVERIFY2(std::abs(frame.center().x() - screen.center().x()) <= 1 &&
                     std::abs(frame.center().y() - screen.center().y()) <= 1,
                 qPrintable(QStringLiteral("frame centred at %1,%2")
                                .arg(frame.center().x())
                                .arg(frame.center().y())));
        // The place found by centring must also be what Left reports.
        QCOMPARE(dialog->Left(), frame.left());
    }

    // A centred window comes back centred wherever it was left; a designed one stays where
    // it was moved.
    void centredAgainOnEachShowing()
    {
        TApplication app;
        auto *probe = app.CreateForm<TProbe>();
        auto *dialog = app.CreateForm<TDialog>();
        probe->SetPosition(100, 50);
        kit::Kit kit;
        kit.Show(*probe);
        kit.Show(*dialog);
        const QRect centred = WindowOf(*dialog).frameGeometry();
        // Both windows go through the same steps, moved away, hidden and shown again, and only how
        // they are placed makes the difference at the end. The casts give the list one element
        // type.
        for (TForm *form : {static_cast<TForm *>(probe), static_cast<TForm *>(dialog)}) {
            WindowOf(*form).move(30, 40);
            // The move has to have taken effect before hiding, or the showing after it would prove
            // nothing.
            QTRY_COMPARE(WindowOf(*form).frameGeometry().topLeft(), QPoint(30, 40));
            form->Hide();
            kit.Show(*form);
        }
        QTRY_COMPARE(WindowOf(*dialog).frameGeometry(), centred);
        QCOMPARE(WindowOf(*probe).frameGeometry().topLeft(), QPoint(30, 40));
    }

    void colourAndFontGoToTheControls()
    {
        TApplication app;
        auto *form = app.CreateForm<TProbe>();
        kit::Kit kit;
        kit.Show(*form);
        form->SetColor(clAqua);
        // (280, 180) is below and to the right of the controls, so the form's own background is
        // sampled.
        QCOMPARE(kit::Kit::PixelAt(*form, 280, 180), clAqua);
        form->Font().Set("Times New Roman", 19, fsBold, clNavy);
        // Made after the form's font and colour were changed, and must start with both without
        // being given them.
        auto *later = Make<TLabel>(form, "Later");
        QCOMPARE(later->Font().Name(), std::string("Times New Roman"));
        QCOMPARE(later->Font().Height(), 19);
        QCOMPARE(later->Font().Style(), TFontStyles(fsBold));
        QCOMPARE(later->Font().Color(), clNavy);
        QCOMPARE(later->Color(), clAqua);
    }

    void onCreateRunsWhileCreatedAndFormsStartHidden()
    {
        TApplication app;
        auto *main = app.CreateForm<TProbe>();
        auto *dialog = app.CreateForm<TDialog>();
        // The log was filled during CreateForm, as nothing has been shown yet.
        QCOMPARE(dialog->created, Log{"created"});
        // The main form is the first one created, whatever is created after it.
        QCOMPARE(app.MainForm(), static_cast<TForm *>(main));
        QCOMPARE(app.FormCount(), 2);
        QCOMPARE(&app.Form<TDialog>(), dialog);
        QVERIFY(!main->Visible() && !dialog->Visible());
        QVERIFY(!main->DoubleBuffered());
        main->SetDoubleBuffered(true);
        QVERIFY(main->DoubleBuffered());
        main->Show();
        QVERIFY(main->Visible());
        main->Hide();
        QVERIFY(!main->Visible());
    }

    // The first window created is the main one: closing another leaves the loop running.
    void closingTheMainWindowEndsTheProgram()
    {
        TApplication app;
        auto *main = app.CreateForm<TProbe>();
        auto *other = app.CreateForm<TDialog>();
        kit::Kit kit;
        Log steps;
        // Runs once the loop in Run is turning. The lambdas use the locals by reference, which
        // works because Run returns before these go out of scope.
        QTimer::singleShot(0, [&] {
            kit.Show(*other);
            kit.CloseBox(*other);
            steps.push_back(app.Terminated() ? "ended too early" : "other closed");
            // Needs a further turn of the loop. If closing the other window had ended it, this
            // step would not run and the log would stop after one entry.
            QTimer::singleShot(0, [&] {
                // No step here shows the main window, so finding it visible shows that Run did.
                steps.push_back(main->Visible() ? "main shown" : "main hidden");
                kit.CloseBox(*main);
            });
        });
        app.Run();
        QCOMPARE(steps, (Log{"other closed", "main shown"}));
        QVERIFY(app.Terminated());
        QVERIFY(!main->Visible());
    }

    // A window with nothing to press is left with Escape as with its close box, also from the
    // memo it writes into; any other window keeps Escape for itself.
    void escapeLeavesAWindowWithNothingToPress_data()
    {
        QTest::addColumn<bool>("closes");
        QTest::newRow("closes on Escape") << true;
        QTest::newRow("any other window") << false;
    }
    void escapeLeavesAWindowWithNothingToPress()
    {
        QFETCH(bool, closes);
        TApplication app;
        // Created first to be the main window, so that closing the one under test does not end the
        // program.
        app.CreateForm<TProbe>();
        auto *capture = app.CreateForm<TForm>();
        capture->SetCaption("Игра 2");
        capture->SetClientSize(200, 200);
        capture->SetCloseOnEscape(closes);
        auto *memo = Make<TMemo>(capture, "Memo1");
        memo->SetBounds(100, 0, 100, 200);
        memo->Lines().Add("Memo1");
        kit::Kit kit;
        bool leftByEscape = false;
        // Runs while ShowModal below is still blocking.
        kit.WhenShown({[&](TForm &form) {
            QCOMPARE(kit::Kit::FocusedName(form), std::string("Memo1"));
            kit.Press(kit::Key::Escape);
            leftByEscape = !form.Visible();
            // When Escape is ignored the window must still be closed here, or ShowModal would
            // never return.
            if (!leftByEscape)
                kit.CloseBox(form);
        }});
        capture->ShowModal();
        QCOMPARE(leftByEscape, closes);
        QVERIFY(!capture->Visible());
        // Escape must not have added a line to the memo either.
        QCOMPARE(memo->Lines().Count(), 1);
    }

    void showModalReturnsOnCloseAndOnTheCloseBox_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Close() from a button") << false;
        QTest::newRow("the close box") << true;
    }
    void showModalReturnsOnCloseAndOnTheCloseBox()
    {
        QFETCH(bool, closeBox);
        TApplication app;
        app.CreateForm<TProbe>();
        auto *dialog = app.CreateForm<TDialog>();
        kit::Kit kit;
        bool modalInside = false;
        kit.WhenShown({[&](TForm &form) {
            // Recorded while the window is open, because after ShowModal has returned these states
            // are gone.
            modalInside = form.Modal() && form.Visible() &&
                          WindowOf(form).windowModality() == Qt::ApplicationModal;
            // Both ways out must leave the same result: hidden, no longer modal, and activated
            // once.
            if (closeBox)
                kit.CloseBox(form);
            else
                kit.Click(form, "Done");
        }});
        dialog->ShowModal();
        QVERIFY(modalInside);
        QVERIFY(!dialog->Visible());
        QVERIFY(!dialog->Modal());
        QCOMPARE(kit.shownCaptions, Log{"Окно"});
        QCOMPARE(dialog->activations, 1);
    }

    void otherWindowsTakeNoInputMeanwhile()
    {
        TApplication app;
        auto *main = app.CreateForm<TProbe>();
        auto *dialog = app.CreateForm<TDialog>();
        kit::Kit kit;
        kit.Show(*main);
        // Tries the main window by a system click, kit clicks, a key and its close box, and
        // expects none of them to have any effect. Only then are Ask and Done pressed in the modal
        // window.
        kit.WhenShown({[&](TForm &form) {
            SystemClick(*main, 60, 30);
            kit.ClickAt(*main, 15, 15);
            kit.Click(*main, "Edit2");
            kit.Type("я");
            kit.CloseBox(*main);
            kit.Click(form, "Ask"); // and behind its message box, the modal window itself
            kit.Click(form, "Done");
        }});
        // While the message box is open the dialog is blocked in turn, so neither its button nor
        // its close box may work.
        kit.whileMessageShown = [&](const kit::Message &) {
            kit.Click(*dialog, "Done");
            kit.CloseBox(*dialog);
        };
        int done = 0;
        dialog->onDone = [&] {
            ++done;
        };
        dialog->ShowModal();
        QCOMPARE(main->clicks, Log{});
        QCOMPARE(main->Edit2->Text(), std::string());
        QCOMPARE(main->changes, 0);
        QVERIFY(main->Visible());
        QVERIFY(!app.Terminated());
        QCOMPARE(kit.messages.size(), std::size_t(1));
        // Only the last click on Done counts. One let through behind the message box would have
        // made it two.
        QCOMPARE(done, 1);
        kit.Activate(*main);
        // The same point that was refused before now reaches Front, which shows that the earlier
        // silence came from the blocking and not from a wrong position.
        SystemClick(*main, 60, 30);
        QCOMPARE(main->clicks, Log{"Front"});
    }

    void nestedModalWindows()
    {
        TApplication app;
        app.CreateForm<TProbe>();
        auto *first = app.CreateForm<TDialog>();
        auto *second = app.CreateForm<TSecond>();
        kit::Kit kit;
        Log log;
        // Runs inside the click on the first window's Done, so the second ShowModal is nested in
        // it. The first window closes only after this function has returned, which is why it must
        // still be visible and modal in the last entry.
        first->onDone = [&] {
            log.push_back("second shown");
            second->ShowModal();
            log.push_back(first->Visible() && first->Modal() ? "back in the first" : "first lost");
        };
        // One action for each modal showing, in order. The second runs while the click of the
        // first is still under way.
        kit.WhenShown({[&](TForm &form) { kit.Click(form, "Done"); },
                       [&](TForm &form) {
                           // The point lies on Ask, which covers x from 130 to 170 and y from 10
                           // to 50. Had the click got through, its message would be in
                           // kit.messages and the log would say "first answered".
                           SystemClick(*first, 150, 20); // the first waits underneath
                           log.push_back(kit.messages.empty() ? "first blocked" : "first answered");
                           kit.CloseBox(form);
                       }});
        first->ShowModal();
        QCOMPARE(log, (Log{"second shown", "first blocked", "back in the first"}));
        QCOMPARE(kit.shownCaptions, (Log{"Окно", "Второе"}));
        QVERIFY(!first->Visible() && !second->Visible());
        // The first window came to the front again when the second closed, but that is not a new
        // showing and adds no activation.
        QCOMPARE(first->activations, 1);
        QCOMPARE(second->activations, 1);
    }

    // Each modal window, and each box, is transient for the window it blocks, so that window
    // managers keep it above that one; a window shown again plainly is nobody's.
    void modalWindowsAndBoxesStayAboveTheWindowsTheyBlock()
    {
        TApplication app;
        auto *main = app.CreateForm<TProbe>();
        auto *first = app.CreateForm<TDialog>();
        auto *second = app.CreateForm<TSecond>();
        kit::Kit kit;
        kit.Show(*main);
        // Names the window that the given one is transient for by its title, or "nobody" if there
        // is none. The form must have been shown, as it needs the native window.
        const auto owner = [](TForm &form) {
            const QWindow *parent = WindowOf(form).windowHandle()->transientParent();
            return parent != nullptr ? parent->title().toStdString() : std::string("nobody");
        };
        Log log;
        first->onDone = [&] {
            second->ShowModal();
        };
        kit.whileMessageShown = [&](const kit::Message &) {
            // The message box is the active modal widget while this hook runs, so its parent can
            // be read from there.
            const QWidget *box = QApplication::activeModalWidget();
            const QWindow *parent = box->windowHandle()->transientParent();
            log.push_back("box over " + (parent ? parent->title().toStdString() : "nobody"));
        };
        // The first action opens the second window through Done, and the second action opens the
        // box through Ask, which builds the chain main, first, second, box in a single ShowModal.
        kit.WhenShown({[&](TForm &form) {
                           log.push_back(form.Caption() + " over " + owner(form));
                           kit.Click(form, "Done");
                       },
                       [&](TForm &form) {
                           log.push_back(form.Caption() + " over " + owner(form));
                           kit.Click(form, "Ask");
                           kit.CloseBox(form);
                       }});
        first->ShowModal();
        QCOMPARE(log, (Log{"Окно over Проба", "Второе over Окно", "box over Второе"}));
        // The link to the main window made for the modal showing must be gone once the window is
        // shown in the plain way.
        first->Show();
        QCOMPARE(owner(*first), std::string("nobody"));
    }

    // OnActivate runs once a showing: not again when its message box closes, nor when
    // the window is activated again (the child comes back from another program).
    void onActivateOncePerShowing()
    {
        TApplication app;
        auto *main = app.CreateForm<TProbe>();
        auto *dialog = app.CreateForm<TDialog>();
        kit::Kit kit;
        kit.Show(*main);
        // One showing with the events that must not count as another: two message boxes opened and
        // closed, and the window activated again after the main one.
        const auto visit = [&](TForm &form) {
            kit.Click(form, "Ask");
            kit.Activate(*main);
            kit.Activate(form);
            kit.Click(form, "Ask");
            kit.Click(form, "Done");
        };
        kit.WhenShown({visit, visit});
        dialog->ShowModal();
        // Still one after the whole visit; the second showing below raises it to two.
        QCOMPARE(dialog->activations, 1);
        QCOMPARE(kit.messages.size(), std::size_t(2));
        QCOMPARE(kit.messages[0].kind, std::string("Information"));
        dialog->ShowModal();
        QCOMPARE(dialog->activations, 2);
    }

    // The focus is left on Edit2; a window reset on showing starts again on Edit3, the first
    // in tab order, and the keys go there.
    void firstShowingFocusesFirstInTabOrderLaterKeepsTheFocus_data()
    {
        QTest::addColumn<bool>("resetOnShow");
        QTest::addColumn<QString>("second");
        QTest::newRow("keeps its state") << false << "Edit2";
        QTest::newRow("reset on showing") << true << "Edit3";
    }
    void firstShowingFocusesFirstInTabOrderLaterKeepsTheFocus()
    {
        QFETCH(bool, resetOnShow);
        QFETCH(QString, second);
        TApplication app;
        app.CreateForm<TProbe>();
        auto *dialog = app.CreateForm<TDialog>();
        dialog->SetResetOnShow(resetOnShow);
        kit::Kit kit;
        Log focus;
        // The first action notes the starting focus, then leaves it on Edit2 before closing. The
        // second notes where the focus is on the next showing and types one letter there.
        kit.WhenShown({[&](TForm &form) {
                           focus.push_back(kit::Kit::FocusedName(form));
                           kit.Click(form, "Edit2");
                           kit.CloseBox(form);
                       },
                       [&](TForm &form) {
                           focus.push_back(kit::Kit::FocusedName(form));
                           kit.Type("я");
                           kit.CloseBox(form);
                       }});
        dialog->ShowModal();
        dialog->ShowModal();
        QCOMPARE(focus, (Log{"Edit3", second.toStdString()}));
        auto &typedInto = kit::Kit::Get<TEdit>(*dialog, second.toStdString());
        QCOMPARE(typedInto.Text(), std::string("я"));
        // The letter must have gone to that one edit, so the other two have to be empty.
        for (const TEdit *edit : {dialog->Edit1, dialog->Edit2, dialog->Edit3})
            QVERIFY(edit == &typedInto || edit->Text().empty());
    }

    void closedFromInsideOnActivate()
    {
        TApplication app;
        app.CreateForm<TProbe>();
        auto *dialog = app.CreateForm<TDialog>();
        // OnActivate now calls Close while the window is still being shown, so ShowModal has to
        // cope with a window that is closed before it starts waiting.
        dialog->closeOnActivate = true;
        kit::Kit kit;
        // A single action for two showings: the first closes itself and must not use it up, since
        // the second needs it to end.
        kit.WhenShown({[&](TForm &form) {
            kit.Click(form, "Done");
        }});
        dialog->ShowModal();
        QVERIFY(!dialog->Visible());
        // No modal state may remain from the short showing, or the next ShowModal would start from
        // a wrong state.
        QVERIFY(!dialog->Modal());
        QCOMPARE(dialog->activations, 1);
        dialog->closeOnActivate = false;
        dialog->ShowModal(); // shown again normally, the kit's action closes it
        QCOMPARE(dialog->activations, 2);
        QVERIFY(!dialog->Visible());
    }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
